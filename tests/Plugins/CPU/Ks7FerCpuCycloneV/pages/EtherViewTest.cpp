// The Ethernet page over the sample installation, driven as a person drives it.
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/EtherView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "model/quarn/ZELKQuarnComboBox.h"
#include "model/quarn/ZELKQuarnElement.h"
#include "platform/win32/ComboBox.h"
#include "platform/win32/Edit.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Imm.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/PageFixture.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecordFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using testsupport::PageTest;

class EtherViewTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        Open();
    }

    // The chip with both controllers, with the markup's defaults.
    void OpenTwoControllers() {
        plugin->m_chip = "5CSEBA6";
        Open("");
        ASSERT_EQ(Configs().ethers.size(), 2u);
    }

    QUARN::CZELKQuarnElement* Markup(int channel, const char* parameter, const char* control) {
        return QUARN::FindGrandchild(Settings().etherSettings.FindChild("Ethernet" + std::to_string(channel)),
                                     parameter, control);
    }

    static int Selection(CWnd* view, int id) {
        return static_cast<int>(::SendMessageA(Control(view, id), CB_GETCURSEL, 0, 0));
    }
    static std::pair<int, int> Selected(CWnd* view, int id) {
        DWORD start = 0;
        DWORD end = 0;
        ::SendMessageA(Control(view, id), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                       reinterpret_cast<LPARAM>(&end));
        return {static_cast<int>(start), static_cast<int>(end)};
    }

    void AnswerTask(const char* id, unsigned priority, unsigned stackSize) {
        frame.answers.Add(host::TaskAnswer{ZELKP_KIND_KERNEL, id, priority, stackSize});
    }
};

