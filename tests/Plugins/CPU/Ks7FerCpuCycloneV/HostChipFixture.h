// A started plug-in object over the built library, whose chip identity a test sets: the markup settings
// select their chip, and a save names it, from the plug-in object.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "framework/host/PluginModuleFixture.h"
#include "support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

class HostChipTest : public testsupport::PluginModuleTest {
protected:
    void SetUp() override {
        testsupport::PluginModuleTest::SetUp();
        ZELKP_START_INFO startInfo{nullptr, ZELKP_LANG_BUILTIN, "C:\\Ks7", "C:\\Ks7\\cfg"};
        ZELKP_CHIP_ID chipId{"Altera", "", "-"};
        // Without a description file the plug-in starts all the same, after its message box.
        testsupport::MessageBoxRecorder startBoxes;
        ::testing::internal::CaptureStdout();
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, ""), 0);
        ::testing::internal::GetCapturedStdout();
        plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
        ASSERT_NE(plugin, nullptr);
    }
    void TearDown() override {
        ZELKpFinishPlugin();
        testsupport::PluginModuleTest::TearDown();
    }

    void SetHostChip(const std::string& chip, const std::string& vendor = "Altera",
                     const std::string& target = "-") {
        plugin->m_vendor = vendor;
        plugin->m_chip = chip;
        plugin->m_target = target;
    }

    CKs7FerCpuBase* plugin = nullptr;
};

} // namespace testsupport
