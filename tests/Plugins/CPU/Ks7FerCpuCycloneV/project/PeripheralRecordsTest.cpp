#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecords.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecordFields.h"
#include "support/FieldDefaults.h"
#include "support/MarkupText.h"
#include "support/RecordLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using boost::property_tree::ptree;
using testsupport::Fields;
using Texts = std::vector<std::string>;

// Records whose every field differs from both its Reset value and its read default.
CIntc ChangedIntc() {
    CIntc r;
    r.use = false;
    r.name = "intc";
    r.priorityBits = 7;
    return r;
}

CPTimer ChangedTimer() {
    CPTimer r;
    r.use = false;
    r.name = "timer";
    r.interruptLevel = 3000000000u;
    r.clock = 25000000;
    return r;
}

CUart ChangedUart() {
    CUart r;
    r.use = true;
    r.id = "DID_CONSOLE";
    r.name = "console";
    r.interruptLevel = 16;
    r.txBufferSize = 512;
    r.rxBufferSize = 2048;
    r.xoffLevel = 1536;
    r.xonLevel = -1;
    r.fifo = false;
    r.rxTrigger = 8;
    r.txTrigger = 0;
    r.clock = 50000000;
    return r;
}

CEther ChangedEther() {
    CEther r;
    r.use = true;
    r.jumboFrame = true;
    r.name = "lan";
    r.interruptLevel = 96;
    r.phyId = 7;
    r.phyType = 2;
    r.phyMode = 5;
    r.filterMode = 1;
    r.checksumMode = 2;
    r.mdcClock = 4;
    r.txBufferCount = 16;
    r.rxBufferCount = 32;
    r.bufferSize = 9216;
    r.ctlTaskPriority = 9;
    r.sndTaskPriority = 5;
    r.rcvTaskPriority = 6;
    r.ctlTaskStack = 4096;
    r.sndTaskStack = 2048;
    r.rcvTaskStack = 3072;
    return r;
}

const std::string kIntcReset = "use=true name= priorityBits=4";
const std::string kTimerReset = "use=true name= interruptLevel=240 clock=200000000";
const std::string kUartReset =
    "use=false id= name= interruptLevel=224 txBufferSize=1024 rxBufferSize=1024 "
    "xoffLevel=768 xonLevel=128 fifo=true rxTrigger=14 txTrigger=2 clock=100000000";
const std::string kEtherReset =
    "use=false jumboFrame=false name= interruptLevel=160 phyId=1 phyType=0 phyMode=0 "
    "filterMode=0 checksumMode=3 mdcClock=0 txBufferCount=8 rxBufferCount=8 "
    "bufferSize=1536 ctlTaskPriority=4 sndTaskPriority=4 rcvTaskPriority=4 "
    "ctlTaskStack=1024 sndTaskStack=1024 rcvTaskStack=1024";

TEST(PeripheralRecords, NewAndResetRecordsHoldTheResetValues) {
    EXPECT_EQ(Fields(CIntc()), kIntcReset);
    EXPECT_EQ(Fields(CPTimer()), kTimerReset);
    EXPECT_EQ(Fields(CUart()), kUartReset);
    EXPECT_EQ(Fields(CEther()), kEtherReset);

    CIntc intc = ChangedIntc();
    intc.Reset();
    EXPECT_EQ(Fields(intc), kIntcReset);
    CPTimer timer = ChangedTimer();
    timer.Reset();
    EXPECT_EQ(Fields(timer), kTimerReset);
    CUart uart = ChangedUart();
    uart.Reset();
    EXPECT_EQ(Fields(uart), kUartReset);
    CEther ether = ChangedEther();
    ether.Reset();
    EXPECT_EQ(Fields(ether), kEtherReset) << "the control task's values are reset too";
}

// Reading, writing, the parameter answers and the tests' views go by the tables: a member without a row
// would be neither saved nor answered.
TEST(PeripheralRecords, TablesNameEveryMemberInDeclaredOrder) {
    EXPECT_EQ(testsupport::TableLayoutFault<CIntc>(PeripheralFields::kIntc), "");
    EXPECT_EQ(testsupport::TableLayoutFault<CPTimer>(PeripheralFields::kPTimer), "");
    EXPECT_EQ(testsupport::TableLayoutFault<CUart>(PeripheralFields::kUart), "");
    EXPECT_EQ(testsupport::TableLayoutFault<CEther>(PeripheralFields::kEther), "");
}