TEST_F(EtherViewTest, TheSampleSideMarkupBindsEveryControlOfThePage) {
    const std::pair<const char*, const char*> bindings[] = {
        {"CFG_ETHER_JUMBOFRAME", "IDC_CHK_JUMBOFRAME"},
        {"CFG_ETHER_INTLVL", "IDC_ED_INTLVL"},
        {"CFG_ETHER_PHYID", "IDC_ED_PHYID"},
        {"CFG_ETHER_PHYTYPE", "IDC_CB_PHY_TYPE"},
        {"CFG_ETHER_PHYMODE", "IDC_CB_PHY_MODE"},
        {"CFG_ETHER_FILTERMODE", "IDC_CB_FILTER_MODE"},
        {"CFG_ETHER_CSUM_MODE", "IDC_CB_CSUM_MODE"},
        {"CFG_ETHER_MDC_CLK", "IDC_CB_MDC_CLK"},
        {"CFG_ETHER_TXBUFFERCNT", "IDC_ED_TX_BUFFER"},
        {"CFG_ETHER_RXBUFFERCNT", "IDC_ED_RX_BUFFER"},
        {"CFG_ETHER_BUFFERSIZE", "IDC_ED_BUFFER_SIZE"},
        {"CFG_ETHER_CTLTASKPRI", "IDC_ED_CTL_TASK_PRI"},
        {"CFG_ETHER_SNDTASKPRI", "IDC_ED_SND_TASK_PRI"},
        {"CFG_ETHER_RCVTASKPRI", "IDC_ED_RCV_TASK_PRI"},
        {"CFG_ETHER_CTLTASKSTK", "IDC_ED_CTL_TASK_STK"},
        {"CFG_ETHER_SNDTASKSTK", "IDC_ED_SND_TASK_STK"},
        {"CFG_ETHER_RCVTASKSTK", "IDC_ED_RCV_TASK_STK"},
    };
    for (int channel : {0, 1}) {
        for (const auto& [parameter, control] : bindings) {
            QUARN::CZELKQuarnElement* element = Markup(channel, parameter, control);
            ASSERT_NE(element, nullptr) << channel << " " << parameter;
            bool ofItsKind = element->AsCheckBox() != nullptr || element->AsSpinBox() != nullptr ||
                             element->AsComboBox() != nullptr;
            EXPECT_TRUE(ofItsKind) << channel << " " << parameter;
        }
    }

    // The sample project's controller as the page shows it.
    CEtherView* view = Show<CEtherView>(0);
    ASSERT_NE(view, nullptr);
    const std::pair<int, std::string> shown[] = {
        {IDC_ETHER_GROUP, "Ethernet0"},  {IDC_ETHER_INT_NO, "147"},   {IDC_ETHER_LEVEL, "144"},
        {IDC_ETHER_PHY_ID, "3"},         {IDC_ETHER_TX_BUFFER, "16"}, {IDC_ETHER_RX_BUFFER, "32"},
        {IDC_ETHER_BUFFER_SIZE, "1536"},
    };
    for (const auto& [id, text] : shown) {
        EXPECT_EQ(TextOf(view, id), text) << "control " << id;
    }
    const std::pair<int, int> selections[] = {{IDC_ETHER_PHY_TYPE, 1},
                                              {IDC_ETHER_PHY_MODE, 2},
                                              {IDC_ETHER_FILTER_MODE, 1},
                                              {IDC_ETHER_CSUM_MODE, 3},
                                              {IDC_ETHER_MDC_CLOCK, 2}};
    for (const auto& [id, selection] : selections) {
        EXPECT_EQ(Selection(view, id), selection) << "control " << id;
    }
    EXPECT_EQ(::SendMessageA(Control(view, IDC_ETHER_JUMBO_FRAME), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(::IsWindowVisible(Control(view, IDC_ETHER_SND_TASK_PRI)));
}

TEST_F(EtherViewTest, ARecordValueAboveTheUpperBoundShowsAndSavesTheBound) {
    // The bounds of the sample: transmit buffers 2 to 64, buffer size 1536 to 9216, level 8 to 248.
    struct Case {
        int CEther::*field;
        int recordValue;
        int edit;
        int shownAndSaved;
    };
    const Case cases[] = {
        {&CEther::txBufferCount, 100, IDC_ETHER_TX_BUFFER, 64},
        {&CEther::bufferSize, 20000, IDC_ETHER_BUFFER_SIZE, 9216},
        {&CEther::interruptLevel, 300, IDC_ETHER_LEVEL, 248},
        {&CEther::phyId, 31, IDC_ETHER_PHY_ID, 31},
    };
    for (const Case& c : cases) {
        Configs().ethers[0].*c.field = c.recordValue;
    }
    CEtherView* view = Show<CEtherView>(0);
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        EXPECT_EQ(TextOf(view, c.edit), std::to_string(c.shownAndSaved)) << "control " << c.edit;
        EXPECT_EQ(Configs().ethers[0].*c.field, c.recordValue) << "control " << c.edit;
    }
    view->SaveData();
    for (const Case& c : cases) {
        EXPECT_EQ(Configs().ethers[0].*c.field, c.shownAndSaved) << "control " << c.edit;
    }
}

TEST_F(EtherViewTest, TheLimitsHoldWhileTypingAndWhenTheEditIsLeft) {
    CEtherView* view = Show<CEtherView>(0);
    ASSERT_NE(view, nullptr);
    HWND level = Control(view, IDC_ETHER_LEVEL);

    // Deleting the whole text puts the lower bound in, selected.
    testkit::Clear(level);
    EXPECT_EQ(TextOf(view, IDC_ETHER_LEVEL), "8");
    EXPECT_EQ(Selected(view, IDC_ETHER_LEVEL), std::make_pair(0, 1));

    // Typed over the selection: 3, 30, then 300 above the bound, which is replaced at once.
    testkit::TypeKeys("300");
    EXPECT_EQ(TextOf(view, IDC_ETHER_LEVEL), "248");
    EXPECT_EQ(Selected(view, IDC_ETHER_LEVEL), std::make_pair(0, 3));

    // Below the bound the value stays while typing and becomes the bound when the edit is left.
    testkit::TypeKeys("5");
    EXPECT_EQ(TextOf(view, IDC_ETHER_LEVEL), "5");
    HWND phyId = Control(view, IDC_ETHER_PHY_ID);
    testkit::Tab();
    EXPECT_EQ(TextOf(view, IDC_ETHER_LEVEL), "8");

    // The next edit, entered: its text selected and no input method; leaving gives the method back.
    ASSERT_EQ(::GetFocus(), phyId);
    EXPECT_EQ(Selected(view, IDC_ETHER_PHY_ID), std::make_pair(0, 1));
    EXPECT_EQ(platform::InputContextOf(phyId), nullptr);
    testkit::Tab();
    EXPECT_EQ(platform::InputContextOf(phyId), platform::DefaultInputContext());
    // The record changes only with the save.
    EXPECT_EQ(Configs().ethers[0].interruptLevel, 144);
    view->SaveData();
    EXPECT_EQ(Configs().ethers[0].interruptLevel, 8);
}

TEST_F(EtherViewTest, TheHiddenTaskEditsTakeTheKernelPluginsTasksWithinTheirBounds) {
    AnswerTask("ID_TSK_MAIN", 8, 4096);
    AnswerTask("ID_ETH_SND_TSK", 40, 100000); // both above the markup's 31 and 65536
    AnswerTask("ID_ETH_RCV_TSK", 7, 3000);    // the stack size off the steps of 64, kept: nobody leaves it
    AnswerTask("ID_ETH_CTL_TSK", 9, 2048);
    CEtherView* view = Show<CEtherView>(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, IDC_ETHER_SND_TASK_PRI), "31");
    EXPECT_EQ(TextOf(view, IDC_ETHER_SND_TASK_STK), "65536");
    EXPECT_EQ(TextOf(view, IDC_ETHER_RCV_TASK_PRI), "7");
    EXPECT_EQ(TextOf(view, IDC_ETHER_CTL_TASK_PRI), "9");

    CEther before = Configs().ethers[0];
    view->SaveData();
    const CEther& after = Configs().ethers[0];
    EXPECT_EQ(after.sndTaskPriority, 31);
    EXPECT_EQ(after.sndTaskStack, 65536);
    EXPECT_EQ(after.rcvTaskPriority, 7);
    EXPECT_EQ(after.rcvTaskStack, 3000);
    // The control task is the kernel plug-in's alone.
    EXPECT_EQ(after.ctlTaskPriority, before.ctlTaskPriority);
    EXPECT_EQ(after.ctlTaskStack, before.ctlTaskStack);

    // Without answers the hidden edits keep their texts.
    frame.answers.Clear();
    Configs().ethers[0].sndTaskPriority = 2;
    Reselect(0);
    EXPECT_EQ(TextOf(view, IDC_ETHER_SND_TASK_PRI), "4");
}

