#include "framework/host/PluginModule.h"
#include "framework/host/ZELKpApp.h"
#include "host/HostFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class LogToHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The frame has to exist before the plug-in starts, because the start information passes
        // its address on as the host.
        ASSERT_TRUE(frame.Create());
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, ""), 0);
    }
    void TearDown() override { ZELKpFinishPlugin(); }

    static void Log(int level, const char* text) {
        ZELKP_LOG_RECORD record{level, 0, static_cast<int>(std::strlen(text)), text};
        LogToHost(&record);
    }

    host::HostFrame frame;
    ZELKP_START_INFO startInfo{&frame, ZELKP_LANG_BUILTIN, "Z:\\ks7", "Z:\\ks7\\cfg"};
    ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", "-"};
};

TEST_F(LogToHostTest, SendsTheRecordThenEchoesTheTextAsUtf8) {
    testing::internal::CaptureStdout();
    Log(ZELKP_LOG_RESULT, "\x90\xAC\x8C\xF7"); // "成功" in code page 932
    // An empty text is still a full record of length 0, and its echo is a bare line end, the
    // second one in the expected output.
    Log(ZELKP_LOG_ERROR, "");
    std::string echoed = testing::internal::GetCapturedStdout();

    ASSERT_EQ(frame.logLines.size(), 2u);
    EXPECT_EQ(frame.logLines[0].level, ZELKP_LOG_RESULT);
    EXPECT_EQ(frame.logLines[0].reserved, 0);
    EXPECT_EQ(frame.logLines[0].length, 4);
    EXPECT_EQ(frame.logLines[0].text, "\x90\xAC\x8C\xF7");
    EXPECT_EQ(frame.logLines[1].level, ZELKP_LOG_ERROR);
    EXPECT_EQ(frame.logLines[1].length, 0);
    EXPECT_EQ(frame.logLines[1].text, "");
    EXPECT_EQ(echoed, "成功\n\n");
    EXPECT_EQ(frame.messages, (std::vector<UINT>{ZELKP_MSG_LOG, ZELKP_MSG_LOG}));
}

// The host may call back into the plug-in while it handles a message; the plug-in's own sends nest.
TEST_F(LogToHostTest, HostMayReenterThePluginDuringAMessage) {
    int reentered = 0;
    frame.onMessage = [&](UINT, WPARAM, LPARAM lParam) {
        const auto* record = reinterpret_cast<const ZELKP_LOG_RECORD*>(lParam);
        // Answering the outer text alone keeps the nested Log from setting off another one without
        // end.
        if (std::string(record->text) == "outer") {
            reentered = GetPluginApi()->GetPluginCode();
            Log(ZELKP_LOG_RESULT, "inner");
        }
    };
    testing::internal::CaptureStdout();
    Log(ZELKP_LOG_RESULT, "outer");
    std::string echoed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(reentered, 110);
    ASSERT_EQ(frame.logLines.size(), 2u);
    EXPECT_EQ(frame.logLines[0].text, "inner"); // recorded when its message was handled, inside the outer one
    EXPECT_EQ(frame.logLines[1].text, "outer");
    // The echo comes after the send returns, so the inner record is sent and echoed while the
    // outer send is still running.
    EXPECT_EQ(echoed, "inner\nouter\n");
}

TEST_F(LogToHostTest, StartTakesTheHostConnectionFromTheStartInfo) {
    CZELKpApp* app = GetPluginApp();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->m_hostWindow, &frame);
    EXPECT_EQ(app->m_language, ZELKP_LANG_BUILTIN);
    EXPECT_EQ(app->m_rootFolder, "Z:\\ks7");
    EXPECT_EQ(app->m_configFolder, "Z:\\ks7\\cfg");
    EXPECT_EQ(GetPluginObject()->AsCpuPlugin(), GetPluginObject());
    EXPECT_EQ(GetPluginObject()->AsKernelPlugin(), nullptr);
    EXPECT_EQ(GetPluginObject()->AsNetworkPlugin(), nullptr);
}

} // namespace
