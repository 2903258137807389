// Puts arbitrary questions to the plug-in through the host's command entry, against the opened sample
// project: parameter questions (0x800C) and peripheral questions (0x800E) with any name, type, index and
// mode, the board's project template (0x800D) into a buffer of any size, and the form commands with any
// form index. Each input is a sequence of such commands. None may crash, leak, hit undefined behaviour or
// write outside the buffers the commands hand over, whatever the values.
#include "framework/host/ZELKpApi.h"
#include "fuzz/FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Set once in LLVMFuzzerInitialize before the first input runs; the command functions below call
// through it without a null check.
ZELKP_API_TABLE* g_api = nullptr;

// Names the plug-in answers, so that most questions reach an answer rather than "unknown name".
const char* const kNames[] = {"CFG_CPUID",
                              "CFG_CPU_CORE",
                              "CFG_CPU_COREID",
                              "CFG_CPU_CORE_COUNT",
                              "CFG_CPU_CORE_DIR",
                              "CFG_CPU_CORE_NAME",
                              "CFG_CPU_TARGET",
                              "CFG_IMASK_INC",
                              "CFG_IMASK_MAX",
                              "CFG_IMASK_MIN",
                              "CFG_INTC_INIT",
                              "CFG_INTC_PBIT",
                              "CFG_INTC_PM",
                              "CFG_INTC_PMAX",
                              "CFG_INTC_PMIN",
                              "CFG_INTC_PS",
                              "CFG_INTNOINC",
                              "CFG_INTNOMAX",
                              "CFG_INTNOMIN",
                              "CFG_LOWPOWER_SLEEP",
                              "CFG_PERIPH",
                              "CFG_PERIPH_ETHER",
                              "CFG_PERIPH_ETHER_NAME",
                              "CFG_PERIPH_ETHER_OPS_COUNT",
                              "CFG_PERIPH_ETHER_OPS_FUNC",
                              "CFG_PERIPH_ETHER_USE",
                              "CFG_PERIPH_UART",
                              "CFG_PERIPH_UARTID",
                              "CFG_PERIPH_UART_USE",
                              "CFG_TIM_CLK",
                              "CFG_TIM_INIT",
                              "CFG_TIM_IPL",
                              "CFG_TIM_USE",
                              "CFG_UARTID",
                              "CFG_UART_CLK",
                              "CFG_UART_COUNT",
                              "CFG_UART_INIT",
                              "CFG_UART_IPL",
                              "CFG_UART_REG",
                              "CFG_UART_RXBUFSZ",
                              "CFG_UART_TXBUFSZ",
                              "CFG_UART_USE",
                              "CFG_ETHER_BUFFERSIZE",
                              "CFG_ETHER_PHYID",
                              "CFG_ETHER_INTLVL",
                              "CFG_WIRL5_IF_COUNT",
                              "CFG_WIRL5_IFDEV",
                              "CFG_PERIPH_WIRL5_IF_COUNT",
                              "CFG_PERIPH_WIRL5_IFDEV"};
// Picked for about half of the peripheral questions; the other half carry a random text of up to
// 32 characters.
const char* const kPeripherals[] = {"UART", "Ethernet", "Timer", "INTC", "UART0", "Ethernet0", ""};

// FormCommand picks from this list and chooses the record by code. A code added here that expects
// a record needs its own case there, or it is sent with a record of 0.
const UINT kFormCommands[] = {ZELKP_CMD_FORM_COMMAND, ZELKP_CMD_GET_FORM_COUNT,  ZELKP_CMD_GET_FORM_INFO,
                              ZELKP_CMD_SELECT_FORM,  ZELKP_CMD_GET_ENTRY_COUNT, ZELKP_CMD_NOP,
                              ZELKP_CMD_SAVE_FORM,    ZELKP_CMD_HIDE_FORM};

// An even draw between a listed name and free text. The free text may contain a zero byte, and the
// callers pass c_str(), so the plug-in then sees only the part before it. With no bytes left the
// result is an empty string.
std::string NameFrom(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) {
        return input.PickValueInArray(kNames);
    }
    return input.ConsumeRandomLengthString(64);
}

