// The Cyclone V document's parameter answers: the entry that asks the layers in turn and passes on what
// none of them knows, the processor's identifier, the UART channels, and the Ethernet controllers with the
// network plug-in's questions that stand behind some of their keys.
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/ParameterAnswers.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

using Row = ParamRow<CCycloneVDocument>;

const CCycloneVSettings* Settings(CCycloneVDocument& document) {
    return document.m_cycloneVSettings.Get(document.m_settings);
}

CCycloneVConfigs* Configs(CCycloneVDocument& document) {
    return document.m_cycloneVConfigs.Get(document.m_configs);
}

// ---- Rows made from a record's field table ----------------------------------------------------------------

template <typename Record, typename T>
constexpr bool IsTextMember(T Record::*) {
    return std::is_same_v<T, std::string>;
}

// A member held unsigned or in 64 bits (a clock): its text answer is the unsigned decimal of its int form.
template <typename Record, typename T>
constexpr bool IsUnsignedMember(T Record::*) {
    return std::is_integral_v<T> && !std::is_same_v<T, bool> && (std::is_unsigned_v<T> || sizeof(T) > 4);
}

// A member of the record that RecordAt finds for the question's index, in the int form: a flag 0 or 1, a
// 64-bit clock its low 32 bits. No record leaves the key unanswered.
template <auto RecordAt, auto Member>
std::optional<std::int32_t> MemberNumber(CCycloneVDocument& document, int index) {
    const auto* record = RecordAt(document, index);
    if (record == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(record->*Member));
}

template <auto RecordAt, auto Member>
std::optional<std::uint32_t> MemberUnsigned(CCycloneVDocument& document, int index) {
    const auto* record = RecordAt(document, index);
    if (record == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(record->*Member);
}

template <auto RecordAt, auto Member>
std::optional<std::string_view> MemberText(CCycloneVDocument& document, int index) {
    const auto* record = RecordAt(document, index);
    return record != nullptr ? std::optional<std::string_view>(record->*Member) : std::nullopt;
}

constexpr std::size_t QuestionCount(const PeripheralFields::Questions& questions) {
    std::size_t count = questions.byFileKey ? 1 : 0;
    for (const char* name : questions.names) {
        count += name != nullptr ? 1 : 0;
    }
    return count;
}

template <auto RecordAt, auto Member, typename Field, std::size_t N>
constexpr void AddQuestionRows(const Field& field, std::array<Row, N>& rows, std::size_t& at) {
    auto add = [&](std::string_view key) {
        if constexpr (IsTextMember(Member)) {
            rows[at++] = Row{key, Row::TextView{&MemberText<RecordAt, Member>}};
        } else if constexpr (IsUnsignedMember(Member)) {
            rows[at++] = Row{key, Row::Unsigned{&MemberUnsigned<RecordAt, Member>}};
        } else {
            rows[at++] = Row{key, Row::Number{&MemberNumber<RecordAt, Member>}};
        }
    };
    if (field.questions.byFileKey) {
        if (field.key == nullptr || std::string_view(field.key).starts_with("<xmlattr>.")) {
            // Not a constant expression: the build fails.
            throw "a member asked by its file key has a child key";
        }
        add(field.key);
    }
    for (const char* name : field.questions.names) {
        if (name != nullptr) {
            add(name);
        }
    }
}

// The rows that answer the question keys of a peripheral record's field table: each key answers its row's
// member of the record that RecordAt (document, index) finds.
template <const auto& Fields, auto RecordAt>
consteval auto QuestionRows() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        std::array<Row, (QuestionCount(std::get<I>(Fields).questions) + ... + 0)> rows{};
        std::size_t at = 0;
        (AddQuestionRows<RecordAt, std::get<I>(Fields).member>(std::get<I>(Fields), rows, at), ...);
        return rows;
    }
    (std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(Fields)>>>{});
}

// ---- Processor -------------------------------------------------------------------------------------------

std::optional<std::int32_t> CpuId(CCycloneVDocument&, int) {
    return 72100;
}

constexpr auto kCpuRows = MakeParamTable<CCycloneVDocument>({
    {"CFG_CPUID", Row::Number{CpuId}},
});

// ---- UART channels ---------------------------------------------------------------------------------------

const CUart* UartRecord(CCycloneVDocument& document, int index) {
    const CCycloneVConfigs* configs = Configs(document);
    return configs != nullptr ? ListEntry(configs->uarts, index) : nullptr;
}

