// The generation lists of the sample installation: every script and file they name is there, and the
// scripts, run over the lists in the order and into the folders of generation with the answers of the
// sample project, write C sources that the C compiler accepts beside the copied ones.
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/SourceGeneration.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/document/GenerationFixture.h"
#include "framework/host/ZELKpApp.h"
#include "support/StubDocument.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace pt = boost::property_tree;
using testing_generation::RecordedLines;
using testing_generation::RecordLog;

// The sample tree is looked at twice, once in the source folder and once as the build stages it. A
// file present here but absent from kStaged points at the staging step, not at the lists.
const fs::path kSamples = fs::path(KS7_SOURCE_DIR) / "samples";
const fs::path kStaged = fs::path(KS7_SAMPLE_TREE);

// Returns a copy of the Settings subtree, because the parsed tree ends with this function.
// Dropping comments matters to CollectEntries, which takes whatever child a list has as an entry:
// an XML comment inside a list would otherwise count as a file name. A file without a Settings
// root throws from get_child and fails the test.
pt::ptree ReadMarkup(const fs::path& file) {
    pt::ptree tree;
    pt::read_xml(file.string(), tree, pt::xml_parser::trim_whitespace | pt::xml_parser::no_comments);
    return tree.get_child("Settings");
}

// Joins the entries of all direct children of the given kind in document order, which is the order
// RunScriptList and CopyFileList then follow. Children with other tags are passed over, among them
// the attribute node that property_tree puts beside the elements. A group without such a list
// gives an empty one, which both list functions accept as a success.
SourceFileList Files(const pt::ptree& group, const char* kind) {
    SourceFileList list;
    for (const auto& child : group) {
        if (child.first == kind) {
            for (const auto& file : child.second) {
                if (file.first == "file") {
                    list.push_back(file.second.data());
                }
            }
        }
    }
    return list;
}

// The result refers into the tree passed in, so the caller has to keep that tree in a named
// variable; a temporary from ReadMarkup would leave the reference dangling. The search covers
// direct children of Configurations and the first match wins.
const pt::ptree& Category(const pt::ptree& settings, const std::string& name) {
    for (const auto& child : settings.get_child("Configurations")) {
        if (child.second.get("<xmlattr>.name", "") == name) {
            return child.second;
        }
    }
    // A missing name throws, so a renamed category fails the test with its name instead of running
    // empty lists that would pass.
    throw std::runtime_error("no category " + name);
}

// Follows the same lifetime rule as Category. The tag is compared too, so another kind of element
// with the same name is not taken for a chip.
const pt::ptree& Chip(const pt::ptree& settings, const std::string& name) {
    for (const auto& child : settings.get_child("chips")) {
        if (child.first == "chip" && child.second.get("<xmlattr>.name", "") == name) {
            return child.second;
        }
    }
    throw std::runtime_error("no chip " + name);
}

// Finds one named element directly under a parent, here the Core and target entries of a chip. The
// result lives as long as the parent's tree.
const pt::ptree& Named(const pt::ptree& parent, const char* tag, const std::string& name) {
    for (const auto& child : parent) {
        if (child.first == tag && child.second.get("<xmlattr>.name", "") == name) {
            return child.second;
        }
    }
    throw std::runtime_error(std::string("no ") + tag + " " + name);
}

// Where an entry of a list lies in a sample tree: scripts below the plug-in's folder, copies below the
// configuration folder through their leading macro. Empty for an entry that names no sample file.
fs::path SampleFile(const fs::path& tree, const std::string& kind, std::string entry) {
    // This has to come before the macro is compared, because the prefix below is spelled with a
    // forward slash: "$(KS7_CFG_FER)\src\a.c" becomes "$(KS7_CFG_FER)/src/a.c" first. The entry is
    // a by-value copy, so the caller's text keeps its backslashes for the trace output.
    for (char& ch : entry) {
        ch = ch == '\\' ? '/' : ch;
    }
    if (kind == "ScriptFiles") {
        return tree / "root" / "plugins" / entry;
    }
    const std::string macro = "$(KS7_CFG_FER)/";
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    // The entry from above ends up as cfg/Ferro/src/a.c below the tree.
    if (entry.rfind(macro, 0) == 0) {
        return tree / "cfg" / "Ferro" / entry.substr(macro.size());
    }
    return {};
}