// A new record holds, in every member with a key, what reading gives when the key is missing, but for the
// rows listed here: there a new record and a file's element without the key differ on purpose.
TEST(PeripheralRecords, AFreshRecordHoldsEachRowsReadDefaultButTheListedOnes) {
    using testsupport::RowsAwayFromTheirReadDefault;
    using Labels = std::vector<std::string>;
    EXPECT_EQ(RowsAwayFromTheirReadDefault<CIntc>(PeripheralFields::kIntc), Labels{});
    EXPECT_EQ(RowsAwayFromTheirReadDefault<CPTimer>(PeripheralFields::kPTimer), Labels{});
    // id: a new channel's device id comes from the chip's markup (its CFG_UARTID, else "DID_UART" and the
    // channel's number) as the configuration is made; a file's channel without one reads "DID_UART".
    EXPECT_EQ(RowsAwayFromTheirReadDefault<CUart>(PeripheralFields::kUart), Labels{"id"});
    // name: a new controller is named by its place as the configuration is made (Ethernet0, Ethernet1,
    // ...); a file's controller without a name reads the first's. checksumMode: a new controller starts at
    // option value 3, a file's controller without CFG_ETHER_CSUM_MODE reads 0.
    EXPECT_EQ(RowsAwayFromTheirReadDefault<CEther>(PeripheralFields::kEther),
              (Labels{"name", "checksumMode"}));
}

// Every keyed field is overwritten, so a changed record shows each read default; the control task of an
// Ethernet record has no key and keeps its values.
TEST(PeripheralRecords, AnEmptyElementGivesTheReadDefaults) {
    const ptree empty;
    CIntc intc = ChangedIntc();
    intc.ReadXml(empty);
    EXPECT_EQ(Fields(intc), kIntcReset);
    CPTimer timer = ChangedTimer();
    timer.ReadXml(empty);
    EXPECT_EQ(Fields(timer), kTimerReset);
    CUart uart = ChangedUart();
    uart.ReadXml(empty);
    EXPECT_EQ(Fields(uart),
              "use=false id=DID_UART name= interruptLevel=224 txBufferSize=1024 rxBufferSize=1024 "
              "xoffLevel=768 xonLevel=128 fifo=true rxTrigger=14 txTrigger=2 clock=100000000");
    CEther ether = ChangedEther();
    ether.ReadXml(empty);
    EXPECT_EQ(Fields(ether),
              "use=false jumboFrame=false name=Ethernet0 interruptLevel=160 phyId=1 phyType=0 "
              "phyMode=0 filterMode=0 checksumMode=0 mdcClock=0 txBufferCount=8 rxBufferCount=8 "
              "bufferSize=1536 ctlTaskPriority=9 sndTaskPriority=4 rcvTaskPriority=4 "
              "ctlTaskStack=4096 sndTaskStack=1024 rcvTaskStack=1024");
}

Texts Keys(const ptree& node) {
    Texts keys;
    for (const auto& [key, child] : node) {
        if (key == "<xmlattr>") {
            for (const auto& [attribute, value] : child) {
                keys.push_back("@" + attribute);
            }
        } else {
            keys.push_back(key);
        }
    }
    return keys;
}

// The caller names the element first; the record writes enable and its keys after it, never its own name.
template <typename Record>
ptree Written(const Record& record, const char* positionName) {
    ptree node;
    node.put("<xmlattr>.name", positionName);
    record.WriteXml(node);
    return node;
}