std::optional<std::int32_t> UartCount(CCycloneVDocument& document, int) {
    const CCycloneVConfigs* configs = Configs(document);
    if (configs == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(configs->uarts.size());
}

std::optional<std::string_view> UartInit(CCycloneVDocument& document, int) {
    const CCycloneVSettings* settings = Settings(document);
    const QUARN::CZELKQuarnFerUart* uart = settings != nullptr ? settings->GetUart() : nullptr;
    if (uart == nullptr) {
        return std::nullopt;
    }
    return uart->driver.init;
}

// The register block of the channel at index; the index must name both a record and a channel.
std::optional<std::string> UartReg(CCycloneVDocument& document, int index) {
    const CCycloneVSettings* settings = Settings(document);
    const QUARN::CZELKQuarnFerUart* uart = settings != nullptr ? settings->GetUart() : nullptr;
    if (uart == nullptr || UartRecord(document, index) == nullptr) {
        return std::nullopt;
    }
    QUARN::CZELKQuarnFerUart::Channel* const* channel = ListEntry(uart->channels, index);
    if (channel == nullptr || *channel == nullptr) {
        return std::nullopt;
    }
    return (*channel)->GetUartReg();
}

constexpr Row kUartOwnRows[] = {
    {"CFG_PERIPH_UART", Row::Number{UartCount}},
    {"CFG_UART_COUNT", Row::Number{UartCount}},
    {"CFG_UART_INIT", Row::TextView{UartInit}},
    {"CFG_UART_REG", Row::Text{UartReg}},
};

// The own rows and the record's values (use, id, levels, sizes, clock) under the question keys of its table.
constexpr auto kUartRows =
    MakeParamTable<CCycloneVDocument>(QuestionRows<PeripheralFields::kUart, UartRecord>(), kUartOwnRows);

// ---- Ethernet controllers --------------------------------------------------------------------------------

// The record of the controller at index; a controller that the project does not hold answers the values
// of a reset record.
const CEther* EtherRecord(CCycloneVDocument& document, int index) {
    const CCycloneVConfigs* configs = Configs(document);
    if (const CEther* ether = configs != nullptr ? ListEntry(configs->ethers, index) : nullptr) {
        return ether;
    }
    static const CEther reset; // constructed with the Reset values
    return &reset;
}

std::optional<std::int32_t> EtherCount(CCycloneVDocument& document, int) {
    const CCycloneVConfigs* configs = Configs(document);
    if (configs == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(configs->ethers.size());
}

// The operations of the controller's driver; null when there is no such Ethernet category.
const std::vector<std::string>* EtherOperations(CCycloneVDocument& document, int controller) {
    const CCycloneVSettings* settings = Settings(document);
    const QUARN::CZELKQuarnEther* ether =
        settings != nullptr ? settings->etherSettings.FindChannel(controller) : nullptr;
    return ether != nullptr ? &ether->driver.operations : nullptr;
}

// 0 for a controller without a category.
std::optional<std::int32_t> EtherOperationCount(CCycloneVDocument& document, int index) {
    const std::vector<std::string>* operations = EtherOperations(document, index);
    return static_cast<std::int32_t>(operations != nullptr ? operations->size() : 0);
}

// The index carries the controller in its upper and the operation's position in its lower 16 bits.
std::optional<std::string_view> EtherOperation(CCycloneVDocument& document, int index) {
    const auto packed = static_cast<std::uint32_t>(index);
    const std::vector<std::string>* operations = EtherOperations(document, static_cast<int>(packed >> 16));
    const std::string* operation =
        operations != nullptr ? ListEntry(*operations, static_cast<int>(packed & 0xFFFFu)) : nullptr;
    return operation != nullptr ? std::optional<std::string_view>(*operation) : std::nullopt;
}

std::optional<std::int32_t> EtherVlan(CCycloneVDocument& document, int) {
    const CCycloneVConfigs* configs = Configs(document);
    return configs != nullptr ? std::optional<std::int32_t>(configs->vlan ? 1 : 0) : std::nullopt;
}

// The network stack runs on the operating system, not on a hardware stack.
std::optional<std::int32_t> NetHwOs(CCycloneVDocument&, int) {
    return 0;
}

// The network plug-in switches a controller on or off: the controller in the upper 16 bits of the index,
// the new use flag in whether out is null. The controller's kernel objects follow. Answered in any case.
bool SetEtherUse(CCycloneVDocument& document, const ParamRequest& request) {
    CCycloneVConfigs* configs = Configs(document);
    const std::size_t controller = static_cast<std::uint32_t>(request.index) >> 16;
    if (configs != nullptr && controller < configs->ethers.size()) {
        CEther& ether = configs->ethers[controller];
        ether.use = request.out != nullptr;
        document.RegisterEtherObjects(&document, static_cast<int>(controller), ether.interruptLevel,
                                      ether.use);
    }
    return true;
}

// The size of a network buffer for a frame of the asked size: the asked size plus 4, brought up to a
// multiple of 4, plus 32. Worked in unsigned 32 bits, so that no size overflows.
bool NetBufferSize(CCycloneVDocument&, const ParamRequest& request) {
    if (request.out == nullptr) {
        return false;
    }
    const auto size = static_cast<std::uint32_t>(ReadNumberQuestion(request.out));
    const std::uint32_t buffer = ((size + 7u) & ~3u) + 32u;
    WriteNumberAnswer(request.type, request.out, static_cast<std::int32_t>(buffer));
    return true;
}

// Asks the network plug-in the key in place of the question, into a zeroed text buffer, whatever form the
// question has; the answer is read back from that buffer.
using AnswerBuffer = std::array<char, ZELKP_PARAM_STRING_SIZE>;
AnswerBuffer AskNetwork(const char* key, const ParamRequest& request) {
    AnswerBuffer buffer{};
    ZELKP_PARAM_QUERY question{key, request.type, request.index, 0, buffer.data(), OwnHostInterface()};
    AskHost(ZELKP_MSG_QUERY_PARAM, ZELKP_KIND_NETWORK, &question);
    return buffer;
}

// The network plug-in's interface count; 0 when it does not answer.
bool NetworkInterfaceCount(CCycloneVDocument&, const ParamRequest& request) {
    if (request.out == nullptr) {
        return false;
    }
    const AnswerBuffer buffer = AskNetwork("CFG_WIRL5_IF_COUNT", request);
    if (request.type == ZELKP_PARAM_STRING) {
        WriteTextAnswer(request.type, request.out, ReadAnswerBuffer(buffer.data()));
    } else {
        WriteNumberAnswer(request.type, request.out, ReadNumberQuestion(buffer.data()));
    }
    return true;
}

// The network plug-in's interface device; the empty text when it does not answer.
bool NetworkInterfaceDevice(CCycloneVDocument&, const ParamRequest& request) {
    if (request.out == nullptr) {
        return false;
    }
    const AnswerBuffer buffer = AskNetwork("CFG_WIRL5_IFDEV", request);
    WriteTextAnswer(request.type, request.out, ReadAnswerBuffer(buffer.data()));
    return true;
}

std::optional<std::int32_t> SnmpUse(CCycloneVDocument&, int) {
    return IsSnmpUsed() ? 1 : 0;
}

constexpr Row kEtherOwnRows[] = {
    {"CFG_PERIPH_ETHER", Row::Number{EtherCount}},
    {"CFG_PERIPH_ETHER_OPS_COUNT", Row::Number{EtherOperationCount}},
    {"CFG_PERIPH_ETHER_OPS_FUNC", Row::TextView{EtherOperation}},
    {"CFG_PERIPH_ETHER_VLAN", Row::Number{EtherVlan}},
    {"CFG_PERIPH_ETHER_NET_HW_OS", Row::Number{NetHwOs}},
    {"CFG_PERIPH_ETHER_SET_USE", Row::Command{SetEtherUse}},
    {"CFG_PERIPH_NETBUF_SIZE", Row::Command{NetBufferSize}},
    {"CFG_PERIPH_WIRL5_IF_COUNT", Row::Command{NetworkInterfaceCount}},
    {"CFG_PERIPH_WIRL5_IFDEV", Row::Command{NetworkInterfaceDevice}},
    {"CFG_PERIPH_ETHER_SNMP_USE", Row::Number{SnmpUse}},
};

// The own rows and the record's values (use, name, levels, PHY, buffers, tasks) under the question keys of
// its table.
constexpr auto kEtherRows =
    MakeParamTable<CCycloneVDocument>(QuestionRows<PeripheralFields::kEther, EtherRecord>(), kEtherOwnRows);

constexpr auto kEntries =
    JoinEntries(ParamEntries<CKs7FerCpuDocBase, kCpuRows>(), ParamEntries<CKs7FerCpuDocBase, kUartRows>(),
                ParamEntries<CKs7FerCpuDocBase, kEtherRows>());

} // namespace

bool IsSnmpUsed() {
    std::int32_t used = 0;
    ZELKP_PARAM_QUERY question{"CFG_WIRL5_SNMP_USE", ZELKP_PARAM_INT, 0, 0, &used, nullptr};
    AskHost(ZELKP_MSG_QUERY_PARAM, ZELKP_KIND_NETWORK, &question);
    return used == 1;
}

int CCycloneVDocument::GetParam(const char* name, int type, int index, int mode, void* out,
                                const void* origin) {
    const void* self = OwnHostInterface();
    if (origin != nullptr && origin == self) {
        return 0; // passed on by this plug-in and routed back
    }
    if (name == nullptr) {
        return 0;
    }
    // The layers from the lowest: the Cortex-A/R rows, the Cortex-A9 rows, this layer's rows.
    static const ParamIndex<CKs7FerCpuDocBase> layers{CCortexARDocument::ParamEntries(),
                                                      CA9Document::ParamEntries(), ParamEntries()};
    const ParamRequest request{name, type, index, mode, out};
    if (layers.Answer(*this, request)) {
        return 1;
    }
    if (out == nullptr) {
        return 0; // an answer would have nowhere to go
    }
    ZELKP_PARAM_QUERY forwarded{name, type, index, 0, out, self};
    return static_cast<int>(AskHost(ZELKP_MSG_QUERY_PARAM, ZELKP_KIND_KERNEL, &forwarded));
}

std::span<const ParamEntry<CKs7FerCpuDocBase>> CCycloneVDocument::ParamEntries() {
    return kEntries;
}
