#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/SamplePageFixture.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/A9PTimerView.h"
#include "platform/win32/Controls.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PTimerViewTest : public testsupport::SamplePageTest {
protected:
    void ShowWith(std::uint32_t level, std::uint64_t clock, bool use) {
        Open();
        Configs()->timer.interruptLevel = level;
        Configs()->timer.clock = clock;
        Configs()->timer.use = use;
        frame.ClearRecords();
        view = Show<CA9PTimerView>();
        ASSERT_NE(view, nullptr);
        this->level = Find(*view, IDC_PTIMER_LEVEL, "Edit");
        levelSpin = Find(*view, IDC_PTIMER_LEVEL_SPIN, "msctls_updown32");
        this->clock = Find(*view, IDC_PTIMER_CLOCK, "Edit");
        clockSpin = Find(*view, IDC_PTIMER_CLOCK_SPIN, "msctls_updown32");
        useBox = Find(*view, IDC_PTIMER_USE, "Button");
        ASSERT_TRUE(this->level && levelSpin && this->clock && clockSpin && useBox);
    }

    // Each timer ISR message since the records were cleared: the message and the level it carries.
    std::vector<std::pair<UINT, std::string>> IsrMessages() const {
        std::vector<std::pair<UINT, std::string>> messages;
        for (const host::ObjectMessage& object : frame.objects) {
            EXPECT_EQ(object.Kind(), ZELKP_OBJ_ISR);
            const std::string* id = object.record.Field("id");
            const std::string* imask = object.record.Field("imask");
            EXPECT_TRUE(id != nullptr && *id == "ID_ISR_PTIM");
            EXPECT_TRUE(object.record.Field("externaluse") != nullptr &&
                        *object.record.Field("externaluse") == "true");
            messages.emplace_back(object.message, imask != nullptr ? *imask : "?");
        }
        return messages;
    }
    using Messages = std::vector<std::pair<UINT, std::string>>;

    CA9PTimerView* view = nullptr;
    HWND level = nullptr;
    HWND levelSpin = nullptr;
    HWND clock = nullptr;
    HWND clockSpin = nullptr;
    HWND useBox = nullptr;
};

TEST_F(PTimerViewTest, EveryShowingAnnouncesTheIsrWithTheRecordsLevelOrWithdrawsIt) {
    const struct {
        bool use;
        UINT message;
    } cases[] = {{true, ZELKP_MSG_ADD_OBJECT}, {false, ZELKP_MSG_REMOVE_OBJECT}};
    for (const auto& c : cases) {
        // Once when the form manager adds the view, once when the host selects it.
        ShowWith(240, 200000000, c.use);
        EXPECT_EQ(Text(level), "240");
        EXPECT_EQ(Text(clock), "200000000");
        EXPECT_EQ(IsrMessages(), (Messages{{c.message, "240"}, {c.message, "240"}})) << c.use;
        ZELKpFinishPlugin();
    }
}

TEST_F(PTimerViewTest, ShowingTheViewAgainAnnouncesAgain) {
    ShowWith(20, 200000000, true);
    Show<CA9PTimerView>();
    frame.ClearRecords();
    Select(0);
    // The focus was in the other page's level edit: leaving it normalises the text, which announces the
    // level, before this page announces its ISR.
    EXPECT_EQ(IsrMessages(), (Messages{{ZELKP_MSG_UPDATE_OBJECT, "20"}, {ZELKP_MSG_ADD_OBJECT, "20"}}));
    EXPECT_EQ(Text(level), "20");
}