TEST(PeripheralRecords, WriteXmlPutsEnableThenTheKeysInOrder) {
    EXPECT_EQ(Keys(Written(ChangedIntc(), "x")), (Texts{"@name", "@enable", "CFG_INTC_PRI_BITS"}));
    EXPECT_EQ(Keys(Written(ChangedTimer(), "x")), (Texts{"@name", "@enable", "CFG_TIM_IPL", "CFG_TIM_CLK"}));
    EXPECT_EQ(Keys(Written(ChangedUart(), "UART0")),
              (Texts{"@name", "@enable", "CFG_UARTID", "CFG_UART_IPL", "CFG_UART_TXBUFSZ", "CFG_UART_RXBUFSZ",
                     "CFG_UART_XOFF", "CFG_UART_XON", "CFG_UART_FIFO", "CFG_UART_RTRG", "CFG_UART_TTRG",
                     "CFG_UART_CLK"}));
    EXPECT_EQ(Keys(Written(ChangedEther(), "Ethernet0")),
              (Texts{"@name", "@enable", "CFG_ETHER_JUMBO_FRAME", "CFG_ETHER_INTILVL", "CFG_ETHER_PHYID",
                     "CFG_ETHER_PHYTYPE", "CFG_ETHER_PHYMODE", "CFG_ETHER_FILTERMODE", "CFG_ETHER_CSUM_MODE",
                     "CFG_ETHER_MDC_CLK", "CFG_ETHER_TXBUFFERCNT", "CFG_ETHER_RXBUFFERCNT",
                     "CFG_ETHER_BUFFERSIZE", "CFG_ETHER_SNDTASKPRI", "CFG_ETHER_RCVTASKPRI",
                     "CFG_ETHER_SNDTASKSTK", "CFG_ETHER_RCVTASKSTK"}));

    // Named records leave the caller's name alone.
    EXPECT_EQ(Written(ChangedUart(), "UART0").get<std::string>("<xmlattr>.name"), "UART0");
    EXPECT_EQ(Written(ChangedEther(), "Ethernet1").get<std::string>("<xmlattr>.name"), "Ethernet1");
    ptree unnamed;
    ChangedUart().WriteXml(unnamed);
    ChangedEther().WriteXml(unnamed);
    EXPECT_FALSE(unnamed.get_optional<std::string>("<xmlattr>.name"));

    // Writing again into the same element replaces each value.
    ptree twice = Written(ChangedUart(), "UART0");
    CUart().WriteXml(twice);
    EXPECT_EQ(twice.size(), 11u) << "the attributes and ten children";
    EXPECT_EQ(twice.get<std::string>("CFG_UART_IPL"), "224");
    EXPECT_EQ(twice.get<std::string>("<xmlattr>.enable"), "false");
}

TEST(PeripheralRecords, ValueTexts) {
    const ptree uart = Written(ChangedUart(), "UART0");
    EXPECT_EQ(uart.get<std::string>("<xmlattr>.enable"), "true");
    EXPECT_EQ(uart.get<std::string>("CFG_UARTID"), "DID_CONSOLE");
    EXPECT_EQ(uart.get<std::string>("CFG_UART_XON"), "-1");
    EXPECT_EQ(uart.get<std::string>("CFG_UART_FIFO"), "false");
    EXPECT_EQ(uart.get<std::string>("CFG_UART_CLK"), "50000000");
    const ptree timer = Written(ChangedTimer(), "x");
    EXPECT_EQ(timer.get<std::string>("CFG_TIM_IPL"), "-1294967296") << "as the int it reads back as";
    EXPECT_EQ(timer.get<std::string>("<xmlattr>.enable"), "false");
}

// A written record reads back whole; only the name (written by the caller) and the control task (never
// written) come from elsewhere.
TEST(PeripheralRecords, RoundTripThroughTheElement) {
    CIntc intc;
    intc.ReadXml(Written(ChangedIntc(), "INTC"));
    CIntc expectedIntc = ChangedIntc();
    expectedIntc.name = "INTC";
    EXPECT_EQ(Fields(intc), Fields(expectedIntc));

    CPTimer timer;
    timer.ReadXml(Written(ChangedTimer(), "Timer"));
    CPTimer expectedTimer = ChangedTimer();
    expectedTimer.name = "Timer";
    EXPECT_EQ(Fields(timer), Fields(expectedTimer));

    CUart uart;
    uart.ReadXml(Written(ChangedUart(), "UART3"));
    CUart expectedUart = ChangedUart();
    expectedUart.name = "UART3";
    EXPECT_EQ(Fields(uart), Fields(expectedUart));

    CEther ether;
    ether.ReadXml(Written(ChangedEther(), "Ethernet1"));
    CEther expectedEther = ChangedEther();
    expectedEther.name = "Ethernet1";
    expectedEther.ctlTaskPriority = 4;
    expectedEther.ctlTaskStack = 1024;
    EXPECT_EQ(Fields(ether), Fields(expectedEther));
}

