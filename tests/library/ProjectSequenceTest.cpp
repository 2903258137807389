// A project entry gives the same configuration whatever project was open before it: opening B after A
// saves the same CPU section, answers every question the plug-in answers itself and validates as opening
// B in a fresh start; a new or initialised project after A is what it is in a fresh start on the chip that
// opening A left. Driven through the library's exports over the sample installation, with the sample
// projects and edge files of our own.
#include "library/LibraryHost.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSampleTree = KS7_SAMPLE_TREE;

const char kHostFile[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ks7Project version=\"3\">\n"
                         "  <Kernel name=\"Ferro\"/>\n</Ks7Project>\n";

// Every key the plug-in answers itself, but the command that sets an Ethernet controller's use.
const char* const kKeys[] = {"CFG_INTNOMIN",
                             "CFG_INTNOMAX",
                             "CFG_INTNOINC",
                             "CFG_IMASK_MIN",
                             "CFG_IMASK_MAX",
                             "CFG_IMASK_INC",
                             "CFG_LOWPOWER_SLEEP",
                             "CFG_CPUID",
                             "CFG_CPU_TARGET",
                             "CFG_CPU_CORE_COUNT",
                             "CFG_CPU_COREID",
                             "CFG_CPU_CORE",
                             "CFG_CPU_CORE_DIR",
                             "CFG_CPU_CORE_NAME",
                             "CFG_INTC_INIT",
                             "CFG_INTC_PM",
                             "CFG_INTC_PBIT",
                             "CFG_INTC_PS",
                             "CFG_INTC_PMIN",
                             "CFG_INTC_PMAX",
                             "CFG_TIM_USE",
                             "CFG_TIM_IPL",
                             "CFG_TIM_INIT",
                             "CFG_TIM_CLK",
                             "CFG_PERIPH_UART",
                             "CFG_UART_COUNT",
                             "CFG_PERIPH_UART_USE",
                             "CFG_UART_USE",
                             "CFG_PERIPH_UARTID",
                             "CFG_UARTID",
                             "CFG_UART_INIT",
                             "CFG_UART_REG",
                             "CFG_UART_IPL",
                             "CFG_UART_TXBUFSZ",
                             "CFG_UART_RXBUFSZ",
                             "CFG_UART_XOFF",
                             "CFG_UART_XON",
                             "CFG_UART_RTRG",
                             "CFG_UART_TTRG",
                             "CFG_UART_FIFO",
                             "CFG_UART_CLK",
                             "CFG_PERIPH_ETHER",
                             "CFG_PERIPH_ETHER_USE",
                             "CFG_PERIPH_ETHER_JUMBOFRAME",
                             "CFG_PERIPH_ETHER_NAME",
                             "CFG_PERIPH_ETHER_OPS_COUNT",
                             "CFG_PERIPH_ETHER_OPS_FUNC",
                             "CFG_PERIPH_ETHER_VLAN",
                             "CFG_ETHER_INTLVL",
                             "CFG_ETHER_PHYID",
                             "CFG_ETHER_PHYMODE",
                             "CFG_ETHER_PHYTYPE",
                             "CFG_ETHER_FILTERMODE",
                             "CFG_ETHER_CSUM_MODE",
                             "CFG_ETHER_MDCCLK",
                             "CFG_ETHER_TXBUFFERCNT",
                             "CFG_ETHER_RXBUFFERCNT",
                             "CFG_PERIPH_ETHER_RXBUFFER",
                             "CFG_ETHER_BUFFERSIZE",
                             "CFG_ETHER_CTLTASKPRI",
                             "CFG_ETHER_SNDTASKPRI",
                             "CFG_ETHER_RCVTASKPRI",
                             "CFG_ETHER_CTLTASKSTK",
                             "CFG_ETHER_SNDTASKSTK",
                             "CFG_ETHER_RCVTASKSTK",
                             "CFG_PERIPH_ETHER_NET_HW_OS",
                             "CFG_PERIPH_NETBUF_SIZE",
                             "CFG_PERIPH_WIRL5_IF_COUNT",
                             "CFG_PERIPH_WIRL5_IFDEV",
                             "CFG_PERIPH_ETHER_SNMP_USE"};
// Every core, UART channel and Ethernet controller of the sample chips, one beyond them, and the second
// operation of controller 1.
const int kIndexes[] = {0, 1, 2, (1 << 16) | 1};
const char* const kPeripherals[] = {"uart", "ether", "vlan", "pin", "gpio"};

struct ProjectFile {
    const char* name;
    std::string bytes; // empty: the sample project of that name
    // The chip identity that opening the file leaves after a start on the sample chip; null vendor for the
    // start's own, which a file that cannot be read keeps.
    const char* vendor;
    const char* chip;
    const char* target;
};

std::string CpuSection(const std::string& content) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ks7Project><Kernel name=\"Ferro\"/>"
           "<CPU fileversion=\"300\" pluginversion=\"100\">" +
           content + "</CPU></Ks7Project>\n";
}

