// Pages over a document that lacks what they read: they stay as their templates made them, and saving
// changes nothing they cannot reach.
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/SamplePageFixture.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/A9IntcView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/A9PTimerView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARView.h"
#include "platform/mfc/PropertySheet.h"
#include "platform/win32/Controls.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PagesWithoutTheirDataTest : public testsupport::SamplePageTest {
protected:
    struct CoreView {
        HWND tabs;
        HWND list;
    };
    CoreView ShowCore(int core) {
        auto* view = Show<CCortexARView>(core);
        EXPECT_NE(view, nullptr);
        return {Find(*view, static_cast<int>(AFX_IDC_TAB_CONTROL), "SysTabControl32"),
                Find(*view, IDC_EXC_LIST, "SysListView32")};
    }
    static int RowCount(HWND list) { return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }
    static bool Checked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

// The host's chip is not in the chip table: no markup is loaded, and the configuration has no core.
TEST_F(PagesWithoutTheirDataTest, AChipWithoutMarkupLeavesEveryPageAsItsTemplateMadeIt) {
    Start("5CSUNLISTED");
    ASSERT_EQ(plugin->NewProject(0), 0);
    ASSERT_NE(Configs(), nullptr);
    ASSERT_TRUE(Configs()->cores.empty());
    const CIntc intc = Configs()->intc;
    const CPTimer timer = Configs()->timer;
    frame.ClearRecords();

    auto* intcView = Show<CA9IntcView>();
    ASSERT_NE(intcView, nullptr);
    HWND bits = Find(*intcView, IDC_INTC_BITS, "Edit");
    EXPECT_EQ(Text(bits), "");
    EXPECT_EQ(Text(Find(*intcView, IDC_INTC_MASK, "Edit")), "");
    EXPECT_FALSE(Checked(Find(*intcView, IDC_INTC_USE, "Button")));
    EXPECT_TRUE(Enabled(bits));
    testkit::TypeText(bits, "3");
    testkit::Tab();
    EXPECT_EQ(Text(bits), "3"); // no spin box to normalise against
    EXPECT_EQ(SaveForm(), 1);
    EXPECT_EQ(Configs()->intc.priorityBits, intc.priorityBits);
    EXPECT_EQ(Configs()->intc.use, intc.use);

    auto* timerView = Show<CA9PTimerView>();
    ASSERT_NE(timerView, nullptr);
    HWND level = Find(*timerView, IDC_PTIMER_LEVEL, "Edit");
    EXPECT_EQ(Text(level), "");
    EXPECT_TRUE(Enabled(level));
    EXPECT_FALSE(Enabled(Find(*timerView, IDC_PTIMER_CLOCK, "Edit")));
    testkit::TypeText(level, "12");
    SendMessageA(Find(*timerView, IDC_PTIMER_USE, "Button"), BM_CLICK, 0, 0);
    EXPECT_EQ(SaveForm(), 1);
    EXPECT_EQ(Configs()->timer.interruptLevel, timer.interruptLevel);
    EXPECT_EQ(Configs()->timer.clock, timer.clock);
    EXPECT_EQ(Configs()->timer.use, timer.use);

    CoreView core = ShowCore(0);
    ASSERT_TRUE(core.tabs != nullptr && core.list != nullptr);
    EXPECT_EQ(RowCount(core.list), 0);
    testkit::SelectTab(core.tabs, 1);
    HWND sleep = Find(GetParent(core.tabs), IDC_LOWPOWER_SLEEP, "Button");
    ASSERT_NE(sleep, nullptr);
    EXPECT_FALSE(Checked(sleep));
    EXPECT_TRUE(Enabled(sleep));
    testkit::Click(sleep);
    testkit::SelectTab(core.tabs, 0);
    EXPECT_EQ(SaveForm(), 1);
    EXPECT_TRUE(Configs()->cores.empty());

    // Nothing was announced: the timer has no ISR in the markup, the core no record.
    EXPECT_TRUE(frame.objects.empty());
}

