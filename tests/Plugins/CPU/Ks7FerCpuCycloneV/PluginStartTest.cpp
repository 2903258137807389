/*
 * Starts and finishes the plug-in through the calls its host uses, then looks into the resulting
 * object. The fixture writes a description file whose ChipFile entry leads to a chip list, and the
 * tests follow that path to the chip table, the core name and the initial project of a target.
 * Starts can follow each other within a test, with or without a finish in between, which shows
 * what is kept from one to the next. Errors are observed through recorded message boxes and
 * captured standard output.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "framework/host/PluginModuleFixture.h"
#include "framework/host/ZELKpPluginFile.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Start of the plug-in object over the built library, with a description file in the host's
// configuration folder that names a chip file beside it.
class PluginStartTest : public testsupport::PluginModuleTest {
protected:
    void SetUp() override {
        PluginModuleTest::SetUp();
        std::filesystem::create_directories(folder.path / "cfg" / "Ferro");
        folder.Write("cfg/plugin.xml",
                     "<Plugin class='CPU'><ChipFile>$(KS7_CFG_FER)\\chips.xml</ChipFile></Plugin>");
        folder.Write("cfg/Ferro/chips.xml",
                     "<ChipList core='Cortex-A9'>"
                     "<chip name='5CSEBA6' quarn_file='CycloneV.quarn'><targets>"
                     "<target name='CV-SoC-DevKit' init-project='devkit.7cf'/>"
                     "<target name='-' init-project='none.7cf'/></targets></chip>"
                     "<chip name='5CSXFC6'><targets><target name='CV-SoC-DevKit' init-project='sx.7cf'/>"
                     "</targets></chip></ChipList>");
    }
    void TearDown() override {
        // Also runs after a test that has already finished the plug-in, so finishing without a
        // running plug-in has to be harmless. It comes before the base class takes its part down.
        ZELKpFinishPlugin();
        PluginModuleTest::TearDown();
    }

    CKs7FerCpuBase* Start(const char* chip, const char* target,
                          const char* description = "$(KS7_CFG)\\plugin.xml") {
        ZELKP_CHIP_ID chipId{"Altera", chip, target};
        // A failed start is only recorded here and does not stop the test, hence the null check
        // that callers make before using the pointer.
        EXPECT_EQ(ZELKpStartPlugin(&startInfo, &chipId, description), 0);
        return dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
    }

    testsupport::TempFolder folder;
    // Members are initialised in declaration order: the folder must exist before its path is
    // taken, and startInfo keeps a pointer into this string.
    const std::string config = folder.WindowsPath("cfg");
    ZELKP_START_INFO startInfo{nullptr, ZELKP_LANG_BUILTIN, "C:\\Ks7", config.c_str()};
    testsupport::MessageBoxRecorder boxes;
};

TEST_F(PluginStartTest, ChipTableComesFromTheDescriptionsChipFile) {
    CKs7FerCpuBase* plugin = Start("5CSEBA6", "CV-SoC-DevKit");
    ASSERT_NE(plugin, nullptr);
    EXPECT_TRUE(boxes.boxes.empty());
    // Both steps are visible in this path: the description was found, and the variable in its
    // ChipFile text was replaced by the Ferro folder below the configuration folder.
    EXPECT_EQ(plugin->m_pluginFile->m_chipFile, config + "\\Ferro\\chips.xml");
    ASSERT_EQ(plugin->m_chipTable.chips.size(), 2u);
    EXPECT_EQ(plugin->m_chipTable.chips[1].name, "5CSXFC6");
}

// The core belongs to the whole chip list, so a listed chip has it even when its target is
// unknown. Chip names are compared with case, so "5csxfc6" finds neither a core nor a project.
TEST_F(PluginStartTest, CoreAndTemplateOfTheHostsChip) {
    const struct {
        const char* chip;
        const char* target;
        const char* core;
        const char* initProject; // "unchanged" when the caller's text stays
    } cases[] = {
        {"5CSEBA6", "CV-SoC-DevKit", "Cortex-A9", "devkit.7cf"},
        {"5CSXFC6", "CV-SoC-DevKit", "Cortex-A9", "sx.7cf"},
        // A target named "-" is found like any other.
        {"5CSEBA6", "-", "Cortex-A9", "none.7cf"},
        {"5CSXFC6", "-", "Cortex-A9", "unchanged"},
        {"5CSXFC6", "CV-Eval-Mini", "Cortex-A9", "unchanged"},
        {"5csxfc6", "CV-SoC-DevKit", "", "unchanged"},
        {"", "-", "", "unchanged"},
    };
    for (const auto& c : cases) {
        CKs7FerCpuBase* plugin = Start(c.chip, c.target);
        ASSERT_NE(plugin, nullptr);
        EXPECT_EQ(plugin->GetChipCore(), c.core) << c.chip;
        EXPECT_EQ(GetCurrentChipCore(), c.core) << c.chip;
        // The call answers true even when nothing is found and then leaves the text alone; this
        // marker tells that apart from an empty result.
        std::string initProject = "unchanged";
        EXPECT_TRUE(plugin->GetTargetInitProject(&initProject));
        EXPECT_EQ(initProject, c.initProject) << c.chip << " " << c.target;
        ZELKpFinishPlugin();
    }
    EXPECT_EQ(GetCurrentChipCore(), "");
}

// The chip file is read again at every start: a start that cannot read it keeps the table of the start
// before and tells why on the console only.
TEST_F(PluginStartTest, UnreadableChipFileKeepsTheTableAndIsReportedOnTheConsole) {
    // Fills the table that the next start must keep. The second description names a chip file that
    // does not exist, so sx.7cf can only come from this first read.
    Start("5CSEBA6", "-");
    folder.Write("cfg/other.xml", "<Plugin><ChipFile>$(KS7_CFG)\\gone.xml</ChipFile></Plugin>");
    testing::internal::CaptureStdout();
    CKs7FerCpuBase* plugin = Start("5CSXFC6", "CV-SoC-DevKit", "$(KS7_CFG)\\other.xml");
    std::string console = testing::internal::GetCapturedStdout();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(console, "XMLException Error at file \"" + config +
                           "\\gone.xml\", line 0, column 0\n   Message: Failed to open file\n");
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(plugin->GetChipCore(), "Cortex-A9");
    std::string initProject;
    plugin->GetTargetInitProject(&initProject);
    EXPECT_EQ(initProject, "sx.7cf");

    // A readable chip file says nothing.
    testing::internal::CaptureStdout();
    Start("5CSXFC6", "-");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

} // namespace