// Walks the whole tree, so it finds lists at any depth, while Files looks at one group. The kind
// is kept with the entry because SampleFile resolves scripts and copies against different folders.
// Tags inside a list are not checked, so an attribute on a list element would arrive as an entry
// of its own.
void CollectEntries(const pt::ptree& node, std::vector<std::pair<std::string, std::string>>& entries) {
    for (const auto& child : node) {
        if (child.first == "ScriptFiles" || child.first == "CopyFiles") {
            for (const auto& file : child.second) {
                entries.emplace_back(child.first, file.second.data());
            }
        } else {
            CollectEntries(child.second, entries);
        }
    }
}

TEST(SampleGenerationFiles, EveryListedFileIsInTheSamplesAndTheStagedTree) {
    const fs::path markup = kSamples / "cfg" / "Ferro" / "CycloneV";
    std::vector<std::pair<std::string, std::string>> entries;
    CollectEntries(ReadMarkup(markup / "CycloneV.quarn"), entries);
    CollectEntries(ReadMarkup(markup / "Ethernet.quarn"), entries);
    // Guards the loop below, which would pass without checking anything if the markup's layout
    // changed and no list were found.
    ASSERT_GT(entries.size(), 20u);
    for (const auto& [kind, entry] : entries) {
        SCOPED_TRACE(kind + " " + entry);
        ASSERT_FALSE(entry.empty());
        fs::path source = SampleFile(kSamples, kind, entry);
        ASSERT_FALSE(source.empty()) << "a copy entry begins with $(KS7_CFG_FER)";
        EXPECT_TRUE(fs::is_regular_file(source)) << source;
        // No check for an empty path is needed here: whether SampleFile finds a place depends on
        // kind and entry, not on the tree, and the assertion above has settled that.
        EXPECT_TRUE(fs::is_regular_file(SampleFile(kStaged, kind, entry)));
    }
}

// A document that answers the scripts' questions as the sample project does: 5CSEBA6 on its development
// kit, UART0 and Ethernet0 in use, five priority bits, a 200 MHz timer and a tick of 1 ms; a few texts are
// ones that a careless script would turn into broken C.
class SampleProjectDocument : public testsupport::StubDocument {
public:
    // An answer for the exact index wins over one for kAnyIndex. CFG_UARTID with index 1 finds its
    // own text, while CFG_UART_IPL with index 1 falls back to the shared "224". Returning 1 means
    // that out was filled; with 0 it is left untouched.
    int GetParam(const char* name, int type, int index, int, void* out, const void*) override {
        auto found = answers.find({name, index});
        if (found == answers.end()) {
            found = answers.find({name, kAnyIndex});
        }
        if (found == answers.end()) {
            // The question is noted as name and index, for example "CFG_CPU_COREID/2", since the
            // table has entries for 0 and 1 there and no shared one. The test demands an empty
            // list at the end, so a new question in a script needs a new answer in the table.
            unanswered.push_back(std::string(name) + "/" + std::to_string(index));
            return 0;
        }
        // Numbers are stored as text like everything else and converted on request, so one entry
        // can serve a script that asks for either type.
        if (type == ZELKP_PARAM_INT) {
            *static_cast<int*>(out) = std::atoi(found->second.c_str());
        } else {
            // The caller's buffer must hold ZELKP_PARAM_STRING_SIZE bytes, because strncpy pads
            // the rest with zeros. It writes no terminator when the text fills the count, hence
            // the explicit last byte.
            std::strncpy(static_cast<char*>(out), found->second.c_str(), ZELKP_PARAM_STRING_SIZE - 1);
            static_cast<char*>(out)[ZELKP_PARAM_STRING_SIZE - 1] = '\0';
        }
        return 1;
    }

