// The exports make their plug-in object with the factory the plug-in's entry handed over at load; they
// name no plug-in code themselves. Without a factory a start has nothing to make the object with.
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuCycloneV.h"
#include "framework/host/PluginModule.h"
#include "host/HostFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PluginObjectFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(frame.Create()); }
    void TearDown() override {
        ZELKpFinishPlugin();
        SetPluginObjectFactory(&CreatePluginObject);
    }

    // The start's answer and what it printed on the console.
    std::pair<int, std::string> Start() {
        ::testing::internal::CaptureStdout();
        const int answer = ZELKpStartPlugin(&startInfo, &chipId, "");
        return {answer, ::testing::internal::GetCapturedStdout()};
    }

    host::HostFrame frame;
    ZELKP_START_INFO startInfo{&frame, ZELKP_LANG_BUILTIN, "Z:\\ks7", "Z:\\ks7\\cfg"};
    ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", "-"};
};

TEST_F(PluginObjectFactoryTest, TheEntryRegisteredThePluginsFactoryAtLoad) {
    EXPECT_EQ(Start().first, 0);
    EXPECT_NE(dynamic_cast<CKs7FerCpuCycloneV*>(GetPluginObject()), nullptr);
    EXPECT_EQ(GetPluginApi()->GetPluginCode(), 110);
}

// A start without an object to make answers -1 as one without an object does: nothing is made, the
// entries answer their defaults, a finish does nothing, and a start with a factory afterwards works.
TEST_F(PluginObjectFactoryTest, AStartWithoutAnObjectFailsAndTheNextWithOneWorks) {
    const struct {
        const char* what;
        CZELKpPluginBase* (*factory)();
        const char* line;
    } cases[] = {
        {"no factory", nullptr, "ZELKpStartPlugin: no plug-in object factory\n"},
        {"a factory that makes none", []() -> CZELKpPluginBase* { return nullptr; }, ""},
    };
    for (const auto& c : cases) {
        SetPluginObjectFactory(c.factory);
        EXPECT_EQ(Start(), (std::pair<int, std::string>{-1, c.line})) << c.what;
        EXPECT_EQ(GetPluginObject(), nullptr) << c.what;
        EXPECT_EQ(GetPluginApi()->GetPluginCode(), 0) << c.what;
        ZELKpFinishPlugin();
        SetPluginObjectFactory(&CreatePluginObject);
        EXPECT_EQ(Start().first, 0) << c.what;
        EXPECT_EQ(GetPluginApi()->GetPluginCode(), 110) << c.what;
        ZELKpFinishPlugin();
    }
    EXPECT_TRUE(frame.messages.empty());
}

// The factory is asked only for a new object: one started before goes on without it.
TEST_F(PluginObjectFactoryTest, AStartedObjectStartsAgainWithoutAFactory) {
    ASSERT_EQ(Start().first, 0);
    CZELKpPluginBase* started = GetPluginObject();
    SetPluginObjectFactory(nullptr);
    EXPECT_EQ(Start().first, 0);
    EXPECT_EQ(GetPluginObject(), started);
}

} // namespace