// The asker's text buffer, filled with what the asker left in it: a question may carry a text in.
std::vector<char> AnswerBuffer(FuzzedDataProvider& input) {
    // Zero-filled first, so whatever the preset does not cover reads as terminators.
    std::vector<char> buffer(ZELKP_PARAM_STRING_SIZE, '\0');
    // One byte gives the wanted length, 0 to 255, and ConsumeBytes hands out no more than is left:
    // a length of 200 with 50 bytes remaining yields 50.
    const std::vector<std::uint8_t> preset =
        input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegral<std::uint8_t>());
    // Both bounds are needed, since the preset's length is drawn independently of the buffer's
    // size.
    for (std::size_t i = 0; i < preset.size() && i < buffer.size(); ++i) {
        buffer[i] = static_cast<char>(preset[i]);
    }
    return buffer;
}

// The query only borrows the name and the buffer, so both are locals that outlive the HostCommand
// call. The order of the Consume calls is part of the input format: moving one changes what a
// stored input means.
void QueryParam(FuzzedDataProvider& input) {
    const std::string name = NameFrom(input);
    std::vector<char> buffer = AnswerBuffer(input);
    ZELKP_PARAM_QUERY query{};
    // About one question in fifty has no name. Once the input is used up, ConsumeProbability
    // returns 0, which also falls below the limit, so a question cut short carries null pointers
    // here and in out.
    query.name = input.ConsumeProbability<float>() < 0.02f ? nullptr : name.c_str();
    // Half of the draws stay within or just around small values, so that many questions get past
    // range checks; the other half span the whole int range. The same split serves index, where -2
    // to 40 includes negative values, and mode.
    query.type = input.ConsumeBool() ? input.ConsumeIntegralInRange(0, 3) : input.ConsumeIntegral<int>();
    query.index = input.ConsumeBool() ? input.ConsumeIntegralInRange(-2, 40) : input.ConsumeIntegral<int>();
    query.mode = input.ConsumeBool() ? input.ConsumeIntegralInRange(0, 3) : input.ConsumeIntegral<int>();
    query.out = input.ConsumeProbability<float>() < 0.02f ? nullptr : buffer.data();
    // Either the CPU kind or any value from 0 to 255, so questions addressed to other kinds are
    // put as well.
    const WPARAM kind = input.ConsumeBool() ? ZELKP_KIND_CPU : input.ConsumeIntegral<std::uint8_t>();
    g_api->HostCommand(ZELKP_CMD_QUERY_PARAM, kind, reinterpret_cast<LPARAM>(&query));
}

void QueryPeripheral(FuzzedDataProvider& input) {
    // Half of the questions use this one name, and the rest are split evenly between the listed
    // names and free text.
    const std::string name = input.ConsumeBool() ? std::string("CFG_PERIPH") : NameFrom(input);
    const std::string peripheral = input.ConsumeBool() ? std::string(input.PickValueInArray(kPeripherals))
                                                       : input.ConsumeRandomLengthString(32);
    std::vector<char> buffer = AnswerBuffer(input);
    // Filled by the same scheme as in QueryParam, with the peripheral's name as an additional
    // pointer that must stay valid during the call.
    ZELKP_PERIPH_QUERY query{};
    query.name = input.ConsumeProbability<float>() < 0.02f ? nullptr : name.c_str();
    query.type = input.ConsumeBool() ? input.ConsumeIntegralInRange(0, 3) : input.ConsumeIntegral<int>();
    query.index = input.ConsumeBool() ? input.ConsumeIntegralInRange(-2, 40) : input.ConsumeIntegral<int>();
    query.mode = input.ConsumeBool() ? input.ConsumeIntegralInRange(0, 3) : input.ConsumeIntegral<int>();
    query.out = input.ConsumeProbability<float>() < 0.02f ? nullptr : buffer.data();
    // Null more often than the other pointers, about one time in twenty, because this field exists
    // only in this kind of question.
    query.peripheral = input.ConsumeProbability<float>() < 0.05f ? nullptr : peripheral.c_str();
    const WPARAM kind = input.ConsumeBool() ? ZELKP_KIND_CPU : input.ConsumeIntegral<std::uint8_t>();
    g_api->HostCommand(ZELKP_CMD_QUERY_PERIPHERAL, kind, reinterpret_cast<LPARAM>(&query));
}

