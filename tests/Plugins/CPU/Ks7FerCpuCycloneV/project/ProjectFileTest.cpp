// The CPU section of the project file: what a load takes from it, what a save appends to the host's file,
// and that a save that cannot write leaves the file as it was.
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/HostChipFixture.h"
#include "support/FileBytes.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// In Windows form, as the settings take it. The two folders below stay host paths, because the
// tests open files there directly, and are converted where a path goes to LoadProject.
const std::string kSampleMarkup =
    platform::ToWindowsPath(KS7_SOURCE_DIR "/samples/cfg/Ferro/CycloneV/CycloneV.quarn");
const fs::path kProjects = KS7_SOURCE_DIR "/samples/projects";
const fs::path kFixtures = KS7_SOURCE_DIR "/tests/fixtures/projects";

using testsupport::ReadBytes;

// The configs in short: per core markupName/sleep/exception handlers, intc use/bits, timer
// use/level/clock, per UART name:id:level:fifo, per Ethernet name:phyId:checksumMode.
std::string Summary(const CCycloneVConfigs& configs) {
    // Spells truth values as words, since std::to_string would show them as 1 and 0.
    auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    std::string cores;
    for (const auto& core : configs.cores) {
        // Each handler is its number with the header text straight after it, joined by "+":
        // numbers 1 and 3 with the headers "undef_handler" and "" give "1undef_handler+3". A core
        // without exceptions ends in a bare slash, as in "Core0/false/".
        std::string handlers;
        for (const auto& exception : core.exceptions) {
            handlers += (handlers.empty() ? "" : "+") + std::to_string(exception.no) + exception.hdr;
        }
        cores += (cores.empty() ? "" : ",") + core.markupName + "/" + flag(core.sleep) + "/" + handlers;
    }
    std::string uarts;
    // A UART's use, buffer sizes and clock are left out, so a test that cares about one of them
    // has to check it separately.
    for (const CUart& uart : configs.uarts) {
        uarts += (uarts.empty() ? "" : ",") + uart.name + ":" + uart.id + ":" +
                 std::to_string(uart.interruptLevel) + ":" + flag(uart.fifo);
    }
    std::string ethers;
    for (const CEther& ether : configs.ethers) {
        ethers += (ethers.empty() ? "" : ",") + ether.name + ":" + std::to_string(ether.phyId) + ":" +
                  std::to_string(ether.checksumMode);
    }
    return "cores=" + cores + " intc=" + flag(configs.intc.use) + "/" +
           std::to_string(configs.intc.priorityBits) + " timer=" + flag(configs.timer.use) + "/" +
           std::to_string(configs.timer.interruptLevel) + "/" + std::to_string(configs.timer.clock) +
           " uarts=" + uarts + " ethers=" + ethers;
}

// Gives each test the sample markup's defaults for one chip, a folder of its own and a recorder
// for message boxes. Tests change configs, load or save a project, and compare either the Summary
// text or the file's bytes. configs points to settings, so settings must stay declared before it.
class ProjectFileTest : public testsupport::HostChipTest {
protected:
    void SetUp() override {
        HostChipTest::SetUp();
        SetHostChip("5CSEBA5", "Altera", "CV-SoC-DevKit");
        // A fatal failure in SetUp keeps the test body from running, so no test starts without the
        // markup.
        ASSERT_TRUE(settings.Load(kSampleMarkup.c_str()));
        settings.LoadPeripheralMarkup(kSampleMarkup.c_str());
        ResetConfigs();
    }

    // The markup's defaults, with an interrupt controller that no file or markup gives, which shows
    // whether a load reached it.
    void ResetConfigs() {
        // The order matters. The load appends channels, so the lists are cleared first; it also
        // writes the sample's priority bits, so the mark 99 has to be set after it.
        configs.Clear();
        configs.LoadFromSettings(&settings);
        configs.intc.priorityBits = 99;
    }

