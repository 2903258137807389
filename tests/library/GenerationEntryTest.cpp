// The generation entry of the plug-in library over the sample installation, driven as the host does:
// the result lines reach the host's output, and the generated and copied files are C that compiles.
#include "library/LibraryHost.h"
#include "platform/win32/CodePage.h"
#include "support/FileBytes.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using testsupport::ReadBytes;

class GenerationEntryTest : public ::testing::Test {
protected:
    static host::SessionSettings SampleSettings() { return testsupport::SampleTreeSettings(); }

    void SetUp() override {
        ASSERT_TRUE(session.IsReady()) << session.Error();
        ASSERT_EQ(testsupport::LoadSampleAnswers(session), "");
        ::testing::internal::CaptureStdout();
        ASSERT_EQ(session.Start(), 0);
        ASSERT_EQ(session.Api().NewProject(0), 0);
        ::testing::internal::GetCapturedStdout();
        session.Frame().ClearRecords();
    }
    void TearDown() override { session.Finish(); }

    // The result lines with the output folder written as O; every one a success.
    std::vector<std::string> ResultTargets(const std::string& out) {
        std::vector<std::string> targets;
        const std::string success = " :" + platform::Utf8ToCp932("成功");
        for (const host::LogLine& line : session.Frame().logLines) {
            EXPECT_EQ(line.level, ZELKP_LOG_RESULT) << platform::Cp932ToUtf8(line.text);
            EXPECT_EQ(line.length, static_cast<int>(line.text.size()));
            std::string text = line.text;
            EXPECT_TRUE(text.ends_with(success)) << platform::Cp932ToUtf8(text);
            text.resize(text.size() - std::min(text.size(), success.size()));
            EXPECT_EQ(text.rfind(out, 0), 0u) << text;
            targets.push_back("O" + text.substr(std::min(text.size(), out.size())));
        }
        return targets;
    }

    // Passes every C source and header below the folder through the compiler; the number checked.
    int CompileAll(const fs::path& top) {
        std::ofstream(folder.path / "unit.c") << "typedef int header_check;\n";
        int checked = 0;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            const fs::path& source = entry.path();
            if (!entry.is_regular_file() || (source.extension() != ".c" && source.extension() != ".h")) {
                continue;
            }
            SCOPED_TRACE(source.string());
            // A header is checked as the first include of a unit of its own.
            const std::string input =
                source.extension() == ".h"
                    ? "-include " + source.string() + " -x c - <" + (folder.path / "unit.c").string()
                    : source.string();
            const fs::path log = folder.path / "cc.log";
            const std::string command = "cc -std=c99 -pedantic -Wall -Wextra -Werror -fsyntax-only -I" +
                                        top.string() + " " + input + " >" + log.string() + " 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0) << ReadBytes(log) << "\n" << ReadBytes(source);
            ++checked;
        }
        return checked;
    }

    testsupport::TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    host::HostSession session{SampleSettings()};
};

TEST_F(GenerationEntryTest, TheSampleProjectGeneratesSourcesThatCompile) {
    const std::string out = folder.WindowsPath("out");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(session.Api().GenerateOutput(out.c_str()), 0);
    const std::string console = ::testing::internal::GetCapturedStdout();

    // The sample chip's defaults: both cores, UART0 in use, the timer in use; no Ethernet controller in use.
    const std::vector<std::string> expected{
        "O\\core0\\ks7_core_cfg.h", "O\\core0\\ks7_vectors.c", "O\\core0\\start_core0.c",
        "O\\core1\\ks7_core_cfg.h", "O\\core1\\socfpga_cv.h", "O\\core1\\ks7_vectors.c",
        "O\\core1\\start_core1.c", "O\\ks7_intc_cfg.h", "O\\ks7_intc_cfg.c", "O\\gic_pl390.c",
        "O\\gic_pl390.h", "O\\ks7_ptimer_cfg.c", "O\\a9_ptimer.c", "O\\a9_ptimer.h", "O\\ks7_uart_cfg.h",
        "O\\ks7_uart_cfg.c", "O\\dw_uart.c", "O\\dw_uart.h",
        // Common's two script lists are one list, run before its copies.
        "O\\ks7_cpu_cfg.h", "O\\ks7_cpu_cfg.c", "O\\ks7_cpu_a9.h", "O\\ks7_cpu_a9.c",
        "O\\include\\ks7_config.h", "O\\board_cv_devkit.c", "O\\board_cv_devkit.h"};
    EXPECT_EQ(ResultTargets(out), expected);
    // The console echoes every line, as the person at the host reads it.
    EXPECT_NE(console.find(out + "\\ks7_cpu_cfg.h :成功\n"), std::string::npos) << console;
    EXPECT_TRUE(boxes.boxes.empty());

    EXPECT_EQ(CompileAll(folder.path / "out"), 25);
}

// A second run over the same folder finds every copy up to date and writes the scripts' files again.
TEST_F(GenerationEntryTest, ASecondRunSucceedsAgain) {
    const std::string out = folder.WindowsPath("out");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(session.Api().GenerateOutput(out.c_str()), 0);
    const std::size_t first = session.Frame().logLines.size();
    session.Frame().ClearRecords();
    EXPECT_EQ(session.Api().GenerateOutput(out.c_str()), 0);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(ResultTargets(out).size(), first);
}

// A project with one of its two Ethernet controllers in use and no UART, on another board: the lists of
// both controllers run, the UART driver's do not, and the copies are the project's board's.
TEST_F(GenerationEntryTest, AProjectWithOneEthernetControllerRunsBothControllersLists) {
    const std::string project = folder.Write(
        "ether.7cf", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ks7Project>"
                     "<CPU fileversion=\"300\" pluginversion=\"100\">"
                     "<chip vendor=\"Altera\" name=\"5CSEBA6\" target=\"CV-Eval-Mini\"/>"
                     "<MPCore><Core id=\"CPU0\"/><Core id=\"CPU1\"/></MPCore>"
                     "<UART name=\"UART0\" enable=\"false\"/><UART name=\"UART1\" enable=\"false\"/>"
                     "<Ethernet name=\"Ethernet0\" enable=\"true\"/>"
                     "<Ethernet name=\"Ethernet1\" enable=\"false\"/></CPU></Ks7Project>\n");
    const std::string out = folder.WindowsPath("out");
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(session.Api().OpenProject(project.c_str()), 0);
    session.Frame().ClearRecords();
    EXPECT_EQ(session.Api().GenerateOutput(out.c_str()), 0);
    ::testing::internal::GetCapturedStdout();

    std::vector<std::string> targets = ResultTargets(out);
    const std::vector<std::string> ethernet{"O\\ks7_ether0_cfg.c", "O\\dw_gmac.c",        "O\\dw_gmac.h",
                                            "O\\ether_phy.c",      "O\\ks7_ether1_cfg.c", "O\\dw_gmac.c",
                                            "O\\dw_gmac.h",        "O\\ether_phy.c"};
    auto first = std::search(targets.begin(), targets.end(), ethernet.begin(), ethernet.end());
    EXPECT_NE(first, targets.end()) << testing::PrintToString(targets);
    // After the drivers come Common, Extra and the board of the project's target.
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(targets.back(), "O\\board_eval_mini.c");
    EXPECT_EQ(std::count(targets.begin(), targets.end(), "O\\board_cv_devkit.c"), 0);
    EXPECT_EQ(std::count(targets.begin(), targets.end(), "O\\ks7_uart_cfg.c"), 0);
    EXPECT_EQ(CompileAll(folder.path / "out"), 25);
}

} // namespace