TEST_F(PTimerViewTest, ALevelTypedWithinTheRangeIsSentAsAnUpdatePerChange) {
    ShowWith(20, 250000000, true);
    frame.ClearRecords();
    testkit::Clear(level);
    testkit::TypeText(level, "0"); // below the markup's range: nothing
    EXPECT_TRUE(IsrMessages().empty());
    EXPECT_EQ(Configs()->timer.interruptLevel, 20u);
    testkit::TypeText(level, "25");
    EXPECT_EQ(Text(level), "025");
    EXPECT_EQ(IsrMessages(), (Messages{{ZELKP_MSG_UPDATE_OBJECT, "2"}, {ZELKP_MSG_UPDATE_OBJECT, "25"}}));
    EXPECT_EQ(Configs()->timer.interruptLevel, 25u);

    frame.ClearRecords();
    testkit::TypeText(level, "7"); // 257 is above it
    EXPECT_TRUE(IsrMessages().empty());
    testkit::Tab();
    EXPECT_EQ(Text(level), "31");
    EXPECT_EQ(Configs()->timer.interruptLevel, 31u);
    EXPECT_EQ(IsrMessages(), (Messages{{ZELKP_MSG_UPDATE_OBJECT, "31"}}));
}

TEST_F(PTimerViewTest, TheUseFlagAnnouncesOrWithdrawsTheIsrAndRulesTheControls) {
    ShowWith(20, 250000000, true);
    EXPECT_TRUE(Enabled(level) && Enabled(levelSpin) && Enabled(clock) && Enabled(clockSpin));
    EXPECT_FALSE(IsWindowVisible(useBox));

    // The box is hidden: only the program clicks it. The focus leaves the level edit first, whose
    // normalised text would be announced as well.
    testkit::Tab();
    frame.ClearRecords();
    SendMessageA(useBox, BM_CLICK, 0, 0);
    EXPECT_FALSE(Configs()->timer.use);
    EXPECT_EQ(IsrMessages(), (Messages{{ZELKP_MSG_REMOVE_OBJECT, "20"}}));
    EXPECT_FALSE(Enabled(level) || Enabled(levelSpin) || Enabled(clock) || Enabled(clockSpin));
    EXPECT_THROW(testkit::TypeText(clock, "1"), testkit::Refused);

    frame.ClearRecords();
    SendMessageA(useBox, BM_CLICK, 0, 0);
    EXPECT_TRUE(Configs()->timer.use);
    EXPECT_EQ(IsrMessages(), (Messages{{ZELKP_MSG_ADD_OBJECT, "20"}}));
    EXPECT_TRUE(Enabled(level) && Enabled(clock));
}

TEST_F(PTimerViewTest, WithoutTheUseFlagTheClockStaysAsTheTemplateMadeItDisabled) {
    ShowWith(20, 250000000, false);
    EXPECT_FALSE(Enabled(level) || Enabled(levelSpin) || Enabled(clock) || Enabled(clockSpin));
}

TEST_F(PTimerViewTest, TheClockIsTypedInTenCharactersAndStoredWholeIn64Bits) {
    ShowWith(20, 5000000000ull, true);
    EXPECT_EQ(Text(clock), "5000000000");
    EXPECT_EQ(SendMessageA(clock, EM_GETLIMITTEXT, 0, 0), 10);
    EXPECT_EQ(SaveForm(), 1);
    EXPECT_EQ(Configs()->timer.clock, 5000000000ull);

    testkit::Clear(clock);
    testkit::TypeText(clock, "12345678901");
    EXPECT_EQ(Text(clock), "1234567890");
    // The clock has no handler of its own: it reaches the record when the page is saved.
    EXPECT_EQ(Configs()->timer.clock, 5000000000ull);
    EXPECT_EQ(SaveForm(), 1);
    EXPECT_EQ(Configs()->timer.clock, 1234567890ull);
    EXPECT_EQ(Configs()->timer.interruptLevel, 20u);
    EXPECT_TRUE(Configs()->timer.use);

    testkit::Clear(clock);
    testkit::Paste(clock, " 98765432 ");
    EXPECT_EQ(SaveForm(), 1);
    EXPECT_EQ(Configs()->timer.clock, 98765432ull);
}

} // namespace