    // A fresh copy of the host file to save into; its Windows-form path.
    std::string FreshHostFile(const std::string& name) {
        // copy_file throws if the target exists, so a name can be used once per folder unless the
        // test removes the file in between.
        fs::copy_file(kProjects / "HostOnly.7cf", folder.path / name);
        return folder.WindowsPath(name);
    }

    testsupport::TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    CCycloneVSettings settings;
    CCycloneVConfigs configs{&settings};
};

// The Summary right after ResetConfigs, and so the sign of a load that changed nothing. The
// markup's exceptions have numbers but no headers, its UARTs have ids but no names, and 99 is the
// fixture's mark.
const char* const kDefaults =
    "cores=Core0/true/1+2+3+4,Core1/false/1+2+3+4 intc=true/99 timer=true/16/200000000 "
    "uarts=:DID_UART0:8:true,:DID_UART1:8:true ethers=Ethernet0:1:3";

TEST_F(ProjectFileTest, TheSampleProjectSavedIntoAFreshHostFile) {
    ASSERT_TRUE(
        configs.LoadProject(platform::ToWindowsPath((kProjects / "DualCore.7cf").string()).c_str(), nullptr));
    // The file's values replace the markup's: the mark 99 becomes 6, the timer's level 16 becomes
    // 20, and the UARTs now have names. Exception 3 of Core0 has no header and shows as its bare
    // number.
    EXPECT_EQ(
        Summary(configs),
        "cores=Core0/false/1undef_handler+2svc_handler+3+4dabort_handler,Core1/true/2core1_svc+4core1_dabort"
        " intc=true/6 timer=true/20/250000000 uarts=UART0:DID_CONSOLE:12:true,UART1:DID_UART1:16:false"
        " ethers=Ethernet0:3:3");

    // Each save appends a CPU section to the file it is given, so the two ways of saving need a
    // host file each to be compared with the same expected bytes.
    const std::string saved = FreshHostFile("saved.7cf");
    const std::string exported = FreshHostFile("exported.7cf");
    ASSERT_TRUE(configs.SaveProject(saved.c_str(), nullptr));
    ASSERT_TRUE(configs.SaveXml(exported.c_str(), nullptr));
    const std::string expected = ReadBytes(kFixtures / "DualCore.saved.7cf");
    EXPECT_EQ(ReadBytes(folder.path / "saved.7cf"), expected);
    EXPECT_EQ(ReadBytes(folder.path / "exported.7cf"), expected) << "an export writes the same tree";

    // The sample is what a save writes: saved into its own host part, it comes out unchanged.
    const std::string sample = ReadBytes(kProjects / "DualCore.7cf");
    // Cuts the sample just before the indentation of its CPU section and closes the root again,
    // which gives the file as it would be before a save. The search text has to match the writer's
    // two-space indent.
    const std::size_t cpu = sample.find("  <CPU ");
    ASSERT_NE(cpu, std::string::npos);
    const std::string hostPart = sample.substr(0, cpu) + "</Ks7Project>\n";
    ASSERT_TRUE(configs.SaveProject(folder.Write("host-part.7cf", hostPart).c_str(), nullptr));
    EXPECT_EQ(ReadBytes(folder.path / "host-part.7cf"), sample);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ProjectFileTest, LoadRules) {
    // Sleep is false and there are no exceptions, while the markup gives Core0 true and four of
    // them. A core that took this element therefore shows "Core0/false/", with its handler list
    // replaced and not merged.
    const char* const core0 = "<Core id='Core0'><CFG_LOWPOWER_SLEEP>false</CFG_LOWPOWER_SLEEP></Core>";
    // The summaries show how far a load got. Bits 99 with timer level 16 mean that nothing was
    // touched. Bits 99 with level 240 mean that the configs were cleared and the load ended before
    // the interrupt controller. Bits 4 with level 240 are the read defaults of a finished load
    // whose file gives no values for the two devices.
    const struct {
        const char* what;
        std::string file; // the whole file; "" for a file that does not exist
        bool result;
        std::string summary;
        std::size_t boxes;
    } cases[] = {
        {"Core elements go to the cores by position, whatever their id",
         "<Ks7Project><CPU><MPCore><Core id='Y'><Exception no='9' hdr='h'/></Core><Other/><core id='no'/>"
         "<Core id='X'><CFG_LOWPOWER_SLEEP>1</CFG_LOWPOWER_SLEEP></Core></MPCore></CPU></Ks7Project>",
         true, "cores=Y/false/9h,X/true/ intc=true/4 timer=true/240/200000000 uarts= ethers=", 0},
        {"cores without a Core element keep the markup's values",
         std::string("<Ks7Project><CPU><MPCore>") + core0 + "</MPCore></CPU></Ks7Project>", true,
         "cores=Core0/false/,Core1/false/1+2+3+4 intc=true/4 timer=true/240/200000000 uarts= ethers=", 0},
        {"surplus Core elements are ignored",
         std::string("<Ks7Project><CPU><MPCore>") + core0 + core0 +
             "<Core id='Core2'/></MPCore></CPU></Ks7Project>",
         true, "cores=Core0/false/,Core0/false/ intc=true/4 timer=true/240/200000000 uarts= ethers=", 0},
        {"only the first MPCore is read",
         std::string("<Ks7Project><CPU><MPCore/><MPCore>") + core0 + "</MPCore></CPU></Ks7Project>", true,
         "cores=Core0/true/1+2+3+4,Core1/false/1+2+3+4 intc=true/4 timer=true/240/200000000 uarts= ethers=",
         0},
        {"interleaved UART and Ethernet elements keep each list's order",
         "<Ks7Project><CPU><MPCore/><UART name='A'><CFG_UART_IPL>1</CFG_UART_IPL></UART><Ethernet/>"
         "<UART name='B' enable='true'/><Ethernet name='lan'><CFG_ETHER_PHYID>4</CFG_ETHER_PHYID></Ethernet>"
         "</CPU></Ks7Project>",
         true,
         "cores=Core0/true/1+2+3+4,Core1/false/1+2+3+4 intc=true/4 timer=true/240/200000000 "
         "uarts=A:DID_UART:1:true,B:DID_UART:224:true ethers=:1:3,lan:4:0",
         0},
        {"empty UART and Ethernet elements are reset records; text alone is no content",
         "<Ks7Project><CPU><MPCore/><UART/><UART>text</UART><UART "
         "enable='true'/><Ethernet/><Ethernet>x</Ethernet>"
         "<Ethernet enable='false'/></CPU></Ks7Project>",
         true,
         "cores=Core0/true/1+2+3+4,Core1/false/1+2+3+4 intc=true/4 timer=true/240/200000000 "
         "uarts=::224:true,::224:true,:DID_UART:224:true ethers=:1:3,:1:3,Ethernet0:1:0",
         0},
        {"values that do not convert take the read defaults",
         "<Ks7Project><CPU fileversion='abc' pluginversion=''><MPCore><Core id='Core0'>"
         "<CFG_LOWPOWER_SLEEP>yes</CFG_LOWPOWER_SLEEP></Core></MPCore>"
         "<INTC enable=' false '><CFG_INTC_PRI_BITS>12abc</CFG_INTC_PRI_BITS></INTC>"
         "<Timer enable='0'><CFG_TIM_IPL>0x10</CFG_TIM_IPL><CFG_TIM_CLK>-5</CFG_TIM_CLK></Timer>"
         "<UART name='U'><CFG_UART_IPL>0x20</CFG_UART_IPL><CFG_UART_FIFO>0</CFG_UART_FIFO></UART>"
         "<Ethernet><CFG_ETHER_PHYID> 7 </CFG_ETHER_PHYID><CFG_ETHER_CSUM_MODE>three</CFG_ETHER_CSUM_MODE>"
         "</Ethernet></CPU></Ks7Project>",
         true,
         "cores=Core0/false/,Core1/false/1+2+3+4 intc=false/4 timer=false/240/200000000 "
         "uarts=U:DID_UART:224:false ethers=Ethernet0:7:0",
         0},
        {"absent INTC and Timer give their read defaults",
         "<Ks7Project><CPU fileversion='300'><MPCore/></CPU></Ks7Project>", true,
         "cores=Core0/true/1+2+3+4,Core1/false/1+2+3+4 intc=true/4 timer=true/240/200000000 uarts= ethers=",
         0},
        {"of two CPU sections the first is read",
         "<Ks7Project><CPU><MPCore/><UART name='first'/></CPU><CPU><MPCore/><UART name='second'/></CPU>"
         "</Ks7Project>",
         true,
         "cores=Core0/true/1+2+3+4,Core1/false/1+2+3+4 intc=true/4 timer=true/240/200000000 "
         "uarts=first:DID_UART:224:true ethers=",
         0},
        // No MPCore ends the load after the configs were cleared and their cores rebuilt from the markup.
        {"a CPU with content but no MPCore",
         "<Ks7Project><CPU><INTC enable='false'/><UART name='A'/></CPU></Ks7Project>", false,
         "cores=Core0/true/1+2+3+4,Core1/false/1+2+3+4 intc=true/99 timer=true/240/200000000 uarts= ethers=",
         0},
        {"version attributes alone are content",
         "<Ks7Project><CPU fileversion='300' pluginversion='100'/></Ks7Project>", false,
         "cores=Core0/true/1+2+3+4,Core1/false/1+2+3+4 intc=true/99 timer=true/240/200000000 uarts= ethers=",
         0},
        // Up to here nothing changes.
        {"a CPU without content", "<Ks7Project><CPU/><Other/></Ks7Project>", false, kDefaults, 0},
        {"no CPU", "<Ks7Project><Kernel/></Ks7Project>", false, kDefaults, 0},
        {"a Ks7Project without content", "<Ks7Project/>", false, kDefaults, 0},
        {"another root element", "<Project><CPU><MPCore/></CPU></Project>", false, kDefaults, 0},
        {"a file that does not parse", "<Ks7Project><CPU>", false, kDefaults, 1},
        {"a file that does not exist", "", false, kDefaults, 1},
    };
    // Numbers the files, so that no case finds the file of an earlier one.
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A load leaves its values in configs, also when it fails half way, so each case starts
        // from the defaults again.
        ResetConfigs();
        const std::string name = "case" + std::to_string(index++) + ".7cf";
        // An empty file text stands for a missing file: the path is formed but nothing is written
        // there.
        const std::string path = c.file.empty() ? folder.WindowsPath(name) : folder.Write(name, c.file);
        // The expected count is per case, so boxes from earlier cases must go.
        boxes.boxes.clear();
        EXPECT_EQ(configs.LoadProject(path.c_str(), nullptr), c.result);
        EXPECT_EQ(Summary(configs), c.summary);
        EXPECT_EQ(boxes.boxes.size(), c.boxes);
    }
}