    // Marks an answer that holds for all indices without an entry of their own.
    static constexpr int kAnyIndex = -1;
    std::map<std::pair<std::string, int>, std::string> answers{
        {{"CFG_CPUID", kAnyIndex}, "72100"},
        {{"CFG_CPU_TARGET", kAnyIndex}, "CV-SoC-DevKit"},
        {{"CFG_CPU_CORE_NAME", kAnyIndex}, "Cortex-A9"},
        {{"CFG_CPU_CORE_COUNT", kAnyIndex}, "2"},
        {{"CFG_CPU_COREID", 0}, "0"},
        {{"CFG_CPU_COREID", 1}, "1"},
        {{"CFG_CPU_CORE", 0}, "CPU0"},
        {{"CFG_CPU_CORE", 1}, "CPU1 */ second"}, // texts of the project must not end a comment
        {{"CFG_KERNEL_NAME", kAnyIndex}, "Ks7 Ferro"},
        {{"CFG_TICK_TIME", kAnyIndex}, "1"},
        {{"CFG_INTNOMIN", kAnyIndex}, "0"},
        {{"CFG_INTNOMAX", kAnyIndex}, "255"},
        {{"CFG_INTNOINC", kAnyIndex}, "1"},
        {{"CFG_IMASK_MIN", kAnyIndex}, "1"},
        {{"CFG_IMASK_MAX", kAnyIndex}, "31"},
        {{"CFG_IMASK_INC", kAnyIndex}, "1"},
        {{"CFG_LOWPOWER_SLEEP", 0}, "1"},
        {{"CFG_LOWPOWER_SLEEP", 1}, "0"},
        {{"CFG_INTC_INIT", kAnyIndex}, "gic_initialize"},
        {{"CFG_INTC_PBIT", kAnyIndex}, "5"},
        {{"CFG_INTC_PS", kAnyIndex}, "8"},
        {{"CFG_INTC_PMIN", kAnyIndex}, "8"},
        {{"CFG_INTC_PM", kAnyIndex}, "248"},
        {{"CFG_INTC_PMAX", kAnyIndex}, "248"},
        {{"CFG_TIM_USE", kAnyIndex}, "1"},
        {{"CFG_TIM_IPL", kAnyIndex}, "240"},
        {{"CFG_TIM_INIT", kAnyIndex}, "ptim_initialize"},
        {{"CFG_TIM_CLK", kAnyIndex}, "200000000"},
        {{"CFG_UART_COUNT", kAnyIndex}, "2"},
        {{"CFG_UART_USE", 0}, "1"},
        {{"CFG_UART_USE", 1}, "0"},
        {{"CFG_UARTID", 0}, "DID_UART0"},
        {{"CFG_UARTID", 1}, "DID_UART0"}, // nor define a name twice
        {{"CFG_UART_INIT", kAnyIndex}, "uart_initialize"},
        {{"CFG_UART_REG", 0}, "0xFFC02000"},
        {{"CFG_UART_REG", 1}, "0xFFC03000"},
        {{"CFG_UART_IPL", kAnyIndex}, "224"},
        {{"CFG_UART_TXBUFSZ", kAnyIndex}, "1024"},
        {{"CFG_UART_RXBUFSZ", kAnyIndex}, "512"},
        {{"CFG_UART_XOFF", kAnyIndex}, "384"},
        {{"CFG_UART_XON", kAnyIndex}, "64"},
        {{"CFG_UART_RTRG", kAnyIndex}, "14"},
        {{"CFG_UART_TTRG", kAnyIndex}, "2"},
        {{"CFG_UART_FIFO", kAnyIndex}, "1"},
        {{"CFG_UART_CLK", kAnyIndex}, "-294967296"}, // 4 GHz: the low 32 bits read as a negative int
        {{"CFG_PERIPH_ETHER", kAnyIndex}, "2"},
        {{"CFG_PERIPH_ETHER_USE", 0}, "1"},
        {{"CFG_PERIPH_ETHER_USE", 1}, "0"},
        {{"CFG_PERIPH_ETHER_NAME", 0}, "Ethernet0"},
        {{"CFG_PERIPH_ETHER_NAME", 1}, "Ethernet \"1\""},
        {{"CFG_PERIPH_ETHER_JUMBOFRAME", kAnyIndex}, "0"},
        {{"CFG_PERIPH_ETHER_VLAN", kAnyIndex}, "0"},
        {{"CFG_ETHER_INTLVL", kAnyIndex}, "160"},
        {{"CFG_ETHER_PHYID", kAnyIndex}, "1"},
        {{"CFG_ETHER_PHYMODE", kAnyIndex}, "0"},
        {{"CFG_ETHER_PHYTYPE", kAnyIndex}, "1"},
        {{"CFG_ETHER_FILTERMODE", kAnyIndex}, "0"},
        {{"CFG_ETHER_CSUM_MODE", kAnyIndex}, "3"},
        {{"CFG_ETHER_MDCCLK", kAnyIndex}, "2500000"},
        {{"CFG_ETHER_TXBUFFERCNT", kAnyIndex}, "16"},
        {{"CFG_ETHER_RXBUFFERCNT", kAnyIndex}, "16"},
        {{"CFG_ETHER_BUFFERSIZE", kAnyIndex}, "1536"},
        {{"CFG_ETHER_CTLTASKPRI", kAnyIndex}, "4"},
        {{"CFG_ETHER_SNDTASKPRI", kAnyIndex}, "5"},
        {{"CFG_ETHER_RCVTASKPRI", kAnyIndex}, "5"},
        {{"CFG_ETHER_CTLTASKSTK", kAnyIndex}, "1024"},
        {{"CFG_ETHER_SNDTASKSTK", kAnyIndex}, "1024"},
        {{"CFG_ETHER_RCVTASKSTK", kAnyIndex}, "1024"},
        {{"CFG_PERIPH_ETHER_OPS_COUNT", kAnyIndex}, "5"},
        {{"CFG_PERIPH_ETHER_OPS_FUNC", 0}, "gmac_open"},
        {{"CFG_PERIPH_ETHER_OPS_FUNC", 1}, "gmac_close"},
        {{"CFG_PERIPH_ETHER_OPS_FUNC", 2}, "gmac_send"},
        {{"CFG_PERIPH_ETHER_OPS_FUNC", 3}, "gmac_receive"},
        {{"CFG_PERIPH_ETHER_OPS_FUNC", 4}, "gmac_control"},
        {{"CFG_PERIPH_ETHER_OPS_FUNC", 0x10000}, "gmac_open"},
        {{"CFG_PERIPH_ETHER_OPS_FUNC", 0x10001}, "gmac_close"},
        {{"CFG_PERIPH_ETHER_OPS_FUNC", 0x10002}, "gmac_send"},
        {{"CFG_PERIPH_ETHER_OPS_FUNC", 0x10003}, "gmac_receive"},
        {{"CFG_PERIPH_ETHER_OPS_FUNC", 0x10004}, "gmac_control"},
        {{"CFG_PERIPH_WIRL5_IF_COUNT", kAnyIndex}, "1"},
        {{"CFG_PERIPH_WIRL5_IFDEV", kAnyIndex}, "eth0"},
        {{"CFG_PERIPH_ETHER_SNMP_USE", kAnyIndex}, "0"},
    };
    // Filled by GetParam while the scripts run and read once after the last list.
    std::vector<std::string> unanswered;
};

