// The Cyclone V document's parameter answers: the entry that asks the layers in turn and passes on what
// none of them knows, the processor's identifier, the UART channels, and the Ethernet controllers with the
// network plug-in's questions that stand behind some of their keys.
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/ParameterAnswers.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"

#include <array>

namespace {

using Row = ParamRow<CCycloneVDocument>;

const CCycloneVSettings* Settings(CCycloneVDocument& document) {
    return document.m_cycloneVSettings.Get(document.m_settings);
}

CCycloneVConfigs* Configs(CCycloneVDocument& document) {
    return document.m_cycloneVConfigs.Get(document.m_configs);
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

// A field of the UART record at index.
template <auto Field>
std::optional<std::int32_t> UartField(CCycloneVDocument& document, int index) {
    const CUart* uart = UartRecord(document, index);
    if (uart == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(uart->*Field);
}

// The low 32 bits of the UART record's module clock.
std::optional<std::uint32_t> UartClock(CCycloneVDocument& document, int index) {
    const CUart* uart = UartRecord(document, index);
    if (uart == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(uart->clock);
}

std::optional<std::string> UartId(CCycloneVDocument& document, int index) {
    const CUart* uart = UartRecord(document, index);
    return uart != nullptr ? std::optional<std::string>(uart->id) : std::nullopt;
}

std::optional<std::string> UartInit(CCycloneVDocument& document, int) {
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

constexpr auto kUartRows = MakeParamTable<CCycloneVDocument>({
    {"CFG_PERIPH_UART", Row::Number{UartCount}},
    {"CFG_UART_COUNT", Row::Number{UartCount}},
    {"CFG_PERIPH_UART_USE", Row::Number{UartField<&CUart::use>}},
    {"CFG_UART_USE", Row::Number{UartField<&CUart::use>}},
    {"CFG_PERIPH_UARTID", Row::Text{UartId}},
    {"CFG_UARTID", Row::Text{UartId}},
    {"CFG_UART_INIT", Row::Text{UartInit}},
    {"CFG_UART_REG", Row::Text{UartReg}},
    {"CFG_UART_IPL", Row::Number{UartField<&CUart::interruptLevel>}},
    {"CFG_UART_TXBUFSZ", Row::Number{UartField<&CUart::txBufferSize>}},
    {"CFG_UART_RXBUFSZ", Row::Number{UartField<&CUart::rxBufferSize>}},
    {"CFG_UART_XOFF", Row::Number{UartField<&CUart::xoffLevel>}},
    {"CFG_UART_XON", Row::Number{UartField<&CUart::xonLevel>}},
    {"CFG_UART_RTRG", Row::Number{UartField<&CUart::rxTrigger>}},
    {"CFG_UART_TTRG", Row::Number{UartField<&CUart::txTrigger>}},
    {"CFG_UART_FIFO", Row::Number{UartField<&CUart::fifo>}},
    {"CFG_UART_CLK", Row::Unsigned{UartClock}},
});

// ---- Ethernet controllers --------------------------------------------------------------------------------

// The record of the controller at index; a controller that the project does not hold answers the values
// of a reset record.
CEther EtherRecord(CCycloneVDocument& document, int index) {
    const CCycloneVConfigs* configs = Configs(document);
    if (const CEther* ether = configs != nullptr ? ListEntry(configs->ethers, index) : nullptr) {
        return *ether;
    }
    CEther reset;
    reset.Reset();
    return reset;
}

template <auto Field>
std::optional<std::int32_t> EtherField(CCycloneVDocument& document, int index) {
    return static_cast<std::int32_t>(EtherRecord(document, index).*Field);
}

std::optional<std::string> EtherName(CCycloneVDocument& document, int index) {
    return EtherRecord(document, index).name;
}

std::optional<std::int32_t> EtherCount(CCycloneVDocument& document, int) {
    const CCycloneVConfigs* configs = Configs(document);
    if (configs == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(configs->ethers.size());
}

std::vector<std::string> EtherOperations(CCycloneVDocument& document, int controller) {
    const CCycloneVSettings* settings = Settings(document);
    return settings != nullptr ? settings->etherSettings.GetDriver(controller).operations
                               : std::vector<std::string>();
}

std::optional<std::int32_t> EtherOperationCount(CCycloneVDocument& document, int index) {
    return static_cast<std::int32_t>(EtherOperations(document, index).size());
}

// The index carries the controller in its upper and the operation's position in its lower 16 bits.
std::optional<std::string> EtherOperation(CCycloneVDocument& document, int index) {
    const auto packed = static_cast<std::uint32_t>(index);
    const std::vector<std::string> operations = EtherOperations(document, static_cast<int>(packed >> 16));
    const std::string* operation = ListEntry(operations, static_cast<int>(packed & 0xFFFFu));
    return operation != nullptr ? std::optional<std::string>(*operation) : std::nullopt;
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

constexpr auto kEtherRows = MakeParamTable<CCycloneVDocument>({
    {"CFG_PERIPH_ETHER", Row::Number{EtherCount}},
    {"CFG_PERIPH_ETHER_USE", Row::Number{EtherField<&CEther::use>}},
    {"CFG_PERIPH_ETHER_JUMBOFRAME", Row::Number{EtherField<&CEther::jumboFrame>}},
    {"CFG_PERIPH_ETHER_NAME", Row::Text{EtherName}},
    {"CFG_PERIPH_ETHER_OPS_COUNT", Row::Number{EtherOperationCount}},
    {"CFG_PERIPH_ETHER_OPS_FUNC", Row::Text{EtherOperation}},
    {"CFG_PERIPH_ETHER_VLAN", Row::Number{EtherVlan}},
    {"CFG_ETHER_INTLVL", Row::Number{EtherField<&CEther::interruptLevel>}},
    {"CFG_ETHER_PHYID", Row::Number{EtherField<&CEther::phyId>}},
    {"CFG_ETHER_PHYMODE", Row::Number{EtherField<&CEther::phyMode>}},
    {"CFG_ETHER_PHYTYPE", Row::Number{EtherField<&CEther::phyType>}},
    {"CFG_ETHER_FILTERMODE", Row::Number{EtherField<&CEther::filterMode>}},
    {"CFG_ETHER_CSUM_MODE", Row::Number{EtherField<&CEther::checksumMode>}},
    {"CFG_ETHER_MDCCLK", Row::Number{EtherField<&CEther::mdcClock>}},
    {"CFG_ETHER_TXBUFFERCNT", Row::Number{EtherField<&CEther::txBufferCount>}},
    {"CFG_ETHER_RXBUFFERCNT", Row::Number{EtherField<&CEther::rxBufferCount>}},
    {"CFG_PERIPH_ETHER_RXBUFFER", Row::Number{EtherField<&CEther::rxBufferCount>}},
    {"CFG_ETHER_BUFFERSIZE", Row::Number{EtherField<&CEther::bufferSize>}},
    {"CFG_ETHER_CTLTASKPRI", Row::Number{EtherField<&CEther::ctlTaskPriority>}},
    {"CFG_ETHER_SNDTASKPRI", Row::Number{EtherField<&CEther::sndTaskPriority>}},
    {"CFG_ETHER_RCVTASKPRI", Row::Number{EtherField<&CEther::rcvTaskPriority>}},
    {"CFG_ETHER_CTLTASKSTK", Row::Number{EtherField<&CEther::ctlTaskStack>}},
    {"CFG_ETHER_SNDTASKSTK", Row::Number{EtherField<&CEther::sndTaskStack>}},
    {"CFG_ETHER_RCVTASKSTK", Row::Number{EtherField<&CEther::rcvTaskStack>}},
    {"CFG_PERIPH_ETHER_NET_HW_OS", Row::Number{NetHwOs}},
    {"CFG_PERIPH_ETHER_SET_USE", Row::Command{SetEtherUse}},
    {"CFG_PERIPH_NETBUF_SIZE", Row::Command{NetBufferSize}},
    {"CFG_PERIPH_WIRL5_IF_COUNT", Row::Command{NetworkInterfaceCount}},
    {"CFG_PERIPH_WIRL5_IFDEV", Row::Command{NetworkInterfaceDevice}},
    {"CFG_PERIPH_ETHER_SNMP_USE", Row::Number{SnmpUse}},
});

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
    const ParamRequest request{name, type, index, mode, out};
    if (GetCpuParam(request) || GetIntcParam(request) || GetTimerParam(request) || GetUartParam(request) ||
        GetEtherParam(request)) {
        return 1;
    }
    if (out == nullptr) {
        return 0; // an answer would have nowhere to go
    }
    ZELKP_PARAM_QUERY forwarded{name, type, index, 0, out, self};
    return static_cast<int>(AskHost(ZELKP_MSG_QUERY_PARAM, ZELKP_KIND_KERNEL, &forwarded));
}

bool CCycloneVDocument::GetCpuParam(const ParamRequest& request) {
    return CA9Document::GetCpuParam(request) || AnswerFromTable(kCpuRows, *this, request);
}

bool CCycloneVDocument::GetUartParam(const ParamRequest& request) {
    return AnswerFromTable(kUartRows, *this, request);
}

bool CCycloneVDocument::GetEtherParam(const ParamRequest& request) {
    return CA9Document::GetEtherParam(request) || AnswerFromTable(kEtherRows, *this, request);
}