// A truth value the reading does not take keeps the read default through an open and a save: a timer
// that the file does not switch off stays on.
TEST_F(ProjectFileTest, ATruthValueThatDoesNotReadIsSavedAsTheReadDefault) {
    // Neither "00" nor "+1" is an accepted truth value, though both look like numbers. The timer
    // falls back to true and the UART to false, so the two elements cover both read defaults.
    const std::string path = folder.Write("enable.7cf", "<Ks7Project><CPU><MPCore/><Timer enable='00'/>"
                                                        "<UART name='U' enable='+1'/></CPU></Ks7Project>");
    ASSERT_TRUE(configs.LoadProject(path.c_str(), nullptr));
    EXPECT_TRUE(configs.timer.use);
    ASSERT_EQ(configs.uarts.size(), 1u);
    EXPECT_FALSE(configs.uarts[0].use);
    const std::string saved = FreshHostFile("saved.7cf");
    ASSERT_TRUE(configs.SaveProject(saved.c_str(), nullptr));
    const std::string bytes = ReadBytes(folder.path / "saved.7cf");
    EXPECT_NE(bytes.find("<Timer enable=\"true\">"), std::string::npos) << bytes;
    // The UART is saved under the name of its position, UART0, although the file called it U. The
    // unreadable enable text is replaced by the default that was read.
    EXPECT_NE(bytes.find("<UART name=\"UART0\" enable=\"false\">"), std::string::npos) << bytes;
}

