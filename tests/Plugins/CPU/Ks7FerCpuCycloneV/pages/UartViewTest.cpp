// The UART page over the sample installation, driven as a person drives it.
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/UartView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "model/quarn/ZELKQuarnComboBox.h"
#include "platform/win32/Beep.h"
#include "platform/win32/ComboBox.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/PageFixture.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecordFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::PageTest;

class UartViewTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        Open();
    }

    int Selection(CWnd* view, int id) {
        return static_cast<int>(::SendMessageA(Control(view, id), CB_GETCURSEL, 0, 0));
    }
};

TEST_F(UartViewTest, EachChannelShowsItsCaptionAndItsRecordAfterTheMarkup) {
    CUartView* first = Show<CUartView>(0);
    CUartView* second = Show<CUartView>(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(TextOf(first, IDC_UART_GROUP), "UART0");
    EXPECT_EQ(TextOf(second, IDC_UART_GROUP), "UART1");

    // The sample project's first channel, as the record holds it.
    const std::vector<std::pair<int, std::string>> shown = {
        {IDC_UART_DEVICE_ID, "DID_CONSOLE"}, {IDC_UART_LEVEL, "12"},  {IDC_UART_TX_BUFFER, "2048"},
        {IDC_UART_RX_BUFFER, "4096"},        {IDC_UART_XOFF, "3072"}, {IDC_UART_XON, "512"},
        {IDC_UART_CLOCK, "100000000"},
    };
    for (const auto& [id, text] : shown) {
        EXPECT_EQ(TextOf(first, id), text) << "control " << id;
    }
    EXPECT_EQ(Selection(first, IDC_UART_RX_TRIGGER), 2); // 8 bytes
    EXPECT_EQ(Selection(first, IDC_UART_TX_TRIGGER), 2); // a quarter
    EXPECT_EQ(TextOf(second, IDC_UART_CLOCK), "5000000000");

    // Every show applies the markup again, then the record: a changed record shows, and a trigger value
    // that is no option's leaves the markup's first selection, not what the person chose before.
    Reselect(0);
    testkit::ChooseComboItem(Control(first, IDC_UART_RX_TRIGGER), 0);
    Configs().uarts[0].id = "DID_SHELL";
    Configs().uarts[0].interruptLevel = 7;
    Configs().uarts[0].rxTrigger = 3;
    Reselect(0);
    EXPECT_EQ(TextOf(first, IDC_UART_DEVICE_ID), "DID_SHELL");
    EXPECT_EQ(TextOf(first, IDC_UART_LEVEL), "7");
    EXPECT_EQ(Selection(first, IDC_UART_RX_TRIGGER), 3);
    EXPECT_EQ(TextOf(first, IDC_UART_GROUP), "UART0");
}

TEST_F(UartViewTest, TheDeviceIdEditRefusesCharactersOutsideItsSetWithABeep) {
    CUartView* view = Show<CUartView>(0);
    ASSERT_NE(view, nullptr);
    testkit::Clear(Control(view, IDC_UART_DEVICE_ID));
    platform::ClearBeeps();
    testkit::TypeText(Control(view, IDC_UART_DEVICE_ID), "DID uart-1_x!");
    EXPECT_EQ(TextOf(view, IDC_UART_DEVICE_ID), "DIDuart-1_x");
    EXPECT_EQ(platform::Beeps().size(), 2u);
}

TEST_F(UartViewTest, ALevelInRangeReachesTheRecordAndTheHostAtOnceAndOneOutsideWhenTheEditIsLeft) {
    CUartView* view = Show<CUartView>(0);
    ASSERT_NE(view, nullptr);
    HWND level = Control(view, IDC_UART_LEVEL);
    testkit::Clear(level);
    TakeObjects();
    testkit::TypeText(level, "20");
    EXPECT_EQ(Configs().uarts[0].interruptLevel, 20);
    EXPECT_EQ(TakeObjects(),
              (std::vector<std::string>{"update device ID_DEV_UART0", "update event flag ID_FLG_UART0",
                                        "update isr ID_ISR_UART0 2", "update device ID_DEV_UART0",
                                        "update event flag ID_FLG_UART0", "update isr ID_ISR_UART0 20"}));

    // 99 is above the markup's 31: the record keeps the 9 typed before it until the edit is left.
    testkit::Clear(level);
    testkit::TypeText(level, "99");
    EXPECT_EQ(Configs().uarts[0].interruptLevel, 9);
    TakeObjects();
    testkit::Tab();
    EXPECT_EQ(TextOf(view, IDC_UART_LEVEL), "31");
    EXPECT_EQ(Configs().uarts[0].interruptLevel, 31);
    EXPECT_EQ(TakeObjects().back(), "update isr ID_ISR_UART0 31");
}

TEST_F(UartViewTest, AUseClickAnnouncesOrWithdrawsAndOnlyTheSaveChangesTheRecord) {
    CUartView* view = Show<CUartView>(0);
    ASSERT_NE(view, nullptr);
    TakeObjects();
    testkit::Click(Control(view, IDC_UART_USE));
    EXPECT_EQ(TakeObjects(),
              (std::vector<std::string>{"remove device ID_DEV_UART0", "remove event flag ID_FLG_UART0",
                                        "remove isr ID_ISR_UART0 12"}));
    EXPECT_TRUE(Configs().uarts[0].use);
    for (int id : {IDC_UART_DEVICE_ID, IDC_UART_LEVEL, IDC_UART_LEVEL_SPIN, IDC_UART_TX_BUFFER,
                   IDC_UART_RX_BUFFER_SPIN, IDC_UART_XOFF, IDC_UART_XON_SPIN, IDC_UART_FIFO,
                   IDC_UART_RX_TRIGGER, IDC_UART_TX_TRIGGER, IDC_UART_CLOCK, IDC_UART_CLOCK_SPIN}) {
        EXPECT_FALSE(Enabled(view, id)) << "control " << id;
    }
    EXPECT_TRUE(Enabled(view, IDC_UART_USE));
    EXPECT_THROW(testkit::TypeText(Control(view, IDC_UART_LEVEL), "3"), testkit::Refused);

    view->SaveData();
    EXPECT_FALSE(Configs().uarts[0].use);

    // Ticked again before any save: added with the level the edit holds then.
    testkit::Click(Control(view, IDC_UART_USE));
    EXPECT_EQ(TakeObjects(),
              (std::vector<std::string>{"add device ID_DEV_UART0", "add event flag ID_FLG_UART0",
                                        "add isr ID_ISR_UART0 12"}));
    EXPECT_FALSE(Configs().uarts[0].use);
    EXPECT_TRUE(Enabled(view, IDC_UART_DEVICE_ID));
}

TEST_F(UartViewTest, FifoOffDisablesBothTriggerCombos) {
    CUartView* first = Show<CUartView>(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Enabled(first, IDC_UART_RX_TRIGGER));
    EXPECT_TRUE(Enabled(first, IDC_UART_TX_TRIGGER));
    testkit::Click(Control(first, IDC_UART_FIFO));
    EXPECT_FALSE(Enabled(first, IDC_UART_RX_TRIGGER));
    EXPECT_FALSE(Enabled(first, IDC_UART_TX_TRIGGER));
    testkit::Click(Control(first, IDC_UART_FIFO));
    EXPECT_TRUE(Enabled(first, IDC_UART_RX_TRIGGER));
    EXPECT_TRUE(Enabled(first, IDC_UART_TX_TRIGGER));

    // The second channel's record has the FIFO off.
    CUartView* second = Show<CUartView>(1);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(Enabled(second, IDC_UART_RX_TRIGGER));
    EXPECT_FALSE(Enabled(second, IDC_UART_TX_TRIGGER));
    EXPECT_TRUE(Enabled(second, IDC_UART_FIFO));
}

TEST_F(UartViewTest, ATriggerValueSelectsItsOptionAndTheSaveStoresTheOptionsValue) {
    // The receive options are 1, 4, 8 and 0x0E; the markup selects the fourth.
    struct Case {
        int recordValue;
        int selection;
        int saved;
    };
    const Case cases[] = {{1, 0, 1}, {4, 1, 4}, {8, 2, 8}, {14, 3, 14}, {3, 3, 14}, {-1, 3, 14}};
    CUartView* view = Show<CUartView>(0);
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        Configs().uarts[0].rxTrigger = c.recordValue;
        Reselect(0);
        EXPECT_EQ(Selection(view, IDC_UART_RX_TRIGGER), c.selection) << "value " << c.recordValue;
        view->SaveData();
        EXPECT_EQ(Configs().uarts[0].rxTrigger, c.saved) << "value " << c.recordValue;
    }
    testkit::ChooseComboItem(Control(view, IDC_UART_TX_TRIGGER), 3);
    view->SaveData();
    EXPECT_EQ(Configs().uarts[0].txTrigger, 8);
}