// The buffer is exactly as large as the host says: a write beyond it is caught.
void GetInitProject(FuzzedDataProvider& input) {
    // Both ends are included, so a buffer of no bytes at all is among the cases.
    const std::size_t size = input.ConsumeIntegralInRange<std::size_t>(0, 600);
    if (input.ConsumeProbability<float>() < 0.05f) {
        // Announces a size, for example 300, but hands over no buffer, so the size alone must not
        // lead to a write.
        g_api->HostCommand(ZELKP_CMD_GET_INIT_PROJECT, size, 0);
        return;
    }
    // A fresh heap block for each command, rather than a larger shared one, lets the address
    // sanitizer notice a write even one byte past the end.
    std::vector<char> buffer(size);
    // For size 0 the null is passed explicitly, since data() of an empty vector may or may not be
    // null.
    g_api->HostCommand(ZELKP_CMD_GET_INIT_PROJECT, size,
                       reinterpret_cast<LPARAM>(size != 0 ? buffer.data() : nullptr));
}

// Draws all values before looking at the code, so every form command takes its fields from the
// input in the same order, whether or not its record is used.
void FormCommand(FuzzedDataProvider& input) {
    const UINT code = input.PickValueInArray(kFormCommands);
    const WPARAM index =
        input.ConsumeBool() ? input.ConsumeIntegralInRange<WPARAM>(0, 8) : input.ConsumeIntegral<WPARAM>();
    // About one command in twenty goes without its record, even where the code expects one.
    const bool withRecord = input.ConsumeProbability<float>() >= 0.05f;
    // Braced initialisation evaluates its elements from left to right, so the code is drawn before
    // the integer that follows it.
    ZELKP_FORM_COMMAND command{input.ConsumeIntegral<UINT>(), input.ConsumeIntegral<int>(), nullptr, nullptr};
    std::vector<char> name(ZELKP_FORM_NAME_SIZE);
    // The name pointer is null in about half of the cases; otherwise it points to a buffer of
    // exactly the form name size.
    ZELKP_FORM_INFO info{nullptr, input.ConsumeBool() ? name.data() : nullptr, 0, 0, 0};
    int count = 0;
    LPARAM record = 0;
    if (withRecord) {
        // The record's type has to match the code, because the plug-in gets only an integer and
        // must cast it back. Codes without a case keep 0.
        switch (code) {
        case ZELKP_CMD_FORM_COMMAND:
            record = reinterpret_cast<LPARAM>(&command);
            break;
        case ZELKP_CMD_GET_FORM_INFO:
            record = reinterpret_cast<LPARAM>(&info);
            break;
        case ZELKP_CMD_GET_FORM_COUNT:
        case ZELKP_CMD_GET_ENTRY_COUNT:
            record = reinterpret_cast<LPARAM>(&count);
            break;
        default:
            break;
        }
    }
    g_api->HostCommand(code, index, record);
}

} // namespace

// Message boxes are silenced first, so that a failure while starting or opening cannot wait for a
// click. The project is opened once for the whole process and not reopened between inputs, so
// state changed by one input can carry over to the next.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::SilenceMessageBoxes();
    fuzzsupport::StartSamplePlugin();
    g_api = GetPluginApi();
    static const std::string project =
        platform::ToWindowsPath(KS7_SOURCE_DIR "/samples/projects/DualCore.7cf");
    // Aborts because libFuzzer ignores this function's return value; going on without a project
    // would leave the questions with nothing to answer from.
    if (g_api->OpenProject(project.c_str()) != 0) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The provider takes integers from the end of the data and strings and byte runs from the
    // front, which matters when writing a seed by hand.
    FuzzedDataProvider input(data, size);
    // A bounded number of commands keeps every input quick.
    for (int i = 0; i < 64 && input.remaining_bytes() > 0; ++i) {
        // One byte modulo 5 selects the command: a byte of 7 gives 2, the template request.
        switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            QueryParam(input);
            break;
        case 1:
            QueryPeripheral(input);
            break;
        case 2:
            GetInitProject(input);
            break;
        case 3:
            FormCommand(input);
            break;
        // Bit 0x8000 is forced on, so a drawn 0x000C becomes 0x800C, a parameter question without
        // its record. Higher bits stay as drawn.
        default:
            // Any code at all, the unused ones among them, with no record.
            g_api->HostCommand(input.ConsumeIntegral<UINT>() | 0x8000u, input.ConsumeIntegral<WPARAM>(), 0);
            break;
        }
    }
    return 0;
}