// Moves on by one character after each hit, so overlapping hits count too: "aa" occurs twice in
// "aaa".
std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A save appends and a load reads the first section: a file saved into twice still loads the older one.
TEST_F(ProjectFileTest, SavingTwiceAppendsASecondSection) {
    const std::string path = FreshHostFile("twice.7cf");
    // The two saves get different levels, 12 and 13, so that the load at the end shows which
    // section it read.
    configs.uarts[0].interruptLevel = 12;
    ASSERT_TRUE(configs.SaveProject(path.c_str(), nullptr));
    configs.uarts[0].interruptLevel = 13;
    // The four values become the section's fileversion, its pluginversion, and the name and value
    // of one more attribute. The save above passes null and gets 300 and 100 without the extra
    // attribute.
    ZELKP_PROJECT_VERSION version{301, 102, "saved.by", "ks7 test"};
    ASSERT_TRUE(configs.SaveProject(path.c_str(), &version));

    const std::string bytes = ReadBytes(folder.path / "twice.7cf");
    EXPECT_EQ(CountOf(bytes, "<CPU "), 2u);
    EXPECT_EQ(CountOf(bytes, "<CPU fileversion=\"300\" pluginversion=\"100\">"), 1u);
    EXPECT_EQ(CountOf(bytes, "<CPU fileversion=\"301\" pluginversion=\"102\" saved.by=\"ks7 test\">"), 1u);
    EXPECT_LT(bytes.find("pluginversion=\"100\""), bytes.find("pluginversion=\"102\""));
    // The last place where a closing tag is directly followed by a new CPU section is also the
    // first closing tag in the file, so nothing stands between the two sections.
    EXPECT_EQ(bytes.rfind("</CPU>\n  <CPU "), bytes.find("</CPU>")) << "the second section follows the first";

    // configs still holds level 13 from the second save. Going back to the markup's 8 makes sure
    // that the 12 below comes from the file.
    ResetConfigs();
    ASSERT_TRUE(configs.LoadProject(path.c_str(), nullptr));
    EXPECT_EQ(configs.uarts.at(0).interruptLevel, 12);
}