// A task's position travels in 16 bits, so the page asks for no more than 0x10000 tasks, each position once,
// whatever count the kernel plug-in answers; up to that count it asks for every one.
TEST_F(EtherViewTest, TheTaskTableIsAskedForAtMostAsManyTasksAsItsIndexTellsApart) {
    CEtherView* view = Show<CEtherView>(0);
    ASSERT_NE(view, nullptr);
    const int counts[] = {0, 1, 2, 0xFFFF, 0x10000, 0x10001, 3 * 0x10000 + 7, INT_MAX};
    std::string unreported; // the stack edit's text while the send task is not reported
    for (int count : counts) {
        SCOPED_TRACE(count);
        frame.answers.Clear();
        frame.answers.Add(
            host::ParamAnswer{ZELKP_KIND_KERNEL, "CFG_TSK_COUNT", std::nullopt, false, count, ""});
        AnswerTask("ID_TSK_MAIN", 8, 4096);
        AnswerTask("ID_ETH_SND_TSK", 5, 2048); // at position 1, beyond counts 0 and 1
        frame.ClearRecords();
        Reselect(plugin->m_formManager.GetCount() - 1);
        std::vector<int> asked;
        for (const host::ParamQuestion& question : frame.paramQuestions) {
            if (question.name == "CFG_TSK_OBJECT") {
                asked.push_back(question.index);
            }
        }
        const int expected = std::min(count, 0x10000);
        ASSERT_EQ(asked.size(), static_cast<std::size_t>(expected));
        for (int i = 0; i < expected; ++i) {
            ASSERT_EQ(asked[static_cast<std::size_t>(i)], i);
        }
        if (count == 0) {
            unreported = TextOf(view, IDC_ETHER_SND_TASK_STK);
            EXPECT_NE(unreported, "2048");
        }
        EXPECT_EQ(TextOf(view, IDC_ETHER_SND_TASK_STK), count >= 2 ? "2048" : unreported);
    }
}