// Runs the command; its output is in the file named.
int RunCommand(const std::string& command, const fs::path& output) {
    // The error stream is redirected after the output stream, so both land in the file, which each
    // call overwrites. The result is the status from std::system, which is not the plain exit code
    // on all platforms, so compare it with 0 and nothing else.
    return std::system((command + " >" + output.string() + " 2>&1").c_str());
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a search that
// expects a match fails, but one that expects no match would pass; pair the latter with a positive
// check on the same text.
std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The sample installation as the build stages it, with the sample project's answers in place of the
// document of the started plug-in object.
class SampleGenerationTest : public testsupport::PluginModuleTest {
protected:
    // The plug-in is started in the ordinary way, with no host frame, and its document is swapped
    // afterwards. The swap has to wait for the start because the application object is obtained
    // from the started plug-in.
    void SetUp() override {
        Attach(platform::ToWindowsPath((kStaged / "root" / "plugins" / "Ks7FerCpuCycloneV.so").string()));
        const std::string root = platform::ToWindowsPath((kStaged / "root").string());
        const std::string config = platform::ToWindowsPath((kStaged / "cfg").string());
        ZELKP_START_INFO startInfo{nullptr, ZELKP_LANG_BUILTIN, root.c_str(), config.c_str()};
        ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", "CV-SoC-DevKit"};
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, "$(KS7_ROOT)\\plugins\\Ks7FerCpuCycloneV.xml"), 0);
        app = GetPluginApp();
        ASSERT_NE(app, nullptr);
        // Kept so that TearDown can put it back; from here on the scripts' questions go to the
        // fixture's document.
        ownDocument = app->m_document;
        app->m_document = &document;
        // The recorded lines are shared between tests, so lines from the start or from an earlier
        // test must go before the first list runs.
        RecordedLines().clear();
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp failed, and then app may still be null.
        // The plug-in's own document has to be back before ZELKpFinishPlugin, which would
        // otherwise shut down with a pointer to a member of this fixture.
        if (app != nullptr) {
            app->m_document = ownDocument;
        }
        ZELKpFinishPlugin();
        PluginModuleTest::TearDown();
        RecordedLines().clear();
    }

    // Runs the two lists of one owner into one folder. The folder is created first, since a copy
    // into a missing folder fails. Failures are reported without ending the test, so the remaining
    // lists still run and one pass shows all that is wrong.
    void Lists(const pt::ptree& owner, const std::string& folder) {
        CreateOutputFolder(folder);
        EXPECT_TRUE(RunScriptList(RecordLog, Files(owner, "ScriptFiles"), folder));
        EXPECT_TRUE(CopyFileList(RecordLog, Files(owner, "CopyFiles"), folder));
    }

    testsupport::TempFolder output;
    testsupport::MessageBoxRecorder boxes;
    // Lent to the plug-in between SetUp and TearDown, but owned by the fixture.
    SampleProjectDocument document;
    CZELKpApp* app = nullptr;
    CZELKpDocument* ownDocument = nullptr;
};