// A device id with white space at its ends or inside (from character references in a project file, or
// pasted on a page) is the same after a save and the next open, and so is the save after that.
TEST_F(ProjectFileTest, TextsKeepTheirWhiteSpaceThroughASaveAndTheNextOpen) {
    // Blanks in front, behind and doubled inside, a tab, line ends and an id of nothing but
    // blanks: the places where trimming or collapsing on either the write or the read would change
    // the text.
    for (const char* id : {" DID", "DID ", "DID  UART", "DID\tUART", "DID\nUART", "DID\r\n", "  "}) {
        // PrintToString escapes control characters, so a failure message shows which id it was.
        SCOPED_TRACE(testing::PrintToString(std::string(id)));
        configs.uarts.at(0).id = id;
        const std::string first = FreshHostFile("first.7cf");
        ASSERT_TRUE(configs.SaveProject(first.c_str(), nullptr));
        // Puts the markup's DID_UART0 back, so that the id compared below can only come from the
        // file.
        ResetConfigs();
        ASSERT_TRUE(configs.LoadProject(first.c_str(), nullptr));
        EXPECT_EQ(configs.uarts.at(0).id, id);
        const std::string second = FreshHostFile("second.7cf");
        ASSERT_TRUE(configs.SaveProject(second.c_str(), nullptr));
        // The reloaded configs must write the same bytes again, so that repeated opening and
        // saving does not change the file step by step.
        EXPECT_EQ(ReadBytes(folder.path / "second.7cf"), ReadBytes(folder.path / "first.7cf"));
        // Both names are used again in the next round, and FreshHostFile cannot copy over an
        // existing file.
        fs::remove(folder.path / "first.7cf");
        fs::remove(folder.path / "second.7cf");
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// Saving keeps the file's permissions, and through a link replaces the file it names.
TEST_F(ProjectFileTest, ASaveKeepsPermissionsAndLinks) {
    const std::string path = FreshHostFile("project.7cf");
    fs::permissions(folder.path / "project.7cf", fs::perms(0640));
    // The relative target is resolved from the link's own folder, so the link reaches the project
    // file beside it.
    fs::create_symlink("project.7cf", folder.path / "link.7cf");
    ASSERT_TRUE(configs.SaveProject(folder.WindowsPath("link.7cf").c_str(), nullptr));

    // A save that renamed a new file over the given path would turn the link into a plain file.
    // The link has to remain, and the section has to arrive in the file behind it.
    EXPECT_TRUE(fs::is_symlink(folder.path / "link.7cf"));
    EXPECT_EQ(fs::status(folder.path / "project.7cf").permissions(), fs::perms(0640));
    EXPECT_EQ(CountOf(ReadBytes(folder.path / "project.7cf"), "<CPU "), 1u);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path)) {
        names.push_back(entry.path().filename().string());
    }
    // The two are the project file and the link.
    EXPECT_EQ(names.size(), 2u) << "no temporary file stays behind";
}