TEST_F(EtherViewTest, TheMdcClockIsSavedIntoTheFirstTwoRecords) {
    OpenTwoControllers();
    Configs().ethers[0].use = true;
    Configs().ethers[1].use = true;
    CEtherView* first = Show<CEtherView>(0);
    CEtherView* second = Show<CEtherView>(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(TextOf(second, IDC_ETHER_GROUP), "Ethernet1");
    testkit::ChooseComboItem(Control(second, IDC_ETHER_MDC_CLOCK), 3);
    second->SaveData();
    EXPECT_EQ(Configs().ethers[0].mdcClock, 3);
    EXPECT_EQ(Configs().ethers[1].mdcClock, 3);
    Reselect(0);
    EXPECT_EQ(Selection(first, IDC_ETHER_MDC_CLOCK), 3);
    EXPECT_EQ(TextOf(first, IDC_ETHER_GROUP), "Ethernet0");
}

TEST_F(EtherViewTest, AnUnusedControllerDisablesTheListedControls) {
    Configs().ethers[0].use = false;
    CEtherView* view = Show<CEtherView>(0);
    ASSERT_NE(view, nullptr);
    for (int id : {IDC_ETHER_LEVEL, IDC_ETHER_LEVEL_SPIN, IDC_ETHER_PHY_ID, IDC_ETHER_PHY_TYPE,
                   IDC_ETHER_PHY_MODE, IDC_ETHER_FILTER_MODE, IDC_ETHER_CSUM_MODE, IDC_ETHER_MDC_CLOCK,
                   IDC_ETHER_TX_BUFFER, IDC_ETHER_RX_BUFFER_SPIN, IDC_ETHER_BUFFER_SIZE, IDC_ETHER_RESET,
                   IDC_ETHER_SND_TASK_PRI, IDC_ETHER_RCV_TASK_STK_SPIN}) {
        EXPECT_FALSE(Enabled(view, id)) << "control " << id;
    }
    EXPECT_TRUE(Enabled(view, IDC_ETHER_JUMBO_FRAME));
    EXPECT_THROW(testkit::Click(Control(view, IDC_ETHER_RESET)), testkit::Refused);
    EXPECT_EQ(TakeObjects().front(), "remove isr ID_ISR_EMAC0 144");
}

TEST_F(EtherViewTest, TheResetButtonShowsTheMarkupDefaultsAndOnlyTheSaveStoresThem) {
    CEtherView* view = Show<CEtherView>(0);
    ASSERT_NE(view, nullptr);
    const std::string saved = testsupport::Fields(Configs().ethers[0]);
    testkit::Click(Control(view, IDC_ETHER_RESET));
    const std::pair<int, std::string> defaults[] = {
        {IDC_ETHER_LEVEL, "160"},         {IDC_ETHER_PHY_ID, "1"},         {IDC_ETHER_TX_BUFFER, "8"},
        {IDC_ETHER_RX_BUFFER, "8"},       {IDC_ETHER_BUFFER_SIZE, "1536"}, {IDC_ETHER_SND_TASK_PRI, "4"},
        {IDC_ETHER_SND_TASK_STK, "1024"},
    };
    for (const auto& [id, text] : defaults) {
        EXPECT_EQ(TextOf(view, id), text) << "control " << id;
    }
    for (int id : {IDC_ETHER_PHY_TYPE, IDC_ETHER_PHY_MODE, IDC_ETHER_FILTER_MODE, IDC_ETHER_MDC_CLOCK}) {
        EXPECT_EQ(Selection(view, id), 0) << "control " << id;
    }
    EXPECT_EQ(Selection(view, IDC_ETHER_CSUM_MODE), 3);
    EXPECT_EQ(::SendMessageA(Control(view, IDC_ETHER_JUMBO_FRAME), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(testsupport::Fields(Configs().ethers[0]), saved);

    view->SaveData();
    const CEther& record = Configs().ethers[0];
    EXPECT_EQ(record.interruptLevel, 160);
    EXPECT_EQ(record.phyType, 0);
    EXPECT_EQ(record.mdcClock, 0);
    EXPECT_FALSE(record.jumboFrame);
    EXPECT_EQ(record.txBufferCount, 8);
}

TEST_F(EtherViewTest, AValueSelectsItsItemEvenWhenAnEarlierTextBeginsAlike) {
    auto* phyType = Markup(0, "CFG_ETHER_PHYTYPE", "IDC_CB_PHY_TYPE")->AsComboBox();
    ASSERT_NE(phyType, nullptr);
    phyType->items = {{"100", "100"}, {"10", "10"}, {"1", "1"}};
    struct Case {
        int value;
        int selection;
    };
    CEtherView* view = Show<CEtherView>(0);
    ASSERT_NE(view, nullptr);
    for (const Case& c : {Case{10, 1}, Case{100, 0}, Case{1, 2}}) {
        Configs().ethers[0].phyType = c.value;
        Reselect(0);
        EXPECT_EQ(Selection(view, IDC_ETHER_PHY_TYPE), c.selection) << "value " << c.value;
    }
}

TEST_F(EtherViewTest, AControllerWithoutRecordOrCategoryShowsTheResetValuesDisabledAndSavesNothing) {
    // The two-controller chip: a project file with one Ethernet record, and a record for a third
    // controller the side markup has no category for.
    OpenTwoControllers();
    Configs().ethers.resize(1);
    Configs().ethers[0].mdcClock = 4;
    const std::string first = testsupport::Fields(Configs().ethers[0]);
    CEtherView* missingRecord = Show<CEtherView>(1);
    ASSERT_NE(missingRecord, nullptr);
    const CEther reset;
    EXPECT_EQ(TextOf(missingRecord, IDC_ETHER_LEVEL), std::to_string(reset.interruptLevel));
    EXPECT_EQ(TextOf(missingRecord, IDC_ETHER_BUFFER_SIZE), std::to_string(reset.bufferSize));
    EXPECT_EQ(TextOf(missingRecord, IDC_ETHER_GROUP), "Ethernet1");

    Configs().ethers.resize(3);
    Configs().ethers[2].interruptLevel = 16;
    const std::string third = testsupport::Fields(Configs().ethers[2]);
    CEtherView* missingCategory = Show<CEtherView>(2);
    ASSERT_NE(missingCategory, nullptr);
    EXPECT_EQ(TextOf(missingCategory, IDC_ETHER_LEVEL), std::to_string(reset.interruptLevel));
    Configs().ethers.resize(1);

    for (std::size_t entry : {0u, 1u}) {
        CEtherView* view = entry == 0 ? missingRecord : missingCategory;
        Reselect(entry);
        for (int id : {IDC_ETHER_JUMBO_FRAME, IDC_ETHER_LEVEL, IDC_ETHER_PHY_TYPE, IDC_ETHER_MDC_CLOCK,
                       IDC_ETHER_BUFFER_SIZE, IDC_ETHER_RESET}) {
            EXPECT_FALSE(Enabled(view, id)) << "control " << id;
        }
        TakeObjects();
        frame.paramQuestions.clear();
        view->SaveData();
        view->UpdateEnableState();
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ETHER_RESET, BN_CLICKED),
                          reinterpret_cast<LPARAM>(Control(view, IDC_ETHER_RESET)));
        EXPECT_EQ(TakeObjects(), std::vector<std::string>{});
        EXPECT_TRUE(frame.paramQuestions.empty());
    }
    ASSERT_EQ(Configs().ethers.size(), 1u);
    EXPECT_EQ(testsupport::Fields(Configs().ethers[0]), first);
    (void)third;
}

} // namespace
