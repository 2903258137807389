// The default records of the interrupt controller, the private timer and the UART channels, built from
// the initial values of their controls in the markup.
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/HostChipFixture.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecordFields.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::Fields;

std::string Spin(const std::string& symbol, const std::string& id, const std::string& pos) {
    return "<Parameter symbol='" + symbol + "'><SpinBox name='" + id +
           "' lower='-10' upper='2000000000' pos='" + pos + "'/></Parameter>";
}
std::string Check(const std::string& symbol, const std::string& id, const std::string& checked) {
    return "<Parameter symbol='" + symbol + "'><CheckBox name='" + id + "' checked='" + checked +
           "'/></Parameter>";
}
std::string Combo(const std::string& symbol, const std::string& id, const std::string& selected,
                  const std::string& items) {
    return "<Parameter symbol='" + symbol + "'><ComboBox name='" + id + "' selectedindex='" + selected +
           "'>" + items + "</ComboBox></Parameter>";
}

// Every control of a UART channel, with values that differ from the record's Reset values.
std::string FullChannel(const std::string& name) {
    return "<Category name='" + name + "'><Parameter symbol='CFG_UARTID'>DID_CONSOLE</Parameter>" +
           Check("CFG_UART_USE", "IDC_CHK_UART_USE", "true") +
           Spin("CFG_UART_IPL", "IDC_ED_UART_IMASK", "8") + Spin("CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX", "256") +
           Spin("CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX", "512") + Spin("CFG_XOFF_LVL", "IDC_ED_XOFF_LVL", "400") +
           Spin("CFG_XON_LVL", "IDC_ED_XON_LVL", "40") + Check("CFG_UART_FIFO", "IDC_CHK_FIFO", "false") +
           Combo("CFG_RTRG", "IDC_CB_RTRG", "3",
                 "<Item data='1'/><Item data='4'/><Item data='8'/><Item data='0x0E'/>") +
           Combo("CFG_TTRG", "IDC_CB_TTRG", "0", "<Item data='8'/><Item data='2'/>") +
           Spin("CFG_UART_CLK", "IDC_ED_UART_CLK", "50000000") + "</Category>";
}

class PeripheralMarkupTest : public testsupport::HostChipTest {
protected:
    void Load(const std::string& configurations) {
        SetHostChip("A");
        const std::string markup =
            "<Settings><chips><chip name='A'><peripheral uart='2'/></chip></chips><Configurations>" +
            configurations + "</Configurations><SourceGeneration><Common/></SourceGeneration></Settings>";
        ASSERT_TRUE(settings.Load(folder.Write("CPU.quarn", markup).c_str()));
    }

    testsupport::TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    CCycloneVSettings settings;
};

TEST_F(PeripheralMarkupTest, InterruptControllerAndTimerRecords) {
    const char* const intcDefaults = "use=true name= priorityBits=4";
    const char* const timerDefaults = "use=true name= interruptLevel=240 clock=200000000";
    const struct {
        const char* what;
        std::string configurations;
        std::string intc;
        std::string timer;
    } cases[] = {
        {"the controls' initial values",
         "<Category name='INTC'>" + Check("CFG_INTC_USE", "IDC_CHK_INTC_USE", "false") +
             Spin("CFG_INTC_PRI_BITS", "IDC_ED_BITS", "5") + "</Category><Category name='PrivateTimer'>" +
             Check("CFG_TIM_USE", "IDC_CHK_PTIMER_USE", "false") +
             Spin("CFG_TIM_IPL", "IDC_ED_PTIMER_IMASK", "16") +
             Spin("CFG_TIM_CLK", "IDC_ED_PTIMER_CLK", "100000000") + "</Category>",
         "use=false name= priorityBits=5", "use=false name= interruptLevel=16 clock=100000000"},
        {"categories without the parameters", "<Category name='INTC'/><Category name='PrivateTimer'/>",
         intcDefaults, timerDefaults},
        {"controls of another kind",
         "<Category name='INTC'><Parameter symbol='CFG_INTC_PRI_BITS'><TextBox "
         "name='IDC_ED_BITS'/></Parameter>" +
             Spin("CFG_INTC_USE", "IDC_CHK_INTC_USE", "0") + "</Category><Category name='PrivateTimer'>" +
             Check("CFG_TIM_CLK", "IDC_ED_PTIMER_CLK", "false") + "</Category>",
         intcDefaults, timerDefaults},
        {"a control under another parameter",
         "<Category name='INTC'>" + Spin("CFG_INTC_USE", "IDC_ED_BITS", "6") + "</Category>", intcDefaults,
         timerDefaults},
        {"a negative clock position is widened with its sign",
         "<Category name='PrivateTimer'>" + Spin("CFG_TIM_CLK", "IDC_ED_PTIMER_CLK", "-1") + "</Category>",
         intcDefaults, "use=true name= interruptLevel=240 clock=18446744073709551615"},
        {"no categories", "<Category name='Other'/>", intcDefaults, timerDefaults},
        {"categories named otherwise are plain ones",
         "<Category name='intc'>" + Spin("CFG_INTC_PRI_BITS", "IDC_ED_BITS", "5") + "</Category>",
         intcDefaults, timerDefaults},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.configurations);
        EXPECT_EQ(Fields(settings.BuildIntc()), c.intc);
        EXPECT_EQ(Fields(settings.BuildPTimer()), c.timer);
    }
}

