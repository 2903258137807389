// The Cortex-A9 layer's parameter answers: the cores of the MPCore category and the plug-in's chip, the
// interrupt controller's priority values, the private timer, and the peripheral question.
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/A9Document.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/ParameterAnswers.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/A9Configs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/A9Settings.h"
#include "framework/host/PluginModule.h"
#include "framework/util/MultibyteCompare.h"

#include <cstring>

namespace {

using Row = ParamRow<CA9Document>;

const CA9Settings* Settings(CA9Document& document) {
    return document.m_a9Settings.Get(document.m_settings);
}

const CA9Configs* Configs(CA9Document& document) {
    return document.m_a9Configs.Get(document.m_configs);
}

// The core category of that index when the MPCore category counts that many cores and holds it.
const QUARN::CZELKQuarnCortexA* CountedCore(CA9Document& document, int index) {
    const CA9Settings* settings = Settings(document);
    const QUARN::CZELKQuarnMPCore* mpcore = settings != nullptr ? settings->GetMPCore() : nullptr;
    if (mpcore == nullptr || index < 0 || index >= mpcore->coreCount) {
        return nullptr;
    }
    return settings->FindCore(index);
}

// ---- Cores and chip --------------------------------------------------------------------------------------

std::optional<std::string_view> CpuTarget(CA9Document&, int) {
    static CastCache<CZELKpPluginBase, const CKs7FerCpuBase> plugins;
    const CKs7FerCpuBase* plugin = plugins.Get(GetPluginObject());
    if (plugin == nullptr) {
        return std::nullopt;
    }
    return plugin->m_target;
}

std::optional<std::int32_t> CoreCount(CA9Document& document, int) {
    const CA9Settings* settings = Settings(document);
    const QUARN::CZELKQuarnMPCore* mpcore = settings != nullptr ? settings->GetMPCore() : nullptr;
    return mpcore != nullptr ? mpcore->coreCount : 0;
}

std::optional<std::int32_t> CoreId(CA9Document& document, int index) {
    const QUARN::CZELKQuarnCortexA* core = CountedCore(document, index);
    return core != nullptr ? std::optional<std::int32_t>(core->coreId) : std::nullopt;
}

std::optional<std::string_view> CoreName(CA9Document& document, int index) {
    const QUARN::CZELKQuarnCortexA* core = CountedCore(document, index);
    return core != nullptr ? std::optional<std::string_view>(core->coreName) : std::nullopt;
}

// Every core writes into the output folder itself.
std::optional<std::string_view> CoreDir(CA9Document&, int) {
    return std::string_view();
}

std::optional<std::string> ChipCore(CA9Document&, int) {
    return GetCurrentChipCore();
}

constexpr auto kCpuRows = MakeParamTable<CA9Document>({
    {"CFG_CPU_TARGET", Row::TextView{CpuTarget}},
    {"CFG_CPU_CORE_COUNT", Row::Number{CoreCount}},
    {"CFG_CPU_COREID", Row::Number{CoreId}},
    {"CFG_CPU_CORE", Row::TextView{CoreName}},
    {"CFG_CPU_CORE_DIR", Row::TextView{CoreDir}},
    {"CFG_CPU_CORE_NAME", Row::Text{ChipCore}},
});

// ---- Interrupt controller --------------------------------------------------------------------------------

// The priority values that b implemented priority bits allow, in 8 bits. A project file can carry any
// number of bits; outside 1 to 8 no priority value is usable, and each of them answers 0.
struct PriorityValues {
    std::int32_t highest; // the highest usable value
    std::int32_t step;    // the step between usable values
    std::int32_t lowest;  // the lowest usable value above 0
};

PriorityValues PriorityValuesOf(std::int32_t bits) {
    if (bits < 1 || bits > 8) {
        return {0, 0, 0};
    }
    const unsigned unused = static_cast<unsigned>(8 - bits);
    return {static_cast<std::int32_t>((0xFFu << unused) & 0xFFu),
            static_cast<std::int32_t>((1u << unused) & 0xFFu),
            static_cast<std::int32_t>((256u >> static_cast<unsigned>(bits)) & 0xFFu)};
}

template <std::int32_t PriorityValues::*Value>
std::optional<std::int32_t> Priority(CA9Document& document, int) {
    const CA9Configs* configs = Configs(document);
    if (configs == nullptr) {
        return std::nullopt;
    }
    return PriorityValuesOf(configs->intc.priorityBits).*Value;
}

std::optional<std::int32_t> PriorityBits(CA9Document& document, int) {
    const CA9Configs* configs = Configs(document);
    if (configs == nullptr) {
        return std::nullopt;
    }
    return configs->intc.priorityBits;
}

std::optional<std::string_view> IntcInit(CA9Document& document, int) {
    const CA9Settings* settings = Settings(document);
    const QUARN::CZELKQuarnFerINTC* intc = settings != nullptr ? settings->GetIntc() : nullptr;
    if (intc == nullptr) {
        return std::nullopt;
    }
    return intc->driver.init;
}

constexpr auto kIntcRows = MakeParamTable<CA9Document>({
    {"CFG_INTC_INIT", Row::TextView{IntcInit}},
    {"CFG_INTC_PM", Row::Number{Priority<&PriorityValues::highest>}},
    {"CFG_INTC_PBIT", Row::Number{PriorityBits}},
    {"CFG_INTC_PS", Row::Number{Priority<&PriorityValues::step>}},
    {"CFG_INTC_PMIN", Row::Number{Priority<&PriorityValues::lowest>}},
    {"CFG_INTC_PMAX", Row::Number{Priority<&PriorityValues::highest>}},
});

// ---- Private timer ---------------------------------------------------------------------------------------

std::optional<std::int32_t> TimerUse(CA9Document& document, int) {
    const CA9Configs* configs = Configs(document);
    return configs != nullptr ? std::optional<std::int32_t>(configs->timer.use ? 1 : 0) : std::nullopt;
}

std::optional<std::uint32_t> TimerLevel(CA9Document& document, int) {
    const CA9Configs* configs = Configs(document);
    return configs != nullptr ? std::optional<std::uint32_t>(configs->timer.interruptLevel) : std::nullopt;
}

// The low 32 bits of the input clock.
std::optional<std::uint32_t> TimerClock(CA9Document& document, int) {
    const CA9Configs* configs = Configs(document);
    return configs != nullptr ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(configs->timer.clock))
                              : std::nullopt;
}