TEST_F(UartViewTest, ATriggerComboWithoutASelectionLeavesTheRecordsValue) {
    // A first selection beyond the options and a record value that is no option's: no entry is selected.
    Settings().GetUartControlMap(0).Find("IDC_CB_RTRG")->AsComboBox()->selectedindex = 9;
    Configs().uarts[0].rxTrigger = 3;
    CUartView* view = Show<CUartView>(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Selection(view, IDC_UART_RX_TRIGGER), CB_ERR);
    view->SaveData();
    EXPECT_EQ(Configs().uarts[0].rxTrigger, 3);
    EXPECT_EQ(Configs().uarts[0].txTrigger, 4);
}

TEST_F(UartViewTest, AChannelWithoutRecordOrMarkupShowsTheResetValuesDisabledAndSavesNothing) {
    // Every control, when a person could reach it, and each handler.
    auto expectNoInput = [this](CUartView* view) {
        for (int id : {IDC_UART_USE, IDC_UART_DEVICE_ID, IDC_UART_LEVEL, IDC_UART_TX_BUFFER, IDC_UART_FIFO,
                       IDC_UART_RX_TRIGGER, IDC_UART_TX_TRIGGER, IDC_UART_CLOCK, IDC_UART_CLOCK_SPIN}) {
            EXPECT_FALSE(Enabled(view, id)) << "control " << id;
        }
        EXPECT_THROW(testkit::Click(Control(view, IDC_UART_USE)), testkit::Refused);
        TakeObjects();
        for (int id : {IDC_UART_USE, IDC_UART_FIFO}) {
            view->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                              reinterpret_cast<LPARAM>(Control(view, id)));
        }
        for (UINT code : {EN_CHANGE, EN_KILLFOCUS}) {
            view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UART_LEVEL, code),
                              reinterpret_cast<LPARAM>(Control(view, IDC_UART_LEVEL)));
        }
        view->SaveData();
        EXPECT_EQ(TakeObjects(), std::vector<std::string>{});
    };

    // A project file with one UART for the chip's two.
    Configs().uarts.resize(1);
    const std::string first = testsupport::Fields(Configs().uarts[0]);
    CUartView* missingRecord = Show<CUartView>(1);
    ASSERT_NE(missingRecord, nullptr);
    const CUart reset;
    EXPECT_EQ(TextOf(missingRecord, IDC_UART_LEVEL), std::to_string(reset.interruptLevel));
    EXPECT_EQ(TextOf(missingRecord, IDC_UART_TX_BUFFER), std::to_string(reset.txBufferSize));
    EXPECT_EQ(TextOf(missingRecord, IDC_UART_CLOCK), std::to_string(reset.clock));
    EXPECT_EQ(TextOf(missingRecord, IDC_UART_DEVICE_ID), "");
    expectNoInput(missingRecord);
    ASSERT_EQ(Configs().uarts.size(), 1u);
    EXPECT_EQ(testsupport::Fields(Configs().uarts[0]), first);

    // A record for a channel the markup does not have.
    Configs().uarts.resize(3);
    Configs().uarts[2].id = "DID_THIRD";
    Configs().uarts[2].interruptLevel = 5;
    const std::string third = testsupport::Fields(Configs().uarts[2]);
    CUartView* missingMarkup = Show<CUartView>(2);
    ASSERT_NE(missingMarkup, nullptr);
    EXPECT_EQ(TextOf(missingMarkup, IDC_UART_LEVEL), std::to_string(reset.interruptLevel));
    expectNoInput(missingMarkup);
    EXPECT_EQ(testsupport::Fields(Configs().uarts[2]), third);
}

} // namespace