const std::vector<ProjectFile>& Files() {
    static const std::vector<ProjectFile> files{
        {"DualCore.7cf", "", "Altera", "5CSEBA5", "CV-SoC-DevKit"},
        {"HostOnly.7cf", "", "", "", ""},
        // The chip with a VLAN, every record of its own.
        {"Vlan.7cf",
         CpuSection(
             "<chip vendor=\"Altera\" name=\"5CSXFC6\" target=\"-\"/>"
             "<MPCore><Core id=\"A\"><CFG_LOWPOWER_SLEEP>true</CFG_LOWPOWER_SLEEP></Core></MPCore>"
             "<INTC enable=\"false\"><CFG_INTC_PRI_BITS>7</CFG_INTC_PRI_BITS></INTC>"
             "<Timer enable=\"false\"><CFG_TIM_IPL>100</CFG_TIM_IPL><CFG_TIM_CLK>123</CFG_TIM_CLK></Timer>"
             "<UART enable=\"true\"><CFG_UARTID>DID_VLAN</CFG_UARTID></UART>"
             "<Ethernet enable=\"true\"><CFG_ETHER_PHYID>9</CFG_ETHER_PHYID></Ethernet>"),
         "Altera", "5CSXFC6", "-"},
        // A CPU section with content, but neither a chip nor cores.
        {"NoChipNoCores.7cf", CpuSection("<INTC><CFG_INTC_PRI_BITS>2</CFG_INTC_PRI_BITS></INTC>"), "", "",
         ""},
        {"NoCores.7cf",
         CpuSection("<chip vendor=\"Altera\" name=\"5CSEBA6\" target=\"-\"/>"
                    "<INTC><CFG_INTC_PRI_BITS>3</CFG_INTC_PRI_BITS></INTC>"),
         "Altera", "5CSEBA6", "-"},
        // A chip the chip table does not list: no markup.
        {"OtherChip.7cf",
         CpuSection(
             "<chip vendor=\"Other\" name=\"XC7Z020\" target=\"ZedBoard\"/><MPCore><Core id=\"X\"/></MPCore>"
             "<INTC><CFG_INTC_PRI_BITS>8</CFG_INTC_PRI_BITS></INTC><UART/>"),
         "Other", "XC7Z020", "ZedBoard"},
        {"EmptyCpu.7cf", "<Ks7Project><Kernel/><CPU/></Ks7Project>", "", "", ""},
        {"Broken.7cf", "<Ks7Project><CPU>", nullptr, nullptr, nullptr},
    };
    return files;
}

class ProjectSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.IsReady()) << session.Error();
        for (const ProjectFile& file : Files()) {
            paths.push_back(file.bytes.empty()
                                ? platform::ToWindowsPath((kSampleTree / "projects" / file.name).string())
                                : folder.Write(file.name, file.bytes));
        }
    }
    void TearDown() override { session.Finish(); }

    // A start on the sample chip, or on the chip identity given.
    void Start(const ProjectFile* identity = nullptr) {
        host::SessionSettings& settings = session.Settings();
        settings = testsupport::SampleTreeSettings();
        if (identity != nullptr && identity->vendor != nullptr) {
            settings.vendor = identity->vendor;
            settings.chip = identity->chip;
            settings.target = identity->target;
        }
        ASSERT_EQ(session.Start(), 0);
    }

    // Everything the configuration shows the host: the display name, the saved CPU section, the answers to
    // every question the plug-in answers itself, the peripheral counts, the board's project template and
    // the validation's lines. Ends the start.
    std::vector<std::string> Observe() {
        ZELKP_API_TABLE& api = session.Api();
        std::vector<std::string> seen;
        ZELKP_PLUGIN_INFO info{};
        api.GetPluginInfo(&info);
        seen.push_back(std::string("name ") + (info.displayName != nullptr ? info.displayName : "(null)"));
        const std::string saved = folder.Write("saved.7cf", kHostFile);
        seen.push_back("save " + std::to_string(api.SaveFile(saved.c_str())));
        seen.push_back(folder.Read("saved.7cf"));
        for (const char* key : kKeys) {
            for (int index : kIndexes) {
                for (int type : {ZELKP_PARAM_INT, ZELKP_PARAM_STRING}) {
                    char buffer[ZELKP_PARAM_STRING_SIZE] = {};
                    int preset = 1500; // the size CFG_PERIPH_NETBUF_SIZE reads
                    std::memcpy(buffer, &preset, sizeof preset);
                    ZELKP_PARAM_QUERY query{key, type, index, 0, buffer, nullptr};
                    const int result = api.HostCommand(ZELKP_CMD_QUERY_PARAM, ZELKP_KIND_CPU,
                                                       reinterpret_cast<LPARAM>(&query));
                    int number = 0;
                    std::memcpy(&number, buffer, sizeof number);
                    std::ostringstream line;
                    line << key << "[" << index << "] type " << type << ": " << result << " int " << number
                         << " text \"" << std::string(buffer, strnlen(buffer, sizeof buffer)) << "\"";
                    seen.push_back(line.str());
                }
            }
        }
        for (const char* peripheral : kPeripherals) {
            for (int mode : {ZELKP_PERIPH_COUNT, ZELKP_PERIPH_IN_USE}) {
                int count = -1;
                ZELKP_PERIPH_QUERY query{"CFG_PERIPH", ZELKP_PARAM_INT, 0, mode, &count, nullptr, peripheral};
                const int result = api.HostCommand(ZELKP_CMD_QUERY_PERIPHERAL, ZELKP_KIND_CPU,
                                                   reinterpret_cast<LPARAM>(&query));
                seen.push_back(std::string(peripheral) + " mode " + std::to_string(mode) + ": " +
                               std::to_string(result) + " " + std::to_string(count));
            }
        }
        char initProject[512] = {};
        seen.push_back("init project " +
                       std::to_string(api.HostCommand(ZELKP_CMD_GET_INIT_PROJECT, sizeof initProject,
                                                      reinterpret_cast<LPARAM>(initProject))) +
                       " " + initProject);
        session.Frame().ClearRecords();
        seen.push_back("validate " + std::to_string(api.Validate()));
        for (const host::LogLine& line : session.Frame().logLines) {
            seen.push_back("log " + line.text);
        }
        session.Finish();
        return seen;
    }

    // The first lines in which two observations differ, each with what the first and the second saw, and
    // how many lines differ.
    static std::string Differences(const std::vector<std::string>& expected,
                                   const std::vector<std::string>& seen) {
        std::string differences;
        int count = 0;
        for (std::size_t i = 0; i < std::max(expected.size(), seen.size()); ++i) {
            const std::string* first = i < expected.size() ? &expected[i] : nullptr;
            const std::string* second = i < seen.size() ? &seen[i] : nullptr;
            if (first != nullptr && second != nullptr && *first == *second) {
                continue;
            }
            if (++count <= 3) {
                differences += "\n  alone:    " + (first != nullptr ? *first : "(none)") +
                               "\n  after it: " + (second != nullptr ? *second : "(none)");
            }
        }
        return count == 0 ? "" : std::to_string(count) + " lines differ" + differences;
    }

    testsupport::TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    host::HostSession session{testsupport::SampleTreeSettings()};
    std::vector<std::string> paths; // of Files(), in order
};

TEST_F(ProjectSequenceTest, OpeningAProjectAfterAnotherGivesWhatOpeningItAloneGives) {
    const std::size_t count = Files().size();
    std::vector<std::vector<std::string>> alone;
    for (std::size_t b = 0; b < count; ++b) {
        Start();
        session.Api().OpenProject(paths[b].c_str());
        alone.push_back(Observe());
    }
    for (std::size_t a = 0; a < count; ++a) {
        for (std::size_t b = 0; b < count; ++b) {
            Start();
            session.Api().OpenProject(paths[a].c_str());
            session.Api().OpenProject(paths[b].c_str());
            EXPECT_EQ(Differences(alone[b], Observe()), "")
                << "open " << Files()[a].name << " open " << Files()[b].name;
        }
    }
}

// New and initialised projects are made for the chip the plug-in configures, which opening a project sets:
// after A they are what they are in a fresh start on A's chip.
TEST_F(ProjectSequenceTest, NewAndInitialisedProjectsAfterAnotherAreThoseOfAFreshStartOnItsChip) {
    const struct {
        const char* entry;
        std::optional<std::size_t> project; // for init-from, the file of Files() it reads
    } entries[] = {{"new", std::nullopt}, {"init", std::nullopt}, {"init-from", 0}, {"init-from", 2}};
    auto run = [&](const auto& entry) {
        ZELKP_API_TABLE& api = session.Api();
        if (std::string(entry.entry) == "new") {
            api.NewProject(0);
        } else {
            api.InitProject(entry.project ? paths[*entry.project].c_str() : nullptr);
        }
    };
    for (std::size_t a = 0; a < Files().size(); ++a) {
        for (const auto& entry : entries) {
            Start(&Files()[a]);
            run(entry);
            const std::vector<std::string> fresh = Observe();
            Start();
            session.Api().OpenProject(paths[a].c_str());
            run(entry);
            EXPECT_EQ(Differences(fresh, Observe()), "")
                << "open " << Files()[a].name << " " << entry.entry
                << (entry.project ? " " + std::string(Files()[*entry.project].name) : "");
        }
    }
}

} // namespace
