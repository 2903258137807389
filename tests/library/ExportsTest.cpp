#include "library/LibraryHost.h"

#include <cstring>

namespace {

using testsupport::LibraryTest;

TEST_F(LibraryTest, EveryEntryAnswersItsDefaultWithoutAnObject) {
    ZELKP_API_TABLE& api = session.Api();
    EXPECT_EQ(api.GetPluginCode(), 0);
    ZELKP_PLUGIN_INFO info;
    std::memset(&info, 0xA5, sizeof info);
    ZELKP_PLUGIN_INFO untouched = info;
    api.GetPluginInfo(&info);
    EXPECT_EQ(std::memcmp(&info, &untouched, sizeof info), 0);
    EXPECT_EQ(api.GetIconId(), 0);
    EXPECT_EQ(api.GetBitmapId(), 0);
    EXPECT_EQ(api.LoadIconHandle(), nullptr);
    EXPECT_EQ(api.LoadBitmapHandle(), nullptr);
    EXPECT_EQ(api.HostCommand(ZELKP_CMD_GET_FORM_COUNT, 0, 0), 0);
    api.AuxNotify(1);
    EXPECT_EQ(api.InitProject(nullptr), -1);
    EXPECT_EQ(api.OpenProject("Z:\\p.7cf"), -1);
    EXPECT_EQ(api.NewProject(0), -1);
    EXPECT_EQ(api.SaveFile("Z:\\p.7cf"), -1);
    EXPECT_EQ(api.GenerateOutput("Z:\\out"), -1);
    EXPECT_EQ(api.AuxCommand(0), -1);
    EXPECT_FALSE(api.Validate());
    EXPECT_FALSE(api.AuxCheck(0));
    EXPECT_EQ(api.AuxCommand2(0, 0), -1);
    EXPECT_TRUE(session.Frame().messages.empty());
}

TEST_F(LibraryTest, TableIsTheSameEveryCallAndInEveryState) {
    ZELKP_API_TABLE* before = session.Library().GetPluginApi();
    ASSERT_EQ(session.Start(), 0);
    ZELKP_API_TABLE* started = session.Library().GetPluginApi();
    EXPECT_EQ(before, started);
    EXPECT_EQ(before->GetPluginCode, started->GetPluginCode);
    EXPECT_EQ(started->GetPluginCode(), 110);
}

TEST_F(LibraryTest, FinishWithoutStartDoesNothing) {
    session.Finish();
    session.Finish();
    EXPECT_EQ(session.Api().GetPluginCode(), 0);
}

// A second start runs Start again on the same object; one finish ends it. A second object would leak,
// which the sanitized run reports.
TEST_F(LibraryTest, TwoStartsShareOneObject) {
    ASSERT_EQ(session.Start(), 0);
    session.Settings().chip = "5CSXFC6";
    ASSERT_EQ(session.Start(), 0);
    EXPECT_EQ(session.Api().GetPluginCode(), 110);
    session.Finish();
    EXPECT_EQ(session.Api().GetPluginCode(), 0);
    EXPECT_EQ(session.Api().GenerateOutput("Z:\\out"), -1);
}

TEST_F(LibraryTest, FinishThenStartMakesAFreshObject) {
    ASSERT_EQ(session.Start(), 0);
    session.Finish();
    EXPECT_EQ(session.Api().GenerateOutput("Z:\\out"), -1);
    EXPECT_EQ(session.Api().GetIconId(), 0);
    ASSERT_EQ(session.Start(), 0);
    EXPECT_EQ(session.Api().GetPluginCode(), 110);
    EXPECT_EQ(session.Api().GetIconId(), 1000);
    EXPECT_EQ(session.Api().GetBitmapId(), 1001);
}

// A start without the host's start information or chip identity has nothing to start from: it answers -1
// with a line on the console and changes nothing, before a first start and after one, so that the host's
// next proper start and its finish work as ever.
TEST_F(LibraryTest, AStartWithoutItsRecordsFailsAndTheLibraryGoesOn) {
    ZELKP_START_INFO start{&session.Frame(), ZELKP_LANG_BUILTIN, "Z:\\ks7", "Z:\\ks7\\cfg"};
    ZELKP_CHIP_ID chip{"Altera", "5CSXFC6", "-"};
    const struct {
        const char* what;
        const ZELKP_START_INFO* start;
        const ZELKP_CHIP_ID* chip;
        const char* line;
    } cases[] = {
        {"no start information", nullptr, &chip, "ZELKpStartPlugin: no start information\n"},
        {"no chip identity", &start, nullptr, "ZELKpStartPlugin: no chip identity\n"},
        {"neither", nullptr, nullptr, "ZELKpStartPlugin: no start information\n"},
    };
    auto displayName = [&] {
        ZELKP_PLUGIN_INFO info{};
        session.Api().GetPluginInfo(&info);
        return std::string(info.displayName != nullptr ? info.displayName : "(none)");
    };
    for (bool started : {false, true}) {
        if (started) {
            ASSERT_EQ(session.Start(), 0);
        }
        for (const auto& c : cases) {
            ::testing::internal::CaptureStdout();
            EXPECT_EQ(session.Library().StartPlugin(c.start, c.chip, "Z:\\ks7\\plugin.xml"), -1) << c.what;
            EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.line) << c.what;
            // Without an object before, none now; a started one goes on as it was started.
            EXPECT_EQ(session.Api().GetPluginCode(), started ? 110 : 0) << c.what;
            EXPECT_EQ(displayName(), started ? "5CSEBA6" : "(none)") << c.what;
        }
    }
    session.Finish();
    EXPECT_EQ(session.Api().GetPluginCode(), 0);
    ASSERT_EQ(session.Start(), 0);
    EXPECT_EQ(session.Api().GetPluginCode(), 110);
    EXPECT_TRUE(session.Frame().messages.empty());
}

TEST(LibraryLoad, AttachAndDetachFollowLoadAndUnload) {
    // Each load of a fresh library attaches it, so a started plug-in of an earlier load is gone with it.
    {
        host::HostSession first(testsupport::DefaultSettings());
        ASSERT_TRUE(first.IsReady()) << first.Error();
        ASSERT_EQ(first.Start(), 0);
        first.Finish();
    }
    host::HostSession second(testsupport::DefaultSettings());
    ASSERT_TRUE(second.IsReady()) << second.Error();
    EXPECT_EQ(second.Api().GetPluginCode(), 0);
}

// A host that ends while the plug-in runs finishes it before the library goes; the sanitized run would
// report the object otherwise.
TEST(LibraryLoad, EndingASessionFinishesARunningPlugin) {
    {
        host::HostSession running(testsupport::DefaultSettings());
        ASSERT_TRUE(running.IsReady()) << running.Error();
        ASSERT_EQ(running.Start(), 0);
        host::HostSession other(testsupport::DefaultSettings());
        ASSERT_TRUE(other.IsReady()) << other.Error();
        EXPECT_EQ(other.Api().GetPluginCode(), 110);
    }
    host::HostSession after(testsupport::DefaultSettings());
    ASSERT_TRUE(after.IsReady()) << after.Error();
    EXPECT_EQ(after.Api().GetPluginCode(), 0);
}

} // namespace