TEST_F(PagesWithoutTheirDataTest, ACoreIndexWithoutARecordShowsNoRowsAndSavesNothing) {
    Open();
    const std::vector<CPU::Ferro::CZELKCpuCortexA> before = Configs()->cores;
    for (int index : {2, 5, -1}) {
        frame.ClearRecords();
        CoreView core = ShowCore(index);
        ASSERT_TRUE(core.tabs != nullptr && core.list != nullptr);
        EXPECT_EQ(RowCount(core.list), 0) << index;
        bool ran = false;
        testkit::ModalScope scope([&](HWND) { ran = true; });
        testkit::DoubleClickListRow(core.list, -1);
        testkit::SelectTab(core.tabs, 1);
        HWND sleep = Find(GetParent(core.tabs), IDC_LOWPOWER_SLEEP, "Button");
        ASSERT_NE(sleep, nullptr);
        testkit::Click(sleep);
        testkit::SelectTab(core.tabs, 0);
        EXPECT_EQ(SaveForm(), 1);
        EXPECT_FALSE(ran);
        EXPECT_TRUE(frame.objects.empty()) << index;
        EXPECT_TRUE(frame.paramQuestions.empty()) << index;
        ASSERT_EQ(Configs()->cores.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(Configs()->cores[i].sleep, before[i].sleep);
            EXPECT_EQ(Configs()->cores[i].exceptions.size(), before[i].exceptions.size());
        }
    }
}

// A core category whose name has blanks around it counts as a core but is no core element of its index:
// the core has a record and no markup.
TEST_F(PagesWithoutTheirDataTest, ACoreWithoutItsMarkupElementShowsAndSavesItsRecord) {
    EditMarkup(R"(<Category name="Core1" )", R"(<Category name=" Core1 " )");
    Open();
    ASSERT_EQ(Configs()->cores.size(), 2u);
    Configs()->cores[1].sleep = true;
    CoreView core = ShowCore(1);
    EXPECT_EQ(RowCount(core.list), 2); // the project's exceptions of core 1
    testkit::SelectTab(core.tabs, 1);
    HWND sleep = Find(GetParent(core.tabs), IDC_LOWPOWER_SLEEP, "Button");
    ASSERT_NE(sleep, nullptr);
    EXPECT_TRUE(Checked(sleep));
    EXPECT_TRUE(Enabled(sleep));
    testkit::Click(sleep);
    EXPECT_EQ(SaveForm(), 1);
    EXPECT_FALSE(Configs()->cores[1].sleep);
}

// Control elements of another kind than the page expects are skipped: their controls keep the template's
// range and state, and the record is shown and stored all the same.
TEST_F(PagesWithoutTheirDataTest, ControlElementsOfAnotherKindAreSkipped) {
    EditMarkup(R"(<SpinBox name="IDC_ED_BITS" lower="1" upper="8" pos="5">
          <Accel sec="0" inc="1" />
        </SpinBox>)",
               R"(<CheckBox name="IDC_ED_BITS" enable="false" />)");
    EditMarkup(R"(<SpinBox name="IDC_ED_PTIMER_IMASK" lower="1" upper="31" pos="16">
          <Accel sec="0" inc="1" />
        </SpinBox>)",
               R"(<ComboBox name="IDC_ED_PTIMER_IMASK" />)");
    EditMarkup(R"(<CheckBox name="IDC_CHK_SLEEP" text="WFI when idle" checked="true" />)",
               R"(<SpinBox name="IDC_CHK_SLEEP" enable="false" />)");
    Open();

    auto* intcView = Show<CA9IntcView>();
    HWND bits = Find(*intcView, IDC_INTC_BITS, "Edit");
    EXPECT_EQ(Text(bits), "6");
    EXPECT_TRUE(Enabled(bits));
    testkit::Clear(bits);
    testkit::TypeText(bits, "12");
    EXPECT_EQ(Configs()->intc.priorityBits, 6); // no range to take it in at once
    testkit::Tab();
    EXPECT_EQ(Text(bits), "12");
    EXPECT_EQ(SaveForm(), 1);
    EXPECT_EQ(Configs()->intc.priorityBits, 12);

    frame.ClearRecords();
    auto* timerView = Show<CA9PTimerView>();
    HWND level = Find(*timerView, IDC_PTIMER_LEVEL, "Edit");
    EXPECT_EQ(Text(level), "20");
    const std::size_t announced = frame.objects.size();
    EXPECT_EQ(announced, 2u); // added and selected
    testkit::Clear(level);
    testkit::TypeText(level, "9");
    EXPECT_EQ(frame.objects.size(), announced); // no level update without the spin box
    EXPECT_EQ(SaveForm(), 1);
    EXPECT_EQ(Configs()->timer.interruptLevel, 9u);

    Configs()->cores[0].sleep = true;
    CoreView core = ShowCore(0);
    testkit::SelectTab(core.tabs, 1);
    HWND sleep = Find(GetParent(core.tabs), IDC_LOWPOWER_SLEEP, "Button");
    ASSERT_NE(sleep, nullptr);
    EXPECT_TRUE(Checked(sleep));
    EXPECT_TRUE(Enabled(sleep));
}

} // namespace