// Saving into a file without Ks7Project, or one that cannot be read, writes nothing.
TEST_F(ProjectFileTest, SavesThatCannotReadTheFileWriteNothing) {
    // The boxes column is the count for one save. A file that parses but has another root is
    // refused without a message, while one that cannot be parsed or opened shows one box.
    const struct {
        const char* what;
        std::string file; // "" for a file that does not exist
        std::size_t boxes;
    } cases[] = {
        {"no Ks7Project", "<Project><Kernel/></Project>", 0},
        {"not well-formed", "<Ks7Project><Kernel>", 1},
        {"no file", "", 1},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "save" + std::to_string(index++) + ".7cf";
        const std::string path = c.file.empty() ? folder.WindowsPath(name) : folder.Write(name, c.file);
        boxes.boxes.clear();
        EXPECT_FALSE(configs.SaveProject(path.c_str(), nullptr));
        EXPECT_FALSE(configs.SaveXml(path.c_str(), nullptr));
        // Twice the column's number, because SaveProject and SaveXml each try and each report.
        EXPECT_EQ(boxes.boxes.size(), 2 * c.boxes);
        if (c.file.empty()) {
            // A failed save must not create the file it could not read.
            EXPECT_FALSE(fs::exists(folder.path / name));
        } else {
            EXPECT_EQ(ReadBytes(folder.path / name), c.file);
        }
    }
}