TEST_F(PeripheralMarkupTest, UartRecordsByChannelIndex) {
    const std::string resetTail =
        " name= interruptLevel=224 txBufferSize=1024 rxBufferSize=1024 xoffLevel=768 "
        "xonLevel=128 fifo=true rxTrigger=14 txTrigger=2 clock=100000000";
    const struct {
        const char* what;
        std::string uart;
        int channel;
        std::string record;
        std::size_t controls;
    } cases[] = {
        {"every control", FullChannel("UART0"), 0,
         "use=true id=DID_CONSOLE name= interruptLevel=8 txBufferSize=256 rxBufferSize=512 xoffLevel=400 "
         "xonLevel=40 fifo=false rxTrigger=14 txTrigger=8 clock=50000000",
         10},
        {"no controls: the Reset values with the id of the channel's number",
         "<Category name='UART1'><Parameter symbol='CFG_UART_IPL'/></Category>", 0,
         "use=false id=DID_UART1" + resetTail, 0},
        {"the index counts channels in document order, whatever their numbers",
         "<Category name='UART5'/><Category name='Other'/><Category name='UART2'/>", 1,
         "use=false id=DID_UART2" + resetTail, 0},
        {"a selection outside the items and controls of another kind",
         "<Category name='UART0'>" +
             Combo("CFG_RTRG", "IDC_CB_RTRG", "2", "<Item data='1'/><Item data='4'/>") +
             Combo("CFG_TTRG", "IDC_CB_TTRG", "-1", "<Item data='1'/>") +
             Spin("CFG_UART_FIFO", "IDC_CHK_FIFO", "0") + Check("CFG_UART_CLK", "IDC_ED_UART_CLK", "true") +
             "</Category>",
         0, "use=false id=DID_UART0" + resetTail, 4},
        {"a combo item's hexadecimal data",
         "<Category name='UART3'>" +
             Combo("CFG_TTRG", "IDC_CB_TTRG", "1", "<Item data='1'/><Item data='0x10'/>") + "</Category>",
         0,
         "use=false id=DID_UART3 name= interruptLevel=224 txBufferSize=1024 rxBufferSize=1024 xoffLevel=768 "
         "xonLevel=128 fifo=true rxTrigger=14 txTrigger=16 clock=100000000",
         1},
        {"an index beyond the channels", FullChannel("UART0"), 1, "use=false id=" + resetTail, 0},
        {"a negative index", FullChannel("UART0"), -1, "use=false id=" + resetTail, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load("<Category name='UART'>" + c.uart + "</Category>");
        EXPECT_EQ(Fields(settings.BuildUart(c.channel)), c.record);
        EXPECT_EQ(settings.GetUartControlMap(c.channel).Size(), c.controls);
    }

    // Without a UART category every channel is the shared empty map.
    Load("<Category name='INTC'/>");
    EXPECT_EQ(settings.GetUart(), nullptr);
    EXPECT_EQ(&settings.GetUartControlMap(0), &QUARN::EmptyUIContainer);
    EXPECT_EQ(Fields(settings.BuildUart(0)), "use=false id=" + resetTail);
}

// The map of a channel is filled once, from the channel's own parameters, and keeps pointing at them.
TEST_F(PeripheralMarkupTest, UartControlMapIsTheChannelsOwn) {
    Load("<Category name='UART'>" + FullChannel("UART0") + FullChannel("UART1") + "</Category>");
    const QUARN::CZELKQuarnUIContainer& first = settings.GetUartControlMap(0);
    const QUARN::CZELKQuarnUIContainer& second = settings.GetUartControlMap(1);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(&settings.GetUartControlMap(0), &first);
    QUARN::CZELKQuarnFerUart* uart = settings.GetUart();
    ASSERT_NE(uart, nullptr);
    EXPECT_EQ(first.Find("IDC_CB_RTRG"), QUARN::FindGrandchild(uart->channels[0], "CFG_RTRG", "IDC_CB_RTRG"));
    EXPECT_EQ(second.Find("IDC_ED_UART_CLK"),
              QUARN::FindGrandchild(uart->channels[1], "CFG_UART_CLK", "IDC_ED_UART_CLK"));
}

} // namespace