TEST_F(SampleGenerationTest, ScriptsWriteSourcesThatCompile) {
    const fs::path markup = kStaged / "cfg" / "Ferro" / "CycloneV";
    const pt::ptree cpu = ReadMarkup(markup / "CycloneV.quarn");
    const pt::ptree ether = ReadMarkup(markup / "Ethernet.quarn");
    const pt::ptree& generation = cpu.get_child("SourceGeneration");
    const pt::ptree& chip = Chip(cpu, "5CSEBA6");
    const std::string out = output.WindowsPath("out");

    // One round per processor core. The Dir attribute names the folder below the output folder and
    // CoreName links the category to its generation lists and to the chip's Core entry.
    for (const auto& core : Category(cpu, "MPCore")) {
        // The children of an element include its attribute node, which is no core.
        if (core.first != "Category") {
            continue;
        }
        const std::string name = core.second.get("<xmlattr>.CoreName", "");
        const std::string folder = out + "\\" + core.second.get("<xmlattr>.Dir", "");
        // The lists common to all chips run before those of the chosen chip, into the same folder.
        // They are separate lists, so Lua globals set by the first are gone in the second.
        Lists(generation.get_child(name), folder);
        Lists(Named(chip, "Core", name), folder);
    }
    for (const char* device : {"INTC", "PrivateTimer", "UART"}) {
        Lists(Category(cpu, device).get_child("Driver"), out);
    }
    // Ethernet1 is not in use according to the answers, yet its lists run as well: its source is
    // expected below and has to compile too.
    for (const char* channel : {"Ethernet0", "Ethernet1"}) {
        Lists(Category(ether, channel).get_child("Driver"), out);
    }
    Lists(generation.get_child("Common"), out);
    // The folder comes from an attribute of the Extra element itself, reached through
    // property_tree's "<xmlattr>" node.
    Lists(generation.get_child("Extra"), out + "\\" + generation.get("Extra.<xmlattr>.dir", ""));
    // For the target just the copies are run, into the output folder that the calls above have
    // already created.
    EXPECT_TRUE(CopyFileList(RecordLog, Files(Named(chip, "target", "CV-SoC-DevKit"), "CopyFiles"), out));
    // This check belongs after the last list, because any script may add to the unanswered
    // questions.
    EXPECT_TRUE(document.unanswered.empty()) << testing::PrintToString(document.unanswered);
    EXPECT_TRUE(boxes.boxes.empty());

    // Every result line is a success, one per script or copy.
    for (const auto& line : RecordedLines()) {
        // A failing entry writes a result line as well, followed by an error line, so it is the
        // error line that this catches.
        EXPECT_EQ(line.level, ZELKP_LOG_RESULT) << line;
    }
    const fs::path top = output.path / "out";
    for (const char* file :
         {"ks7_cpu_cfg.h", "ks7_cpu_cfg.c", "ks7_intc_cfg.h", "ks7_intc_cfg.c", "ks7_ptimer_cfg.c",
          "ks7_uart_cfg.h", "ks7_uart_cfg.c", "ks7_ether0_cfg.c", "ks7_ether1_cfg.c", "include/ks7_config.h",
          "core0/ks7_core_cfg.h", "core0/ks7_vectors.c", "core1/ks7_core_cfg.h", "board_cv_devkit.c"}) {
        EXPECT_TRUE(fs::is_regular_file(top / file)) << file;
    }

    // What the answers make of the sources.
    const std::string intc = Text(top / "ks7_intc_cfg.h");
    // With five priority bits at the top of a byte the mask is 11111000, that is 0xF8 or 248, and
    // 2 to the power of 5 gives 32 priorities.
    EXPECT_NE(intc.find("#define KS7_INTC_PRIORITY_MASK           0xF8u"), std::string::npos) << intc;
    EXPECT_NE(intc.find("#define KS7_INTC_PRIORITY_COUNT          32"), std::string::npos) << intc;
    const std::string timer = Text(top / "ks7_ptimer_cfg.c");
    // 200 MHz times 1 ms is 200000 counts; the reload value is one less, 199999 or 0x30D3F,
    // because the count includes zero.
    EXPECT_NE(timer.find(".reload = 0x00030D3Fu,"), std::string::npos) << timer; // 200000 counts a tick
    EXPECT_NE(timer.find(".interrupt_priority = 240u,"), std::string::npos) << timer;
    const std::string uart = Text(top / "ks7_uart_cfg.c");
    EXPECT_NE(uart.find("static unsigned char uart0_rx_buffer[512];"), std::string::npos) << uart;
    // UART1 is answered as not in use, so no buffer may be reserved for it. The match on the line
    // above shows that the file was really read.
    EXPECT_EQ(uart.find("uart1_tx_buffer"), std::string::npos) << uart;
    // The answer -294967296 plus 2 to the power of 32 is 4000000000, so the script has to print
    // the value as unsigned.
    EXPECT_NE(uart.find(".clock = 4000000000u,"), std::string::npos) << uart;
    const std::string ether1 = Text(top / "ks7_ether1_cfg.c");
    // The quotes in the name must arrive escaped, as \"1\", or the string literal would end early.
    EXPECT_NE(ether1.find(".name = \"Ethernet \\\"1\\\"\","), std::string::npos) << ether1;
    // This is the last of the five function names, so finding it shows that the table was written
    // to its end for the second channel as well.
    EXPECT_NE(ether1.find("    gmac_control,\n"), std::string::npos) << ether1;
    EXPECT_NE(Text(top / "include" / "ks7_config.h").find("#include \"../ks7_uart_cfg.h\""),
              std::string::npos);

    // Every C source and header, generated or copied, passes the compiler.
    std::vector<fs::path> sources;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".c" || extension == ".h")) {
            sources.push_back(entry.path());
        }
    }
    // Keeps the compile loop from passing on too few files. The bound is above the 14 names
    // checked earlier, since the lists bring further sources.
    ASSERT_GE(sources.size(), 25u);
    // Holds one declaration because ISO C does not allow an empty translation unit, and with
    // -pedantic and -Werror a header of macros alone would fail for that reason. The temporary
    // stream closes at the end of the statement, so the text is on disk before the compiler reads
    // it. The file lies outside the folder that was searched for sources.
    std::ofstream(output.path / "unit.c") << "typedef int header_check;\n";
    for (const fs::path& source : sources) {
        SCOPED_TRACE(source.string());
        // A header is checked as the first include of a unit of its own.
        const std::string input = source.extension() == ".h" ? "-include " + source.string() + " -x c - <" +
                                                                   (output.path / "unit.c").string()
                                                             : source.string();
        const fs::path log = output.path / "cc.log";
        // With -Werror a mere warning also gives a nonzero status, and -fsyntax-only leaves no
        // object files. The output folder is the include path for sources in the subfolders.
        const int status = RunCommand(
            "cc -std=c99 -pedantic -Wall -Wextra -Werror -fsyntax-only -I" + top.string() + " " + input, log);
        EXPECT_EQ(status, 0) << Text(log) << "\n" << Text(source);
    }
}

} // namespace