// A save that cannot write keeps the file byte for byte, shows the writer's error with no owner, the
// default caption and the error icon, and answers false.
TEST_F(ProjectFileTest, AFailedWriteLeavesTheFileAsItWas) {
    const std::string original = ReadBytes(kProjects / "DualCore.7cf");
    // A file size limit makes the write fail part way, for every user, root included; the save runs in a
    // child process that carries the limit.
    {
        const std::string path = folder.Write("limited.7cf", original);
        // The child's expectations and recorded boxes would stay in its own memory, so it sends
        // its result to the parent as text through this pipe.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // By default this signal ends the process when the size limit is passed. Ignored, it
            // lets the write return an error, which is the path under test.
            std::signal(SIGXFSZ, SIG_IGN);
            // Soft and hard limit are both 512 bytes. The limit holds for files, so the report can
            // still go through the pipe.
            const rlimit limit{512, 512};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // Created after the fork, so it holds what this save shows and nothing from the
            // parent's setup.
            testsupport::MessageBoxRecorder childBoxes;
            const bool saved = configs.SaveProject(path.c_str(), nullptr);
            std::string report = std::string(saved ? "true" : "false") + "\n";
            for (const auto& box : childBoxes.boxes) {
                // One line per box with text, owner, caption and type, joined by "|". A null owner
                // shows as 0, and "default" means that no caption was passed.
                report += box.text + "|" + std::to_string(reinterpret_cast<std::uintptr_t>(box.owner)) + "|" +
                          (box.hasCaption ? "caption" : "default") + "|" + std::to_string(box.type) + "\n";
            }
            // The child then leaves through _exit, which runs no destructors or exit handlers: the
            // fixture and its folder remain the parent's to clean up, and the test run is not
            // finished twice.
            [[maybe_unused]] ssize_t written = ::write(pipeFds[1], report.data(), report.size());
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        // The parent has closed its own write end by now. Otherwise read would never see the end
        // of the data, and the loop below would wait forever after the child is gone.
        std::string report;
        char buffer[512];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
            report.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(pipeFds[0]);
        int status = 0;
        // Waits after the pipe is drained, which collects the child and shows whether it ended
        // normally or by a signal.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // The first line is the save's answer, the second its one box: null owner, default caption
        // and the error icon. A further box would add a line and fail the comparison.
        EXPECT_EQ(report, "false\nXMLException Error at file \"" + path +
                              "\", line 0\n  Message: write error|0|default|" + std::to_string(MB_ICONERROR) +
                              "\n");
        EXPECT_EQ(ReadBytes(folder.path / "limited.7cf"), original);
        // The folder still has one entry, so the broken-off write left no partial file beside the
        // original.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
    }
}

// Permissions that forbid writing stop every user but root, and end as a failed write does.
TEST_F(ProjectFileTest, PermissionsThatForbidWritingLeaveTheFileAsItWas) {
    // Root passes the permission checks, so the saves below would succeed and the test would show
    // nothing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes read-only files and folders";
    }
    const std::string original = ReadBytes(kProjects / "DualCore.7cf");
    // Each case forbids one thing. A read-only file in a writable folder could still be replaced
    // by a rename, which needs write permission on the folder alone, so the save has to refuse it
    // on account of the file's own permissions. The second case has a writable file in a folder
    // that takes no new entries.
    const struct {
        const char* what;
        const char* folderName;
        fs::perms folderPerms;
        fs::perms filePerms;
    } cases[] = {
        {"a read-only file", "ro-file", fs::perms(0755), fs::perms(0444)},
        {"a read-only folder", "ro-folder", fs::perms(0555), fs::perms(0644)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(folder.path / c.folderName);
        const std::string name = std::string(c.folderName) + "/project.7cf";
        // The file is written while its folder is still writable; the permissions are taken away
        // afterwards.
        const std::string path = folder.Write(name, original);
        fs::permissions(folder.path / name, c.filePerms);
        fs::permissions(folder.path / c.folderName, c.folderPerms);
        boxes.boxes.clear();
        EXPECT_FALSE(configs.SaveProject(path.c_str(), nullptr));
        // Given back before the ASSERT below, which may leave the test: a folder without write
        // permission would keep its file from being deleted at cleanup.
        fs::permissions(folder.path / c.folderName, fs::perms(0755));
        // The lines below read the first box, so a missing one has to stop the test here.
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text,
                  "XMLException Error at file \"" + path + "\", line 0\n  Message: cannot open file");
        EXPECT_EQ(boxes.boxes[0].type, static_cast<UINT>(MB_ICONERROR));
        EXPECT_EQ(ReadBytes(folder.path / name), original);
    }
}

} // namespace
