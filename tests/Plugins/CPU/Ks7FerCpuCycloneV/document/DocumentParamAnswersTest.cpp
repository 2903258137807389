/*
 * Puts parameter and peripheral questions to the Cyclone V document of a started plug-in and
 * checks the return value, what is written to the asker, and which questions reach the host. The
 * fixture's frame records messages and gives prepared answers; tests change the configuration
 * records directly and then ask. Keys a layer knows are answered from the document's current data,
 * network keys become questions to the network plug-in, and unknown keys go to the kernel plug-in
 * with this plug-in as origin. That origin is how a returning question is recognised and answered
 * 0.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/A9Document.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CortexARDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/ParameterAnswers.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/Ks7FerCpuConfigsBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecords.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"
#include "framework/host/PluginModuleFixture.h"
#include "framework/host/ZELKpApp.h"
#include "framework/script/ScriptFunctions.h"
#include "framework/script/ZELKScriptEngine.h"
#include "host/HostFrame.h"
#include "platform/win32/Path.h"

#include "support/AskerBuffer.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace {

using host::ParamAnswer;
using host::ParamQuestion;
using testsupport::AskerBuffer;

// The two forms an answer can be asked in: as an int written through out, or as text copied into a
// buffer of ZELKP_PARAM_STRING_SIZE bytes.
constexpr int kInt = ZELKP_PARAM_INT;
constexpr int kText = ZELKP_PARAM_STRING;

// The plug-in started in the sample installation with the host's frame as its window, the sample project
// opened. The host answers nothing unless a test gives it answers.
class DocumentParamTest : public testsupport::PluginModuleTest {
protected:
    // The order matters: the frame must exist before its address goes into the start info, the
    // plug-in object exists only after the start, and the project is opened before the document's
    // data is looked up.
    void SetUp() override {
        PluginModuleTest::SetUp();
        ASSERT_TRUE(frame.Create());
        ZELKP_START_INFO startInfo{&frame, ZELKP_LANG_BUILTIN, root.c_str(), config.c_str()};
        ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", "CV-SoC-DevKit"};
        ::testing::internal::CaptureStdout();
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, description.c_str()), 0);
        // The casts turn base pointers into the concrete types whose records the tests change. A
        // null result means that another kind of plug-in or document was started, and the asserts
        // end the set-up there.
        plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
        ASSERT_NE(plugin, nullptr);
        plugin->OpenProject(project.c_str());
        ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(boxes.boxes.empty());
        document = dynamic_cast<CCycloneVDocument*>(plugin->m_document);
        ASSERT_NE(document, nullptr);
        configs = dynamic_cast<CCycloneVConfigs*>(document->m_configs);
        settings = dynamic_cast<CCycloneVSettings*>(document->m_settings);
        ASSERT_NE(configs, nullptr);
        ASSERT_NE(settings, nullptr);
        // Drops the messages sent during the start and the opening of the project, so that a test
        // counts only those caused by its own questions.
        frame.ClearRecords();
    }
    // The plug-in was started with the frame as its window, so it is finished while that window
    // still exists.
    void TearDown() override {
        ZELKpFinishPlugin();
        frame.DestroyWindow();
        PluginModuleTest::TearDown();
    }

    // Origins are compared as bare addresses. A base class part can lie at another address than
    // the whole object, so the pointer is converted to CZELKpApp first and to void afterwards;
    // casting plugin directly could give an address that matches no origin.
    const void* Self() const { return static_cast<const void*>(static_cast<CZELKpApp*>(plugin)); }

    // Asks with mode 0 and no origin, as a first asker would. The value is passed by reference and
    // keeps its old content when nothing is written, which is why tests give it a telling start
    // value.
    int AskInt(const char* name, int index, int& value, int type = kInt) {
        return document->GetParam(name, type, index, 0, &value, nullptr);
    }
    int AskText(const char* name, int index, AskerBuffer& buffer, int type = kText) {
        return document->GetParam(name, type, index, 0, buffer.data(), nullptr);
    }
    // Filters by the kind of plug-in addressed, so a test can state that nothing went to the
    // kernel plug-in although the network plug-in was asked.
    std::vector<ParamQuestion> QuestionsTo(WPARAM kind) const {
        std::vector<ParamQuestion> found;
        for (const ParamQuestion& question : frame.paramQuestions) {
            if (question.kind == kind) {
                found.push_back(question);
            }
        }
        return found;
    }

    // Static, because the member initialisers below call it while the fixture is still being
    // constructed.
    static std::string Sample(const std::string& relative) {
        return platform::ToWindowsPath(std::string(KS7_SAMPLE_TREE) + "/" + relative);
    }

    // Held as members, so the bare character pointers taken from them in SetUp stay valid for the
    // whole test.
    const std::string root = Sample("root");
    const std::string config = Sample("cfg");
    const std::string description = Sample("root/plugins/Ks7FerCpuCycloneV.xml");
    const std::string project = Sample("projects/DualCore.7cf");
    testsupport::MessageBoxRecorder boxes;
    host::HostFrame frame;
    // These four point into objects that the plug-in and its document hold, and the fixture frees
    // none of them. configs is valid only until the document releases or remakes its data; after
    // that the data has to be reached through m_configs again.
    CKs7FerCpuBase* plugin = nullptr;
    CCycloneVDocument* document = nullptr;
    CCycloneVConfigs* configs = nullptr;
    CCycloneVSettings* settings = nullptr;
};

// ---- Every key of every layer -----------------------------------------------------------------------------

enum class Outcome { Answered, Forwarded };

// The type held in expected must fit form, since std::get throws on a mismatch. For a forwarded
// case expected is not read, and its 0 or empty text is only a filler.
struct KeyCase {
    const char* key;
    int index;
    int form;                                // the form the key is asked in
    std::variant<int, const char*> expected; // the answer when answered
    Outcome outcome;
};

// One-letter names keep the table's rows short: answered by a layer, or forwarded to the kernel
// plug-in.
constexpr Outcome A = Outcome::Answered;
constexpr Outcome F = Outcome::Forwarded;

// The sample project DualCore.7cf, for chip 5CSEBA5 of the sample markup (two cores, two UART channels, one
// Ethernet controller, no VLAN), asked in each key's own form. Values the project does not set come from
// the markup; an Ethernet controller that the project does not hold answers a reset record's values.
const KeyCase kKeyCases[] = {
    // The cores: ranges from the markup, the low-power mode from the project.
    {"CFG_INTNOMIN", 0, kInt, 0, A},
    {"CFG_INTNOMAX", 0, kInt, 255, A},
    {"CFG_INTNOINC", 1, kInt, 1, A},
    {"CFG_IMASK_MIN", 0, kInt, 1, A},
    {"CFG_IMASK_MAX", 1, kInt, 31, A},
    {"CFG_IMASK_INC", 0, kInt, 1, A},
    {"CFG_LOWPOWER_SLEEP", 0, kInt, 0, A},
    {"CFG_LOWPOWER_SLEEP", 1, kInt, 1, A},
    {"CFG_INTNOMIN", 2, kInt, 0, F},
    {"CFG_INTNOMAX", -1, kInt, 0, F},
    {"CFG_LOWPOWER_SLEEP", 1 << 16, kInt, 0, F},
    {"CFG_CPUID", 0, kInt, 72100, A},
    {"CFG_CPUID", 5, kInt, 72100, A},
    {"CFG_CPU_TARGET", 0, kText, "CV-SoC-DevKit", A},
    {"CFG_CPU_CORE_COUNT", 0, kInt, 2, A},
    {"CFG_CPU_COREID", 1, kInt, 1, A},
    {"CFG_CPU_COREID", 2, kInt, 0, F},
    {"CFG_CPU_CORE", 0, kText, "CPU0", A},
    {"CFG_CPU_CORE", 1, kText, "CPU1", A},
    {"CFG_CPU_CORE", -1, kText, "", F},
    {"CFG_CPU_CORE_DIR", 0, kText, "", A},
    {"CFG_CPU_CORE_DIR", 7, kText, "", A},
    {"CFG_CPU_CORE_NAME", 0, kText, "Cortex-A9", A},
    // The interrupt controller: 6 priority bits.
    {"CFG_INTC_INIT", 0, kText, "gic_initialize", A},
    {"CFG_INTC_PBIT", 0, kInt, 6, A},
    {"CFG_INTC_PM", 0, kInt, 252, A},
    {"CFG_INTC_PS", 0, kInt, 4, A},
    {"CFG_INTC_PMIN", 0, kInt, 4, A},
    {"CFG_INTC_PMAX", 3, kInt, 252, A},
    // The private timer.
    {"CFG_TIM_USE", 0, kInt, 1, A},
    {"CFG_TIM_IPL", 0, kInt, 20, A},
    {"CFG_TIM_INIT", 0, kText, "ptim_initialize", A},
    {"CFG_TIM_CLK", 0, kInt, 250000000, A},
    // The UART channels.
    {"CFG_PERIPH_UART", 0, kInt, 2, A},
    {"CFG_UART_COUNT", 3, kInt, 2, A},
    {"CFG_PERIPH_UART_USE", 0, kInt, 1, A},
    {"CFG_UART_USE", 1, kInt, 1, A},
    {"CFG_PERIPH_UARTID", 0, kText, "DID_CONSOLE", A},
    {"CFG_UARTID", 1, kText, "DID_UART1", A},
    {"CFG_UART_INIT", 0, kText, "uart_initialize", A},
    {"CFG_UART_REG", 0, kText, "0xFFC02000", A},
    {"CFG_UART_REG", 1, kText, "0xFFC03000", A},
    {"CFG_UART_IPL", 0, kInt, 12, A},
    {"CFG_UART_TXBUFSZ", 0, kInt, 2048, A},
    {"CFG_UART_RXBUFSZ", 0, kInt, 4096, A},
    {"CFG_UART_XOFF", 0, kInt, 3072, A},
    {"CFG_UART_XON", 0, kInt, 512, A},
    {"CFG_UART_RTRG", 0, kInt, 8, A},
    {"CFG_UART_TTRG", 0, kInt, 4, A},
    {"CFG_UART_FIFO", 0, kInt, 1, A},
    {"CFG_UART_CLK", 0, kInt, 100000000, A},
    {"CFG_UART_IPL", 1, kInt, 16, A},
    {"CFG_UART_FIFO", 1, kInt, 0, A},
    {"CFG_UART_CLK", 1, kInt, 705032704, A}, // 5000000000 in the project: its low 32 bits
    {"CFG_UART_IPL", 2, kInt, 0, F},
    {"CFG_UARTID", -1, kText, "", F},
    {"CFG_UART_REG", 2, kText, "", F},
    // The Ethernet controller.
    {"CFG_PERIPH_ETHER", 0, kInt, 1, A},
    {"CFG_PERIPH_ETHER_USE", 0, kInt, 1, A},
    {"CFG_PERIPH_ETHER_USE", 1, kInt, 0, A},
    {"CFG_PERIPH_ETHER_JUMBOFRAME", 0, kInt, 1, A},
    {"CFG_PERIPH_ETHER_JUMBOFRAME", 1, kInt, 0, A},
    {"CFG_PERIPH_ETHER_NAME", 0, kText, "Ethernet0", A},
    {"CFG_PERIPH_ETHER_NAME", 5, kText, "", A},
    {"CFG_PERIPH_ETHER_OPS_COUNT", 0, kInt, 5, A},
    {"CFG_PERIPH_ETHER_OPS_COUNT", 9, kInt, 0, A},
    {"CFG_PERIPH_ETHER_OPS_FUNC", 0, kText, "gmac_open", A},
    {"CFG_PERIPH_ETHER_OPS_FUNC", 4, kText, "gmac_control", A},
    {"CFG_PERIPH_ETHER_OPS_FUNC", (1 << 16) | 2, kText, "gmac_send", A},
    {"CFG_PERIPH_ETHER_OPS_FUNC", 5, kText, "", F},
    {"CFG_PERIPH_ETHER_OPS_FUNC", -1, kText, "", F},
    {"CFG_PERIPH_ETHER_VLAN", 0, kInt, 0, A},
    {"CFG_ETHER_INTLVL", 0, kInt, 144, A},
    {"CFG_ETHER_INTLVL", 1, kInt, 160, A},
    {"CFG_ETHER_PHYID", 0, kInt, 3, A},
    {"CFG_ETHER_PHYID", 9, kInt, 1, A},
    {"CFG_ETHER_PHYID", -1, kInt, 1, A},
    {"CFG_ETHER_PHYMODE", 0, kInt, 2, A},
    {"CFG_ETHER_PHYTYPE", 0, kInt, 1, A},
    {"CFG_ETHER_FILTERMODE", 0, kInt, 1, A},
    {"CFG_ETHER_CSUM_MODE", 0, kInt, 3, A},
    {"CFG_ETHER_MDCCLK", 0, kInt, 2, A},
    {"CFG_ETHER_TXBUFFERCNT", 0, kInt, 16, A},
    {"CFG_ETHER_RXBUFFERCNT", 0, kInt, 32, A},
    {"CFG_PERIPH_ETHER_RXBUFFER", 0, kInt, 32, A},
    {"CFG_ETHER_BUFFERSIZE", 0, kInt, 1536, A},
    {"CFG_ETHER_CTLTASKPRI", 0, kInt, 4, A},
    {"CFG_ETHER_SNDTASKPRI", 0, kInt, 5, A},
    {"CFG_ETHER_RCVTASKPRI", 0, kInt, 6, A},
    {"CFG_ETHER_CTLTASKSTK", 0, kInt, 1024, A},
    {"CFG_ETHER_SNDTASKSTK", 0, kInt, 2048, A},
    {"CFG_ETHER_RCVTASKSTK", 0, kInt, 4096, A},
    {"CFG_PERIPH_ETHER_NET_HW_OS", 0, kInt, 0, A},
    // Commands: the asker's int holds -7 before the question.
    {"CFG_PERIPH_NETBUF_SIZE", 0, kInt, 32, A},   // ((-7 + 7) & ~3) + 32
    {"CFG_PERIPH_ETHER_SET_USE", 0, kInt, -7, A}, // out is a flag and stays; controller 0 stays in use
    // Questions to the network plug-in, which answers nothing here.
    {"CFG_PERIPH_WIRL5_IF_COUNT", 0, kInt, 0, A},
    {"CFG_PERIPH_WIRL5_IFDEV", 0, kText, "", A},
    {"CFG_PERIPH_ETHER_SNMP_USE", 0, kInt, 0, A},
    // No layer knows these: the kernel plug-in is asked.
    {"CFG_TSK_COUNT", 0, kInt, 0, F},
    {"CFG_TICK_TIME", 0, kInt, 0, F},
    {"cfg_cpuid", 0, kInt, 0, F},
    {"CFG_CPUID ", 0, kInt, 0, F},
    {"CFG_UART", 0, kInt, 0, F},
    {"CFG_ETHER_INTILVL", 0, kInt, 0, F}, // the project file's name, not the question's
};

// A question goes to the rows of its key in the order the layers give them, and each layer gives its
// tables in an order of its own; that order decides nothing as long as no key stands in two tables.
TEST(DocumentParamLayers, NoKeyStandsInTwoTablesOfTheLayers) {
    // The set keeps views, not copies, so the key strings must live on in the tables while the set
    // is in use.
    std::set<std::string_view> keys;
    for (const auto layer : {CCortexARDocument::ParamEntries(), CA9Document::ParamEntries(),
                             CCycloneVDocument::ParamEntries()}) {
        for (const auto& entry : layer) {
            // insert reports false in second when the key is already there, so a key given by two
            // layers, or twice by one, fails here and is named.
            EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
        }
    }
    // Without a lower bound, tables that came back empty would pass the loop without a single
    // check.
    EXPECT_GT(keys.size(), 60u);
}

TEST_F(DocumentParamTest, EveryKeyOfEveryLayerOnTheSampleProject) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(std::string(c.key) + "[" + std::to_string(c.index) + "]");
        // The records are cleared for each key, so the single forwarded question expected below
        // can come only from this key.
        frame.ClearRecords();
        int result = 0;
        AskerBuffer buffer;
        // The start value has two uses. It shows whether an int was written at all, and it is the
        // input of the two command keys, one of which computes 32 from it while the other leaves
        // it alone.
        int value = -7;
        if (c.form == kInt) {
            result = AskInt(c.key, c.index, value);
        } else {
            result = AskText(c.key, c.index, buffer);
        }
        // Looks only at questions to the kernel plug-in. The network keys count as answered
        // although they do send a question, because that one goes to the network plug-in.
        const std::vector<ParamQuestion> forwarded = QuestionsTo(ZELKP_KIND_KERNEL);
        if (c.outcome == Outcome::Answered) {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(forwarded.empty());
            // The key is answered in the form it was asked in, so only the matching half of the
            // expected value is compared. For text the guards around the buffer also show that the
            // copy stayed within its bounds.
            if (c.form == kInt) {
                EXPECT_EQ(value, std::get<int>(c.expected));
            } else {
                EXPECT_STREQ(buffer.data(), std::get<const char*>(c.expected));
                EXPECT_TRUE(buffer.GuardsIntact());
            }
            continue;
        }
        // Passed on as asked, with mode 0 and this plug-in as its origin; nobody answered.
        EXPECT_EQ(result, 0);
        ASSERT_EQ(forwarded.size(), 1u);
        EXPECT_EQ(forwarded[0].name, c.key);
        EXPECT_EQ(forwarded[0].type, c.form);
        EXPECT_EQ(forwarded[0].index, c.index);
        EXPECT_EQ(forwarded[0].mode, 0);
        EXPECT_EQ(forwarded[0].origin, Self());
        EXPECT_FALSE(forwarded[0].answered);
        // A forwarded question that nobody answers must leave the asker's memory as it was, in
        // whichever form it was asked; the variable of the other form is untouched in any case.
        EXPECT_EQ(value, -7);
        EXPECT_TRUE(buffer.Untouched());
    }
}

// ---- The question keys of the record tables ---------------------------------------------------------------

// Records whose every member holds a value of its own: each question key of the UART and Ethernet tables
// answers its own member, of the record that the index names, and every such key is one of the cases.
TEST_F(DocumentParamTest, EveryQuestionKeyOfTheRecordTablesAnswersItsMember) {
    // The records are reached by a fixed index below, so the counts are required first: two UART
    // channels and the one Ethernet controller the project holds.
    ASSERT_EQ(configs->uarts.size(), 2u);
    ASSERT_EQ(configs->ethers.size(), 1u);
    // The second channel is used, not the first, so an answer that ignored the index would show
    // the values of channel 0.
    CUart& uart = configs->uarts[1];
    uart.use = true;
    uart.id = "DID_ASKED";
    // No question key leads to this member. Its text appears in no expected answer, so a key wired
    // to name instead of id would be noticed.
    uart.name = "never asked";
    uart.interruptLevel = 31;
    uart.txBufferSize = 32;
    uart.rxBufferSize = 33;
    uart.xoffLevel = 34;
    uart.xonLevel = 35;
    uart.fifo = false;
    uart.rxTrigger = 36;
    uart.txTrigger = 37;
    uart.clock = 0x100000026u; // its low 32 bits: 38
    CEther& ether = configs->ethers[0];
    ether.use = true;
    ether.jumboFrame = false;
    ether.name = "asked name";
    ether.interruptLevel = 51;
    // A negative value shows that the sign survives the way to the asker's int.
    ether.phyId = -52;
    ether.phyType = 53;
    ether.phyMode = 54;
    ether.filterMode = 55;
    ether.checksumMode = 56;
    ether.mdcClock = 57;
    ether.txBufferCount = 58;
    ether.rxBufferCount = 59;
    ether.bufferSize = 60;
    ether.ctlTaskPriority = 61;
    ether.sndTaskPriority = 62;
    ether.rcvTaskPriority = 63;
    ether.ctlTaskStack = 64;
    ether.sndTaskStack = 65;
    ether.rcvTaskStack = 66;
    // Some members have two keys, such as CFG_PERIPH_UART_USE and CFG_UART_USE, or
    // CFG_ETHER_RXBUFFERCNT and CFG_PERIPH_ETHER_RXBUFFER, which both answer 59. Apart from such
    // pairs and the flags the values differ, so a key bound to the wrong member gives a wrong
    // number.
    const struct {
        const char* key;
        int index;
        std::variant<int, const char*> expected;
    } cases[] = {
        {"CFG_PERIPH_UART_USE", 1, 1},
        {"CFG_UART_USE", 1, 1},
        {"CFG_PERIPH_UARTID", 1, "DID_ASKED"},
        {"CFG_UARTID", 1, "DID_ASKED"},
        {"CFG_UART_IPL", 1, 31},
        {"CFG_UART_TXBUFSZ", 1, 32},
        {"CFG_UART_RXBUFSZ", 1, 33},
        {"CFG_UART_XOFF", 1, 34},
        {"CFG_UART_XON", 1, 35},
        {"CFG_UART_FIFO", 1, 0},
        {"CFG_UART_RTRG", 1, 36},
        {"CFG_UART_TTRG", 1, 37},
        {"CFG_UART_CLK", 1, 38},
        {"CFG_PERIPH_ETHER_USE", 0, 1},
        {"CFG_PERIPH_ETHER_JUMBOFRAME", 0, 0},
        {"CFG_PERIPH_ETHER_NAME", 0, "asked name"},
        {"CFG_ETHER_INTLVL", 0, 51},
        {"CFG_ETHER_PHYID", 0, -52},
        {"CFG_ETHER_PHYTYPE", 0, 53},
        {"CFG_ETHER_PHYMODE", 0, 54},
        {"CFG_ETHER_FILTERMODE", 0, 55},
        {"CFG_ETHER_CSUM_MODE", 0, 56},
        {"CFG_ETHER_MDCCLK", 0, 57},
        {"CFG_ETHER_TXBUFFERCNT", 0, 58},
        {"CFG_ETHER_RXBUFFERCNT", 0, 59},
        {"CFG_PERIPH_ETHER_RXBUFFER", 0, 59},
        {"CFG_ETHER_BUFFERSIZE", 0, 60},
        {"CFG_ETHER_CTLTASKPRI", 0, 61},
        {"CFG_ETHER_SNDTASKPRI", 0, 62},
        {"CFG_ETHER_RCVTASKPRI", 0, 63},
        {"CFG_ETHER_CTLTASKSTK", 0, 64},
        {"CFG_ETHER_SNDTASKSTK", 0, 65},
        {"CFG_ETHER_RCVTASKSTK", 0, 66},
    };
    // Collects the keys that have a case, for the comparison with the tables at the end.
    std::set<std::string> cased;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        cased.insert(c.key);
        if (const int* number = std::get_if<int>(&c.expected)) {
            int value = -7;
            EXPECT_EQ(AskInt(c.key, c.index, value), 1);
            EXPECT_EQ(value, *number);
        } else {
            AskerBuffer buffer;
            EXPECT_EQ(AskText(c.key, c.index, buffer), 1);
            EXPECT_STREQ(buffer.data(), std::get<const char*>(c.expected));
        }
    }
    // Gathers the keys that the field tables themselves declare, so that the list of cases above
    // cannot fall behind them unnoticed.
    std::set<std::string> tableKeys;
    // The tables are tuples whose fields have different types, so no ordinary loop can run over
    // them. std::apply hands all fields over as one parameter pack, and the fold over the comma
    // operator calls the inner lambda for each in turn.
    auto collect = [&](const auto&... field) {
        auto one = [&](const auto& f) {
            // A field can be asked by its project file key as well as by separate question names;
            // byFileKey says whether the file key counts.
            if (f.questions.byFileKey) {
                tableKeys.insert(f.key);
            }
            for (const char* name : f.questions.names) {
                // Unused places in the array of names hold null and are skipped, since a
                // std::string must not be made from a null pointer.
                if (name != nullptr) {
                    tableKeys.insert(name);
                }
            }
        };
        (one(field), ...);
    };
    std::apply(collect, PeripheralFields::kUart);
    std::apply(collect, PeripheralFields::kEther);
    // Comparing whole sets works in both directions: a key added to a table without a case fails,
    // and so does a case whose key the tables no longer declare.
    EXPECT_EQ(tableKeys, cased);
}

// ---- Forwarding and its refusal ---------------------------------------------------------------------------

TEST_F(DocumentParamTest, AnUnknownKeyGetsTheKernelPluginsAnswer) {
    // An answer with no index fits a question with any index: this one serves index 3 below and
    // later index 0. The flag after the index chooses between the number and the text that follow
    // it.
    frame.answers.Add(ParamAnswer{ZELKP_KIND_KERNEL, "CFG_TSK_COUNT", std::nullopt, false, 12, ""});
    frame.answers.Add(ParamAnswer{ZELKP_KIND_KERNEL, "CFG_KERNEL_NAME", std::nullopt, true, 0, "Ks7 Ferro"});
    int count = 0;
    // Mode 9 is given on purpose, so that the 0 recorded further down shows the mode being
    // replaced and not merely copied.
    EXPECT_EQ(document->GetParam("CFG_TSK_COUNT", kInt, 3, 9, &count, nullptr), 1);
    EXPECT_EQ(count, 12);
    AskerBuffer name;
    EXPECT_EQ(AskText("CFG_KERNEL_NAME", 0, name), 1);
    EXPECT_STREQ(name.data(), "Ks7 Ferro");

    ASSERT_EQ(frame.paramQuestions.size(), 2u);
    const ParamQuestion& first = frame.paramQuestions[0];
    EXPECT_EQ(first.kind, static_cast<WPARAM>(ZELKP_KIND_KERNEL));
    EXPECT_EQ(first.name, "CFG_TSK_COUNT");
    EXPECT_EQ(first.index, 3);
    EXPECT_EQ(first.mode, 0); // whatever mode the question had
    EXPECT_EQ(first.origin, Self());
    EXPECT_TRUE(first.answered);
    EXPECT_EQ(frame.paramQuestions[1].type, kText);

    // A question that another plug-in passed on is passed on again, now from this plug-in.
    int other = 0;
    // Only the address counts. Any address other than Self() stands for a different plug-in.
    static const int anotherPlugin = 0;
    EXPECT_EQ(document->GetParam("CFG_TSK_COUNT", kInt, 0, 0, &other, &anotherPlugin), 1);
    // The origin must be replaced at each hop. If the other plug-in's address stayed in it, this
    // plug-in could not recognise the question as its own when it came back.
    EXPECT_EQ(frame.paramQuestions.back().origin, Self());
}

// Without this refusal two plug-ins that do not know a key could hand the question to each other
// without end. The check comes before the lookup, because even CFG_CPUID, which this plug-in can
// answer, gets 0.
TEST_F(DocumentParamTest, AQuestionThisPluginPassedOnIsAnswered0WhenItComesBack) {
    const bool ether0Used = configs->ethers[0].use;
    for (const char* key :
         {"CFG_CPUID", "CFG_TSK_COUNT", "CFG_PERIPH_ETHER_SET_USE", "CFG_PERIPH_NETBUF_SIZE"}) {
        SCOPED_TRACE(key);
        // The net buffer command would turn 1500 into 1536, so an unchanged value shows that the
        // command did not run either.
        int value = 1500;
        EXPECT_EQ(document->GetParam(key, kInt, 0, 0, &value, Self()), 0);
        EXPECT_EQ(value, 1500);
    }
    EXPECT_TRUE(frame.messages.empty());
    EXPECT_EQ(configs->ethers[0].use, ether0Used); // SET_USE did nothing

    // Any other origin is answered.
    static const int anotherPlugin = 0;
    int id = 0;
    EXPECT_EQ(document->GetParam("CFG_CPUID", kInt, 0, 0, &id, &anotherPlugin), 1);
    EXPECT_EQ(id, 72100);

    // The peripheral question follows the same rule for both kinds of name: CFG_PERIPH, which is
    // otherwise answered here, and another name, which is otherwise passed on.
    ZELKP_PERIPH_QUERY query{"CFG_PERIPH", kInt, 0, ZELKP_PERIPH_COUNT, &id, Self(), "uart"};
    EXPECT_EQ(document->QueryPeripheral(&query), 0);
    query.name = "CFG_PERIPH_OTHER";
    EXPECT_EQ(document->QueryPeripheral(&query), 0);
    EXPECT_TRUE(frame.messages.empty());
}

// ---- Commands --------------------------------------------------------------------------------------------

TEST_F(DocumentParamTest, SetUseSwitchesTheControllerInTheUpperHalfOfTheIndex) {
    // A second controller beside the project's one, switched off.
    CEther second;
    // Reset gives the record its default values, under which the controller is not in use; the
    // EXPECT_TRUE on ethers[1] below would prove nothing if it already were.
    second.Reset();
    second.name = "Ethernet1";
    configs->ethers.push_back(second);
    ASSERT_TRUE(configs->ethers[0].use);

    int flag = 0;
    // The index carries the controller in its upper 16 bits: (1 << 16) | 0 is 0x10000 and names
    // controller 1. The flag holds 0 and still switches the controller on, because only whether
    // out is null decides.
    EXPECT_EQ(document->GetParam("CFG_PERIPH_ETHER_SET_USE", kInt, (1 << 16) | 0, 0, &flag, nullptr), 1);
    EXPECT_TRUE(configs->ethers[1].use); // out is not null, whatever it holds
    EXPECT_TRUE(configs->ethers[0].use); // the lower half does not name a controller
    EXPECT_EQ(flag, 0);                  // and out is never written

    // 0x5 has an upper half of 0, so controller 0 is meant and the 5 is ignored. The text form
    // makes no difference to this command.
    EXPECT_EQ(document->GetParam("CFG_PERIPH_ETHER_SET_USE", kText, 0x5, 0, nullptr, nullptr), 1);
    EXPECT_FALSE(configs->ethers[0].use); // a null out switches controller 0 off
    EXPECT_TRUE(configs->ethers[1].use);
    int use = -1;
    EXPECT_EQ(AskInt("CFG_PERIPH_ETHER_USE", 0, use), 1);
    EXPECT_EQ(use, 0);

    // A controller the project does not hold: answered, nothing changes, nothing is passed on.
    frame.ClearRecords();
    // 2 << 16 names controller 2, one past the two that exist, and the upper half of -1 names none
    // either. Both must be rejected before the list is accessed, and the return value stays 1 so
    // that the kernel plug-in is not bothered.
    EXPECT_EQ(document->GetParam("CFG_PERIPH_ETHER_SET_USE", kInt, 2 << 16, 0, &flag, nullptr), 1);
    EXPECT_EQ(document->GetParam("CFG_PERIPH_ETHER_SET_USE", kInt, -1, 0, &flag, nullptr), 1);
    EXPECT_TRUE(QuestionsTo(ZELKP_KIND_KERNEL).empty());
    EXPECT_FALSE(configs->ethers[0].use);
    EXPECT_TRUE(configs->ethers[1].use);

    // Without any controller it is answered all the same.
    configs->ethers.clear();
    EXPECT_EQ(document->GetParam("CFG_PERIPH_ETHER_SET_USE", kInt, 0, 0, &flag, nullptr), 1);
    EXPECT_TRUE(QuestionsTo(ZELKP_KIND_KERNEL).empty());
}

TEST_F(DocumentParamTest, NetBufSizeRewritesTheAskedSize) {
    // The answer is ((asked + 7) & ~3) + 32. For 1500: 1507 is cut to 1504, and adding 32 gives
    // 1536. For 5: 12 stays 12 and gives 44. INT_MAX wraps to 0x80000006, is cut to 0x80000004 and
    // ends as 0x80000024, so the sum has to wrap like an unsigned one. For -8: -1 is cut to -4 and
    // gives 28.
    const struct {
        int asked;
        int answered;
    } cases[] = {
        {1500, 1536},
        {1536, 1572},
        {0, 36},
        {1, 40},
        {4, 40},
        {5, 44},
        {INT_MAX, static_cast<int>(0x80000024u)},
        {-8, 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        // The asked size goes in through the same variable that receives the answer, so a copy is
        // passed and the table's own value stays for the messages.
        int size = c.asked;
        EXPECT_EQ(AskInt("CFG_PERIPH_NETBUF_SIZE", 0, size), 1);
        EXPECT_EQ(size, c.answered);
    }
    // Asked for text, the size stands in the buffer's first int and the answer comes back as text.
    AskerBuffer buffer;
    const int size = 1500;
    // memcpy puts the int into a character buffer without depending on the buffer's alignment or
    // breaking the aliasing rules.
    std::memcpy(buffer.data(), &size, sizeof size);
    EXPECT_EQ(AskText("CFG_PERIPH_NETBUF_SIZE", 0, buffer), 1);
    EXPECT_STREQ(buffer.data(), "1536");
    // Without out there is nothing to read: unanswered, and not passed on.
    EXPECT_EQ(document->GetParam("CFG_PERIPH_NETBUF_SIZE", kInt, 0, 0, nullptr, nullptr), 0);
    EXPECT_TRUE(frame.messages.empty());
}

// ---- The network plug-in's questions ----------------------------------------------------------------------

TEST_F(DocumentParamTest, NetworkQuestionsGoToTheNetworkPlugin) {
    // The network plug-in knows its keys without the PERIPH part: CFG_PERIPH_WIRL5_IF_COUNT is
    // sent on as CFG_WIRL5_IF_COUNT, and CFG_PERIPH_ETHER_SNMP_USE as CFG_WIRL5_SNMP_USE.
    frame.answers.Add(ParamAnswer{ZELKP_KIND_NETWORK, "CFG_WIRL5_IF_COUNT", std::nullopt, false, 3, ""});
    // This answer is tied to index 1, so the same question with index 0 stays without one.
    frame.answers.Add(ParamAnswer{ZELKP_KIND_NETWORK, "CFG_WIRL5_IFDEV", 1, true, 0, "gmac1"});
    frame.answers.Add(ParamAnswer{ZELKP_KIND_NETWORK, "CFG_WIRL5_SNMP_USE", std::nullopt, false, 1, ""});

    int count = -1;
    EXPECT_EQ(AskInt("CFG_PERIPH_WIRL5_IF_COUNT", 4, count), 1);
    EXPECT_EQ(count, 3);
    AskerBuffer count_text;
    // The form goes along with the question, as the table below shows with kText. A number that
    // comes back still reaches the asker as decimal text.
    EXPECT_EQ(AskText("CFG_PERIPH_WIRL5_IF_COUNT", 4, count_text), 1);
    EXPECT_STREQ(count_text.data(), "3");
    AskerBuffer device;
    EXPECT_EQ(AskText("CFG_PERIPH_WIRL5_IFDEV", 1, device), 1);
    EXPECT_STREQ(device.data(), "gmac1");
    AskerBuffer none;
    // When the network plug-in does not answer, the asker gets an empty text and the result is 1.
    // The key belongs to this document, so the question is not handed to the kernel plug-in as an
    // unknown key would be.
    EXPECT_EQ(AskText("CFG_PERIPH_WIRL5_IFDEV", 0, none), 1);
    EXPECT_STREQ(none.data(), "");
    int snmp = -1;
    EXPECT_EQ(AskInt("CFG_PERIPH_ETHER_SNMP_USE", 0, snmp), 1);
    EXPECT_EQ(snmp, 1);
    // Sends a question of its own, which is the sixth and last of those recorded.
    EXPECT_TRUE(IsSnmpUsed());

    ASSERT_EQ(frame.paramQuestions.size(), 6u);
    // The two SNMP questions carry no origin, whether they come from the document's key or from
    // IsSnmpUsed, and index and mode are 0. The other four carry this plug-in as origin and keep
    // the index that was asked.
    const struct {
        const char* name;
        int type;
        int index;
        bool fromThisPlugin;
    } expected[] = {
        {"CFG_WIRL5_IF_COUNT", kInt, 4, true},  {"CFG_WIRL5_IF_COUNT", kText, 4, true},
        {"CFG_WIRL5_IFDEV", kText, 1, true},    {"CFG_WIRL5_IFDEV", kText, 0, true},
        {"CFG_WIRL5_SNMP_USE", kInt, 0, false}, {"CFG_WIRL5_SNMP_USE", kInt, 0, false},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const ParamQuestion& question = frame.paramQuestions[i];
        EXPECT_EQ(question.kind, static_cast<WPARAM>(ZELKP_KIND_NETWORK));
        EXPECT_EQ(question.name, expected[i].name);
        EXPECT_EQ(question.type, expected[i].type);
        EXPECT_EQ(question.index, expected[i].index);
        EXPECT_EQ(question.mode, 0);
        EXPECT_EQ(question.origin, expected[i].fromThisPlugin ? Self() : nullptr);
    }
}

TEST_F(DocumentParamTest, SnmpIsUsedOnlyWhenTheNetworkPluginAnswers1) {
    EXPECT_FALSE(IsSnmpUsed()); // no answer
    // Only an exact 1 counts: 2 and -1 are non-zero and still mean unused. The 1 comes last, after
    // three refusals, so a result kept from an earlier call would show.
    for (long long answer : {0LL, 2LL, -1LL, 1LL}) {
        // The earlier answer has to go first, since otherwise two prepared answers would fit the
        // same question.
        frame.answers.Clear();
        frame.answers.Add(
            ParamAnswer{ZELKP_KIND_NETWORK, "CFG_WIRL5_SNMP_USE", std::nullopt, false, answer, ""});
        EXPECT_EQ(IsSnmpUsed(), answer == 1) << answer;
    }
}

TEST_F(DocumentParamTest, AnInterfaceDeviceTextIsReadOnlyWithinTheBuffer) {
    // A network plug-in that fills the whole buffer and leaves no terminating zero.
    frame.onMessage = [](UINT message, WPARAM kind, LPARAM lParam) {
        auto* query = reinterpret_cast<ZELKP_PARAM_QUERY*>(lParam);
        if (message == ZELKP_MSG_QUERY_PARAM && kind == ZELKP_KIND_NETWORK) {
            std::memset(query->out, 'd', ZELKP_PARAM_STRING_SIZE);
        }
    };
    AskerBuffer device;
    EXPECT_EQ(AskText("CFG_PERIPH_WIRL5_IFDEV", 0, device), 1);
    // The reader has to set its own limit, because the filled buffer contains no zero to stop at.
    // 254 characters are taken over, the same limit that applies to the document's own texts.
    EXPECT_EQ(std::string(device.data()), std::string(254, 'd'));
    EXPECT_TRUE(device.GuardsIntact());
    // Asked for an int, the text has nowhere to go.
    int value = 5;
    // The result is 1 because the key is known, but a text cannot be put into an int, so the 5
    // remains.
    EXPECT_EQ(AskInt("CFG_PERIPH_WIRL5_IFDEV", 0, value), 1);
    EXPECT_EQ(value, 5);
}

// ---- The peripheral question ------------------------------------------------------------------------------

TEST_F(DocumentParamTest, PeripheralQuestionsAnswerTheChipsCounts) {
    // The two modes treat the name differently. Counting compares it exactly, so "UART" is an
    // unknown name and gives 0, as "can" does, though the question still counts as answered. The
    // in-use mode accepts "ether" in any mixture of cases, refuses "uart", and gives its answer in
    // the return value without writing to out. Modes other than these two return 0.
    const struct {
        const char* peripheral;
        int mode;
        int result;
        int count; // -1: out untouched
    } cases[] = {
        {"uart", ZELKP_PERIPH_COUNT, 1, 2},
        {"ether", ZELKP_PERIPH_COUNT, 1, 1},
        {"vlan", ZELKP_PERIPH_COUNT, 1, 0},
        {"pin", ZELKP_PERIPH_COUNT, 1, 67},
        {"UART", ZELKP_PERIPH_COUNT, 1, 0},
        {"can", ZELKP_PERIPH_COUNT, 1, 0},
        {"ETHER", ZELKP_PERIPH_IN_USE, 1, -1},
        {"Ether", ZELKP_PERIPH_IN_USE, 1, -1},
        {"ether", ZELKP_PERIPH_IN_USE, 1, -1},
        {"uart", ZELKP_PERIPH_IN_USE, 0, -1},
        {"ether", 2, 0, -1},
        {"ether", -1, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.peripheral) + " mode " + std::to_string(c.mode));
        // -1 cannot be a count, so it marks the cases in which out was left alone.
        int count = -1;
        ZELKP_PERIPH_QUERY query{"CFG_PERIPH", kInt, 0, c.mode, &count, nullptr, c.peripheral};
        EXPECT_EQ(document->QueryPeripheral(&query), c.result);
        EXPECT_EQ(count, c.count);
    }
    // Without a name or out nothing is read or written.
    ZELKP_PERIPH_QUERY noName{"CFG_PERIPH", kInt, 0, ZELKP_PERIPH_COUNT, nullptr, nullptr, nullptr};
    // The first question lacks both the name and out. The second has a name but still no place for
    // the count, and the third is a null record.
    EXPECT_EQ(document->QueryPeripheral(&noName), 0);
    noName.peripheral = "uart";
    EXPECT_EQ(document->QueryPeripheral(&noName), 0);
    EXPECT_EQ(document->QueryPeripheral(nullptr), 0);
    EXPECT_TRUE(frame.messages.empty());

    // A chip without Ethernet controllers.
    plugin->m_chip = "5CSEBA2";
    document->Clear();
    ASSERT_TRUE(document->LoadMarkup(Sample("cfg/Ferro/CycloneV/CycloneV.quarn").c_str()));
    // The in-use mode needs no out, so the 0 below comes from the chip having no Ethernet
    // controller and not from the missing pointer.
    ZELKP_PERIPH_QUERY inUse{"CFG_PERIPH", kInt, 0, ZELKP_PERIPH_IN_USE, nullptr, nullptr, "ether"};
    EXPECT_EQ(document->QueryPeripheral(&inUse), 0);
    int uarts = -1;
    ZELKP_PERIPH_QUERY count{"CFG_PERIPH", kInt, 0, ZELKP_PERIPH_COUNT, &uarts, nullptr, "uart"};
    EXPECT_EQ(document->QueryPeripheral(&count), 1);
    EXPECT_EQ(uarts, 1);
}

TEST_F(DocumentParamTest, OtherPeripheralQuestionsGoToTheKernelPlugin) {
    // 7 is an arbitrary result. It shows that the kernel plug-in's return value is handed through
    // as it is and not reduced to 0 or 1.
    frame.answers.Add(
        host::PeripheralAnswer{ZELKP_KIND_KERNEL, "timer", ZELKP_PERIPH_IN_USE, 7, std::nullopt});
    int out = -1;
    // The index 0x10002 uses both halves, so the check below would show if one of them were cut
    // off on the way.
    ZELKP_PERIPH_QUERY query{
        "CFG_PERIPH_KERNEL", kText, 0x10002, ZELKP_PERIPH_IN_USE, &out, nullptr, "timer"};
    EXPECT_EQ(document->QueryPeripheral(&query), 7);
    ASSERT_EQ(frame.peripheralQuestions.size(), 1u);
    const host::PeripheralQuestion& sent = frame.peripheralQuestions[0];
    EXPECT_EQ(sent.kind, static_cast<WPARAM>(ZELKP_KIND_KERNEL));
    EXPECT_EQ(sent.name, "CFG_PERIPH_KERNEL");
    EXPECT_EQ(sent.type, kText);
    EXPECT_EQ(sent.index, 0x10002);
    EXPECT_EQ(sent.mode, ZELKP_PERIPH_IN_USE); // kept, unlike a parameter question's
    EXPECT_EQ(sent.peripheral, "timer");
    EXPECT_EQ(sent.origin, Self());
    EXPECT_EQ(query.origin, nullptr); // the asker's record stays as it was
}

// ---- Forms of the answers ---------------------------------------------------------------------------------

TEST_F(DocumentParamTest, AnIntKeyAskedForTextGetsItsDecimalText) {
    AskerBuffer id;
    EXPECT_EQ(AskText("CFG_CPUID", 0, id), 1);
    EXPECT_STREQ(id.data(), "72100");
    EXPECT_TRUE(id.GuardsIntact());
    // The script functions reach the same document without a buffer from the caller, and must give
    // the same text as the direct question.
    EXPECT_STREQ(ZELKGetParamString("CFG_CPUID", 0), "72100");
    EXPECT_STREQ(ZELKGetParamString("CFG_TIM_CLK", 0), "250000000");
    EXPECT_STREQ(ZELKGetParamString("CFG_INTC_PM", 0), "252");
}

// The timer's level of a project file is read as an int: a negative one is answered as it stands, one
// beyond the int's range as the read default.
TEST_F(DocumentParamTest, TheTimerLevelOfAProjectFileIsAnsweredAsTheIntItIsRead) {
    // The project path is kept in Windows form for the plug-in and is turned back for the stream.
    // Binary mode keeps the line ends as they are, so the changed copies differ from the sample in
    // the level alone.
    std::ifstream sample(platform::ToNativePath(project), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(sample)), std::istreambuf_iterator<char>());
    const std::string level = "<CFG_TIM_IPL>20</CFG_TIM_IPL>";
    // The loop replaces this element at the position find returns. If it were missing, replace
    // would throw on npos, so the test stops here instead.
    ASSERT_NE(bytes.find(level), std::string::npos);
    // The two ends of the int range are accepted as they are. 2147483648 is one more than INT_MAX,
    // so the reading fails and the default 240 is used; the value is neither wrapped to a negative
    // number nor clamped.
    const struct {
        const char* text;
        int answer;
    } cases[] = {{"-1", -1},
                 {"-2147483648", INT_MIN},
                 {"2147483647", INT_MAX},
                 {"2147483648", 240},
                 {"4294967295", 240}};
    testsupport::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string changed = bytes;
        changed.replace(changed.find(level), level.size(),
                        std::string("<CFG_TIM_IPL>") + c.text + "</CFG_TIM_IPL>");
        // Each round opens a changed copy in the same plug-in, so the answer must come from the
        // project opened last.
        plugin->OpenProject(folder.Write("level.7cf", changed).c_str());
        int value = 0;
        EXPECT_EQ(AskInt("CFG_TIM_IPL", 0, value), 1);
        EXPECT_EQ(value, c.answer);
    }
}

// The text of an int key is the number its int answer stands for: the 32 bits read as unsigned where the
// record holds an unsigned or 64-bit value (the clocks' low 32 bits, the timer's level), else as an int.
TEST_F(DocumentParamTest, AnIntKeyAsTextIsTheNumberItsIntAnswerStandsFor) {
    // 3000000000 does not fit an int; as one it reads 3000000000 - 4294967296 = -1294967296. The
    // text comes from the same 32 bits read as unsigned, and so shows 3000000000 again.
    configs->timer.clock = 3000000000u;
    configs->timer.interruptLevel = 4294967295u;
    // The first literal needs more than 32 bits, so the sum is computed in 64 bits. Its low 32
    // bits are 3000000000, and text and int answer both come from them; the full 64-bit clock is
    // not shown in either form.
    configs->uarts[0].clock = 4294967296u + 3000000000u;
    configs->uarts[1].clock = 5000000000u;
    // This member is signed, so the same bits that give "4294967295" for the timer's level give
    // "-1" here.
    configs->uarts[0].xonLevel = -1;
    configs->ethers[0].phyId = INT_MIN;
    configs->cores[0].intNoMin = -5;
    const struct {
        const char* key;
        int index;
        int answer;
        const char* text;
    } cases[] = {
        {"CFG_TIM_CLK", 0, -1294967296, "3000000000"},
        {"CFG_TIM_IPL", 0, -1, "4294967295"},
        {"CFG_UART_CLK", 0, -1294967296, "3000000000"},
        {"CFG_UART_CLK", 1, 705032704, "705032704"},
        {"CFG_UART_XON", 0, -1, "-1"},
        {"CFG_ETHER_PHYID", 0, INT_MIN, "-2147483648"},
        {"CFG_INTNOMIN", 0, -5, "-5"},
        {"CFG_CPUID", 0, 72100, "72100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        int value = 0;
        EXPECT_EQ(AskInt(c.key, c.index, value), 1);
        EXPECT_EQ(value, c.answer);
        AskerBuffer text;
        EXPECT_EQ(AskText(c.key, c.index, text), 1);
        EXPECT_STREQ(text.data(), c.text);
        EXPECT_TRUE(text.GuardsIntact());
        // The script functions are asked as well, so both ways to the document must agree on the
        // number and on its text.
        EXPECT_STREQ(ZELKGetParamString(c.key, c.index), c.text);
        EXPECT_EQ(ZELKGetParamInteger(c.key, c.index), c.answer);
    }
}

TEST_F(DocumentParamTest, ATextKeyAskedForAnIntWritesNothingAndIsNotPassedOn) {
    for (const char* key :
         {"CFG_CPU_TARGET", "CFG_CPU_CORE", "CFG_CPU_CORE_DIR", "CFG_INTC_INIT", "CFG_TIM_INIT", "CFG_UARTID",
          "CFG_UART_REG", "CFG_PERIPH_ETHER_NAME", "CFG_PERIPH_ETHER_OPS_FUNC"}) {
        SCOPED_TRACE(key);
        // The second int lies right behind the first. A text copied to the address of value would
        // run on into beside, so checking both shows that not a byte was written.
        struct {
            int value = 0x11223344;
            int beside = 0x55667788;
        } asker;
        // The result is 1 although nothing was written. An asker therefore cannot tell from the
        // return value alone that the key was asked in the wrong form.
        EXPECT_EQ(AskInt(key, 0, asker.value), 1);
        EXPECT_EQ(asker.value, 0x11223344);
        EXPECT_EQ(asker.beside, 0x55667788);
        EXPECT_EQ(ZELKGetParamInteger(key, 0), 0);
    }
    EXPECT_TRUE(frame.messages.empty());
}

TEST_F(DocumentParamTest, AScriptGetsEachKeyInTheFormItAsks) {
    testsupport::TempFolder folder;
    // The script asks one int key and one text key in both forms, and then a key unknown to the
    // document. tostring is needed for the last one, because its result is nil and out:write does
    // not accept nil.
    const std::string script = folder.Write(
        "answers.lua",
        "local out = io.open(ZELKGetOutputFile(), 'w')\n"
        "out:write(ZELKGetParamString('CFG_CPUID', 0), '|', ZELKGetParamInteger('CFG_UARTID', 0), '|',\n"
        "          ZELKGetParamInteger('CFG_CPUID', 0), '|', ZELKGetParamString('CFG_UARTID', 1), '|',\n"
        "          tostring(ZELKGetParamString('CFG_TSK_COUNT', 0)))\n"
        "out:close()\n");
    CZELKScriptEngine engine;
    engine.Initialize();
    CString error;
    ASSERT_TRUE(engine.RunScript(script.c_str(), folder.WindowsPath("answers.txt").c_str(), error))
        << error.str();
    std::ifstream written(folder.path / "answers.txt");
    std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    // CFG_UARTID asked as a number gives 0, and CFG_CPUID asked as text gives its decimal digits.
    // The unanswered key gives nil and not an empty text, so a script can tell the two apart.
    EXPECT_EQ(text, "72100|0|72100|DID_UART1|nil");
    // Only the key that no layer knows went to the kernel plug-in.
    ASSERT_EQ(frame.paramQuestions.size(), 1u);
    EXPECT_EQ(frame.paramQuestions[0].name, "CFG_TSK_COUNT");
}

TEST_F(DocumentParamTest, TextAnswersAreCutTo254Characters) {
    // 300 characters lie beyond the limit and are cut; the 254 of the next record reach it exactly
    // and must come through whole.
    configs->uarts[0].id = std::string(300, 'u');
    configs->ethers[0].name = std::string(254, 'e');
    AskerBuffer id;
    EXPECT_EQ(AskText("CFG_UARTID", 0, id), 1);
    EXPECT_EQ(std::string(id.data()), std::string(254, 'u'));
    EXPECT_TRUE(id.GuardsIntact());
    AskerBuffer name;
    EXPECT_EQ(AskText("CFG_PERIPH_ETHER_NAME", 0, name), 1);
    EXPECT_EQ(std::string(name.data()), std::string(254, 'e'));
    // The limit holds for the script function too, although no buffer of the test is involved
    // there.
    EXPECT_EQ(std::string(ZELKGetParamString("CFG_UARTID", 0)), std::string(254, 'u'));
}

TEST_F(DocumentParamTest, WithoutNameOrOutNothingIsAnsweredWrittenOrSent) {
    int value = 3;
    EXPECT_EQ(document->GetParam(nullptr, kInt, 0, 0, &value, nullptr), 0);
    EXPECT_EQ(value, 3);
    // One key of each kind: an int and a text from the document, two that go to the network
    // plug-in, and one that goes to the kernel plug-in. Without out none may send a message, as
    // the answer would have nowhere to go.
    for (const char* key : {"CFG_CPUID", "CFG_CPU_CORE", "CFG_PERIPH_WIRL5_IF_COUNT",
                            "CFG_PERIPH_WIRL5_IFDEV", "CFG_TSK_COUNT"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(document->GetParam(key, kInt, 0, 0, nullptr, nullptr), 0);
        EXPECT_EQ(document->GetParam(key, kText, 0, 0, nullptr, nullptr), 0);
    }
    EXPECT_TRUE(frame.messages.empty());
}

// ---- Priority bits outside 1 to 8 -------------------------------------------------------------------------

TEST_F(DocumentParamTest, PriorityValuesForEveryNumberOfBits) {
    // For 1 to 8 bits the step is 1 << (8 - bits), the lowest level equals the step, and the
    // highest is 256 minus the step. With 6 bits this is 1 << 2 = 4 and 256 - 4 = 252. With 1 bit
    // only the level 128 remains, so lowest and highest are the same.
    const struct {
        int bits;
        int lowest;  // PMIN
        int step;    // PS
        int highest; // PM and PMAX
    } cases[] = {
        {1, 128, 128, 128},
        {2, 64, 64, 192},
        {3, 32, 32, 224},
        {4, 16, 16, 240},
        {5, 8, 8, 248},
        {6, 4, 4, 252},
        {7, 2, 2, 254},
        {8, 1, 1, 255},
        // No priority value is usable: each answers 0, and no shift goes out of range.
        {0, 0, 0, 0},
        {9, 0, 0, 0},
        {-1, 0, 0, 0},
        {31, 0, 0, 0},
        {32, 0, 0, 0},
        {40, 0, 0, 0},
        {INT_MAX, 0, 0, 0},
        {INT_MIN, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        // Set directly in the record, which allows numbers that no markup or project has to
        // supply.
        configs->intc.priorityBits = c.bits;
        int value = -1;
        EXPECT_EQ(AskInt("CFG_INTC_PMIN", 0, value), 1);
        EXPECT_EQ(value, c.lowest);
        EXPECT_EQ(AskInt("CFG_INTC_PS", 0, value), 1);
        EXPECT_EQ(value, c.step);
        EXPECT_EQ(AskInt("CFG_INTC_PM", 0, value), 1);
        EXPECT_EQ(value, c.highest);
        EXPECT_EQ(AskInt("CFG_INTC_PMAX", 0, value), 1);
        EXPECT_EQ(value, c.highest);
        // The number of bits itself is answered as it is stored, even where the values derived
        // from it are all 0.
        EXPECT_EQ(AskInt("CFG_INTC_PBIT", 0, value), 1);
        EXPECT_EQ(value, c.bits);
    }
}

// ---- Lists shorter than the question's index --------------------------------------------------------------

TEST_F(DocumentParamTest, AUartRecordWithoutItsChannelHasNoRegister) {
    // A copy is added as the third record, while the chip still has two channels. The register
    // address comes from the chip's channel and the level from the record, so for index 2 the one
    // is missing and the other is there.
    const CUart third = configs->uarts[1];
    configs->uarts.push_back(third);
    AskerBuffer reg;
    // An unanswered register goes the way of an unknown key: the kernel plug-in does not answer
    // either, so the result is 0 and the buffer keeps its content.
    EXPECT_EQ(AskText("CFG_UART_REG", 2, reg), 0);
    EXPECT_TRUE(reg.Untouched());
    int level = 0;
    EXPECT_EQ(AskInt("CFG_UART_IPL", 2, level), 1); // the record itself is there
    EXPECT_EQ(level, configs->uarts[1].interruptLevel);
}

TEST_F(DocumentParamTest, EachControllerHasItsOwnOperations) {
    testsupport::TempFolder folder;
    const std::string sideFile = folder.Write(
        "Ethernet.quarn",
        "<Settings><Identity fileversion='1'/><Configurations>"
        "<Category "
        "name='Ethernet0'><Driver><operation>a0</operation><operation>b0</operation></Driver></Category>"
        "<Category name='Ethernet1'><Driver><operation>a1</operation><operation>b1</operation>"
        "<operation>c1</operation></Driver></Category></Configurations></Settings>");
    // Loads other driver lists into the settings of the running document. The lists have different
    // lengths, two and three operations, so a bound taken from the wrong controller would show.
    ASSERT_TRUE(settings->etherSettings.Load(sideFile.c_str()));
    // The upper half of the index names the controller and the lower half the operation: (1 << 16)
    // | 2 is operation 2 of controller 1, "c1". Operation 2 of controller 0 does not exist.
    // 0xFFFF0000 has a valid lower half of 0 but no controller to go with it, so both halves have
    // to be checked.
    const struct {
        int index;
        const char* operation; // null: unanswered
    } cases[] = {
        {0, "a0"},
        {1, "b0"},
        {2, nullptr},
        {1 << 16, "a1"},
        {(1 << 16) | 2, "c1"},
        {(1 << 16) | 3, nullptr},
        {2 << 16, nullptr},
        {static_cast<int>(0xFFFF0000u), nullptr},
        {-1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        AskerBuffer operation;
        EXPECT_EQ(AskText("CFG_PERIPH_ETHER_OPS_FUNC", c.index, operation), c.operation != nullptr ? 1 : 0);
        if (c.operation != nullptr) {
            EXPECT_STREQ(operation.data(), c.operation);
        } else {
            EXPECT_TRUE(operation.Untouched());
        }
    }
    int count = 0;
    // The count key takes the controller as a plain index and not in the upper half, so index 1
    // means the second controller with its three operations.
    EXPECT_EQ(AskInt("CFG_PERIPH_ETHER_OPS_COUNT", 1, count), 1);
    EXPECT_EQ(count, 3);
}

// ---- Before any markup ------------------------------------------------------------------------------------

TEST_F(DocumentParamTest, BeforeAnyMarkupTheCategoryKeysAreUnanswered) {
    // A second document beside that of the plug-in. CreateData gives it empty data, and no markup
    // or project is loaded into it.
    CCycloneVDocument fresh;
    fresh.CreateData();
    // Keys that need a category of the markup or an existing record are unanswered and go to the
    // kernel plug-in. Counts are answered with 0. Keys that have a default are answered with it: 4
    // priority bits, and PHY id 1 from a reset record.
    const struct {
        const char* key;
        int form;
        bool answered;
        int value;
    } cases[] = {
        {"CFG_INTC_INIT", kText, false, 0},    {"CFG_TIM_INIT", kText, false, 0},
        {"CFG_UART_INIT", kText, false, 0},    {"CFG_UART_REG", kText, false, 0},
        {"CFG_CPU_CORE", kText, false, 0},     {"CFG_CPU_COREID", kInt, false, 0},
        {"CFG_INTNOMIN", kInt, false, 0},      {"CFG_UART_IPL", kInt, false, 0},
        {"CFG_CPU_CORE_COUNT", kInt, true, 0}, {"CFG_PERIPH_UART", kInt, true, 0},
        {"CFG_PERIPH_ETHER", kInt, true, 0},   {"CFG_INTC_PBIT", kInt, true, 4},
        {"CFG_ETHER_PHYID", kInt, true, 1},    {"CFG_PERIPH_ETHER_OPS_COUNT", kInt, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        frame.ClearRecords();
        AskerBuffer buffer;
        int value = -1;
        // Asks the fresh document directly, because the fixture's helpers put their questions to
        // the plug-in's own document.
        const int result = c.form == kInt ? fresh.GetParam(c.key, kInt, 0, 0, &value, nullptr)
                                          : fresh.GetParam(c.key, kText, 0, 0, buffer.data(), nullptr);
        EXPECT_EQ(result, c.answered ? 1 : 0);
        // Checks the other side of the same rule: an answered key sends nothing to the kernel
        // plug-in, an unanswered one sends exactly one question.
        EXPECT_EQ(QuestionsTo(ZELKP_KIND_KERNEL).size(), c.answered ? 0u : 1u);
        if (c.answered) {
            EXPECT_EQ(value, c.value);
        } else {
            EXPECT_EQ(value, -1);
            EXPECT_TRUE(buffer.Untouched());
        }
    }
}

// Configuration data of no layer of this plug-in.
class StandInConfigs : public CKs7FerCpuConfigsBase {
public:
    // The overrides do nothing and report failure where they return a value. What matters is the
    // type: the object is valid configuration data but not a CCycloneVConfigs, so the document
    // cannot find its records in it.
    bool LoadProject(const char*, const void*) override { return false; }
    bool LoadProjectTree(const boost::property_tree::ptree&) override { return false; }
    bool SaveProject(const char*, const ZELKP_PROJECT_VERSION*) override { return false; }
    bool SaveXml(const char*, const ZELKP_PROJECT_VERSION*) override { return false; }
    void Clear() override {}
    void LoadFromSettings(CKs7FerCpuSettingsBase*) override {}
};

// Every answer sees the data the document holds at the time of the question, also when other code puts
// other data in place of the document's or the document makes its data anew.
TEST_F(DocumentParamTest, AnswersFollowTheDataTheDocumentHoldsNow) {
    // Gives -1 for an unanswered question. The test sets only 5 and 6 and expects the default 4,
    // so -1 cannot be confused with a stored number.
    auto pbit = [&] {
        int value = -1;
        const int result = AskInt("CFG_INTC_PBIT", 0, value);
        return result == 1 ? value : -1;
    };
    configs->intc.priorityBits = 5;
    EXPECT_EQ(pbit(), 5);

    StandInConfigs standIn;
    document->m_configs = &standIn;
    EXPECT_EQ(pbit(), -1); // passed on to the kernel plug-in, which does not answer
    EXPECT_EQ(QuestionsTo(ZELKP_KIND_KERNEL).size(), 1u);
    // The change to 5 is still there after the exchange, since the records themselves were never
    // touched, only the pointer to them.
    document->m_configs = configs;
    EXPECT_EQ(pbit(), 5);

    for (int round = 0; round < 3; ++round) { // new data, often at the address of the old
        document->ReleaseData();
        // Between release and creation there is no data at all. The key then counts as unanswered,
        // and an answer of 5 or 6 would mean that the old records were still being read.
        EXPECT_EQ(pbit(), -1);
        document->CreateData();
        // New data starts from the default 4 again. The 6 written at the end of the round before
        // must not reappear, even if the new object lies at the same address.
        EXPECT_EQ(pbit(), 4);
        // Goes through m_configs because the fixture's configs pointer still refers to the data
        // released in the first round. Cast to a reference, a wrong type throws instead of giving
        // null.
        dynamic_cast<CCycloneVConfigs&>(*document->m_configs).intc.priorityBits = 6;
        EXPECT_EQ(pbit(), 6);
    }
}

} // namespace