std::optional<std::string_view> TimerInit(CA9Document& document, int) {
    const CA9Settings* settings = Settings(document);
    const QUARN::CZELKQuarnFerPTimer* timer = settings != nullptr ? settings->GetPTimer() : nullptr;
    if (timer == nullptr) {
        return std::nullopt;
    }
    return timer->driver.init;
}

constexpr auto kTimerRows = MakeParamTable<CA9Document>({
    {"CFG_TIM_USE", Row::Number{TimerUse}},
    {"CFG_TIM_IPL", Row::Unsigned{TimerLevel}},
    {"CFG_TIM_INIT", Row::TextView{TimerInit}},
    {"CFG_TIM_CLK", Row::Unsigned{TimerClock}},
});

constexpr auto kEntries =
    JoinEntries(ParamEntries<CKs7FerCpuDocBase, kCpuRows>(), ParamEntries<CKs7FerCpuDocBase, kIntcRows>(),
                ParamEntries<CKs7FerCpuDocBase, kTimerRows>());

} // namespace

std::span<const ParamEntry<CKs7FerCpuDocBase>> CA9Document::ParamEntries() {
    return kEntries;
}

int CA9Document::QueryPeripheral(const ZELKP_PERIPH_QUERY* query) {
    if (query == nullptr || query->name == nullptr) {
        return 0;
    }
    const void* self = OwnHostInterface();
    if (query->origin != nullptr && query->origin == self) {
        return 0; // passed on by this plug-in and routed back
    }
    if (std::strcmp(query->name, "CFG_PERIPH") == 0) {
        return GetPeripheralInfo(query, query->peripheral);
    }
    ZELKP_PERIPH_QUERY forwarded = *query;
    forwarded.origin = self;
    return static_cast<int>(AskHost(ZELKP_MSG_QUERY_PERIPHERAL, ZELKP_KIND_KERNEL, &forwarded));
}

int CA9Document::GetPeripheralInfo(const ZELKP_PERIPH_QUERY* query, const char* peripheral) {
    const CA9Settings* settings = Settings(*this);
    if (query == nullptr || peripheral == nullptr) {
        return 0;
    }
    auto count = [&](const std::string& name) {
        return settings != nullptr ? settings->GetPeripheralCount(name) : 0;
    };
    switch (query->mode) {
    case ZELKP_PERIPH_COUNT:
        if (query->out == nullptr) {
            return 0;
        }
        WriteNumberAnswer(ZELKP_PARAM_INT, query->out, count(peripheral));
        return 1;
    case ZELKP_PERIPH_IN_USE:
        // Only the Ethernet controllers are known to be in use or not.
        return EqualsNoCaseMb(peripheral, "ether") && count("ether") > 0 ? 1 : 0;
    default:
        return 0;
    }
}
