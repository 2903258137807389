// The Cortex-A/R layer's parameter answers: the interrupt-number and interrupt-mask ranges and the
// low-power mode of each core record.
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CortexARDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/ParameterAnswers.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CortexARConfigs.h"

namespace {

using CPU::Ferro::CZELKCpuCortexA;
using Row = ParamRow<CCortexARDocument>;

// A field of the core record at index; nothing for an index outside the core list.
template <auto Field>
std::optional<std::int32_t> CoreField(CCortexARDocument& document, int index) {
    const CCortexARConfigs* configs = document.m_cortexARConfigs.Get(document.m_configs);
    const CZELKCpuCortexA* core = configs != nullptr ? ListEntry(configs->cores, index) : nullptr;
    if (core == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(core->*Field);
}

constexpr auto kCpuRows = MakeParamTable<CCortexARDocument>({
    {"CFG_INTNOMIN", Row::Number{CoreField<&CZELKCpuCortexA::intNoMin>}},
    {"CFG_INTNOMAX", Row::Number{CoreField<&CZELKCpuCortexA::intNoMax>}},
    {"CFG_INTNOINC", Row::Number{CoreField<&CZELKCpuCortexA::intNoStep>}},
    {"CFG_IMASK_MIN", Row::Number{CoreField<&CZELKCpuCortexA::imaskMin>}},
    {"CFG_IMASK_MAX", Row::Number{CoreField<&CZELKCpuCortexA::imaskMax>}},
    {"CFG_IMASK_INC", Row::Number{CoreField<&CZELKCpuCortexA::imaskStep>}},
    {"CFG_LOWPOWER_SLEEP", Row::Number{CoreField<&CZELKCpuCortexA::sleep>}},
});

constexpr auto kEntries = ParamEntries<CKs7FerCpuDocBase, kCpuRows>();

} // namespace

std::span<const ParamEntry<CKs7FerCpuDocBase>> CCortexARDocument::ParamEntries() {
    return kEntries;
}