TEST(PeripheralRecords, ClocksOfThirtyTwoBitsAndMoreSurvive) {
    const std::uint64_t clocks[] = {4294967295u, 4294967296u, 4294967297u, 1099511627776u,
                                    18446744073709551615u};
    for (std::uint64_t clock : clocks) {
        SCOPED_TRACE(clock);
        CPTimer timer;
        timer.clock = clock;
        CPTimer timerRead;
        timerRead.ReadXml(Written(timer, "Timer"));
        EXPECT_EQ(timerRead.clock, clock);
        EXPECT_EQ(Written(timer, "Timer").get<std::string>("CFG_TIM_CLK"), std::to_string(clock));

        CUart uart;
        uart.clock = clock;
        CUart uartRead;
        uartRead.ReadXml(Written(uart, "UART0"));
        EXPECT_EQ(uartRead.clock, clock);
    }
}

// The timer's level is read as an int into its unsigned field: a negative text gives the level of the same
// 32 bits, a text beyond the int's range the read default. It is written as the int it reads back as, so
// that every level a save writes opens again as it was.
TEST(PeripheralRecords, TheTimerLevelReadsAsAnIntAndIsWrittenAsItReadsBack) {
    const struct {
        const char* text;
        std::uint32_t level;
        const char* written;
    } cases[] = {
        {"20", 20, "20"},
        {" 16 ", 16, "16"},
        {"2147483647", 2147483647u, "2147483647"},
        {"-1", 4294967295u, "-1"},
        {"-2147483648", 2147483648u, "-2147483648"},
        {"2147483648", 240, "240"},
        {"3000000000", 240, "240"},
        {"4294967295", 240, "240"},
        {"-2147483649", 240, "240"},
        {"0x10", 240, "240"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CPTimer timer;
        timer.ReadXml(
            testsupport::ParseMarkup(std::string("<Timer><CFG_TIM_IPL>") + c.text + "</CFG_TIM_IPL></Timer>")
                .get_child("Timer"));
        EXPECT_EQ(timer.interruptLevel, c.level);
        const ptree written = Written(timer, "Timer");
        EXPECT_EQ(written.get<std::string>("CFG_TIM_IPL"), c.written);
        CPTimer again;
        again.ReadXml(written);
        EXPECT_EQ(again.interruptLevel, c.level);
    }
}

// What one value text of the project file reads as; the rest of the record has its read defaults.
std::string ReadFields(const std::string& element) {
    const ptree tree = testsupport::ParseMarkup(element);
    const auto& [tag, node] = tree.front();
    if (tag == "INTC") {
        CIntc r;
        r.ReadXml(node);
        return Fields(r);
    }
    if (tag == "Timer") {
        CPTimer r;
        r.ReadXml(node);
        return Fields(r);
    }
    if (tag == "UART") {
        CUart r;
        r.ReadXml(node);
        return Fields(r);
    }
    CEther r;
    r.ReadXml(node);
    return Fields(r);
}

// A truth value is "true", "false", "1" or "0", white space around it allowed; any other text, and a
// missing one, gives the field's read default. Each text goes to an attribute and to a child element,
// each once with a read default of true and once with false, so that a text read as either value shows.
TEST(PeripheralRecords, TruthValuesAreTheFourWordsElseTheReadDefault) {
    struct Case {
        const char* text; // nullptr: no such attribute or child
        const char* whenTrue;
        const char* whenFalse;
    } cases[] = {
        {"true", "true", "true"},        {"false", "false", "false"}, {"1", "true", "true"},
        {"0", "false", "false"},         {" true ", "true", "true"},  {"1 ", "true", "true"},
        {"\tfalse\n", "false", "false"}, {"01", "true", "false"},     {"+1", "true", "false"},
        {"00", "true", "false"},         {"-0", "true", "false"},     {"TRUE", "true", "false"},
        {"yes", "true", "false"},        {"", "true", "false"},       {nullptr, "true", "false"},
    };
    for (const Case& c : cases) {
        const std::string shown = c.text != nullptr ? "\"" + std::string(c.text) + "\"" : "missing";
        SCOPED_TRACE(shown);
        const std::string enable = c.text != nullptr ? " enable=\"" + std::string(c.text) + "\"" : "";
        auto child = [&](const char* key) {
            return c.text != nullptr ? "<" + std::string(key) + ">" + c.text + "</" + key + ">"
                                     : std::string();
        };
        // Attributes: the timer's use reads true by default, a UART's false.
        EXPECT_THAT(ReadFields("<Timer" + enable + "/>"),
                    testing::HasSubstr(std::string("use=") + c.whenTrue));
        EXPECT_THAT(ReadFields("<UART" + enable + "/>"),
                    testing::HasSubstr(std::string("use=") + c.whenFalse));
        // Children: a UART's FIFO control reads true by default, an Ethernet's jumbo frames false.
        EXPECT_THAT(ReadFields("<UART>" + child("CFG_UART_FIFO") + "</UART>"),
                    testing::HasSubstr(std::string("fifo=") + c.whenTrue));
        EXPECT_THAT(ReadFields("<Ethernet>" + child("CFG_ETHER_JUMBO_FRAME") + "</Ethernet>"),
                    testing::HasSubstr(std::string("jumboFrame=") + c.whenFalse));
    }
}

TEST(PeripheralRecords, ValuesThatDoNotConvertGiveTheReadDefault) {
    struct Case {
        std::string element;
        std::string field; // as Fields shows it
    } cases[] = {
        {R"(<UART enable="1"/>)", "use=true"},
        {R"(<UART enable=" true "/>)", "use=true"},
        {R"(<UART enable="TRUE"/>)", "use=false"},
        {R"(<UART enable="yes"/>)", "use=false"},
        {R"(<INTC enable="0"/>)", "use=false"},
        {R"(<INTC enable="2"/>)", "use=true"},
        {"<UART><CFG_UART_FIFO>0</CFG_UART_FIFO></UART>", "fifo=false"},
        {"<UART><CFG_UART_FIFO>off</CFG_UART_FIFO></UART>", "fifo=true"},
        {"<UART><CFG_UARTID></CFG_UARTID></UART>", "id="},
        {"<UART><CFG_UART_IPL> 32 </CFG_UART_IPL></UART>", "interruptLevel=32"},
        {"<UART><CFG_UART_IPL>-5</CFG_UART_IPL></UART>", "interruptLevel=-5"},
        {"<UART><CFG_UART_IPL>0x20</CFG_UART_IPL></UART>", "interruptLevel=224"},
        {"<UART><CFG_UART_IPL>12abc</CFG_UART_IPL></UART>", "interruptLevel=224"},
        {"<UART><CFG_UART_IPL>2147483648</CFG_UART_IPL></UART>", "interruptLevel=224"},
        {"<UART><CFG_UART_RTRG>8.0</CFG_UART_RTRG></UART>", "rxTrigger=14"},
        {"<UART><CFG_UART_CLK>+7</CFG_UART_CLK></UART>", "clock=7"},
        // A stream would wrap these round to huge clocks and levels.
        {"<UART><CFG_UART_CLK>-1</CFG_UART_CLK></UART>", "clock=100000000"},
        {"<UART><CFG_UART_CLK> -0</CFG_UART_CLK></UART>", "clock=100000000"},
        {"<Timer><CFG_TIM_CLK>-200000000</CFG_TIM_CLK></Timer>", "clock=200000000"},
        {"<UART><CFG_UART_CLK>18446744073709551616</CFG_UART_CLK></UART>", "clock=100000000"},
        {"<Timer><CFG_TIM_IPL>4294967296</CFG_TIM_IPL></Timer>", "interruptLevel=240"},
        {"<INTC><CFG_INTC_PRI_BITS>five</CFG_INTC_PRI_BITS></INTC>", "priorityBits=4"},
        {"<Ethernet><CFG_ETHER_CSUM_MODE>x</CFG_ETHER_CSUM_MODE></Ethernet>", "checksumMode=0"},
        // The markup's names of two values are no keys of the project file.
        {"<Ethernet><CFG_ETHER_JUMBOFRAME>true</CFG_ETHER_JUMBOFRAME></Ethernet>", "jumboFrame=false"},
        {"<Ethernet><CFG_ETHER_INTLVL>32</CFG_ETHER_INTLVL></Ethernet>", "interruptLevel=160"},
        {R"(<Ethernet name=""/>)", "name="},
    };
    for (const Case& c : cases) {
        const std::string fields = " " + ReadFields(c.element) + " ";
        EXPECT_NE(fields.find(" " + c.field + " "), std::string::npos) << c.element << "\n" << fields;
    }
}

} // namespace
