// The configuration data's defaults from the sample markup, what Clear keeps and what Reset does not.
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/HostChipFixture.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecordFields.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::Fields;

// KS7_SOURCE_DIR has to be a string literal, because it joins the path after it by adjacency. The
// joined path is turned into Windows form before the settings get it.
const std::string kSample =
    platform::ToWindowsPath(KS7_SOURCE_DIR "/samples/cfg/Ferro/CycloneV/CycloneV.quarn");

// One line per core, so that a mismatch shows the whole core. A range reads min..max/step, as in
// "intNo=0..255/1". Exceptions appear as a count, so a wrong number or handler inside the list
// does not show here.
std::string CoreFields(const CPU::Ferro::CZELKCpuCortexA& core) {
    return core.markupName + " intNo=" + std::to_string(core.intNoMin) + ".." +
           std::to_string(core.intNoMax) + "/" + std::to_string(core.intNoStep) +
           " imask=" + std::to_string(core.imaskMin) + ".." + std::to_string(core.imaskMax) + "/" +
           std::to_string(core.imaskStep) + " sleep=" + Kernel::FieldText(core.sleep) +
           " exceptions=" + std::to_string(core.exceptions.size());
}

// The Fields overload is picked by the record's type, so this works for the types that
// PeripheralRecordFields.h covers. Comparing the resulting vectors checks the number of records,
// their order and their fields in one expectation.
template <typename Record>
std::vector<std::string> AllFields(const std::vector<Record>& records) {
    std::vector<std::string> texts;
    for (const Record& record : records) {
        texts.push_back(Fields(record));
    }
    return texts;
}

// Loads a markup for a chosen chip and leaves the resulting defaults in configs. The members are
// built in declared order: configs takes the address of settings, so settings must stay declared
// before it, which also makes it outlive configs.
class CycloneVConfigsTest : public testsupport::HostChipTest {
protected:
    // As the document loads a chip's markup: settings, side file, then the configs' defaults.
    void LoadMarkup(const std::string& chip, const std::string& markup = kSample) {
        // The chip is set before the loads, so that the steps below run with the new one.
        SetHostChip(chip);
        // A failed ASSERT returns from this helper, not from the test that called it: the steps
        // below are skipped and the test goes on with the configs as they were.
        ASSERT_TRUE(settings.Load(markup.c_str()));
        settings.LoadPeripheralMarkup(markup.c_str());
        // LoadFromSettings appends UARTs and Ethernets to what is there, so the lists must be
        // emptied first. A test that calls LoadMarkup twice relies on this.
        configs.Clear();
        configs.LoadFromSettings(&settings);
    }

    testsupport::MessageBoxRecorder boxes;
    CCycloneVSettings settings;
    CCycloneVConfigs configs{&settings};
};

// The sample's first channel: id and level 8 come from the markup, where a reset record has an
// empty id and level 224. It is switched on, and the second channel, alike but for its id, is not.
const char* const kUart0 = "use=true id=DID_UART0 name= interruptLevel=8 txBufferSize=1024 rxBufferSize=1024 "
                           "xoffLevel=768 xonLevel=128 fifo=true rxTrigger=14 txTrigger=2 clock=100000000";
const char* const kUart1 =
    "use=false id=DID_UART1 name= interruptLevel=8 txBufferSize=1024 rxBufferSize=1024 "
    "xoffLevel=768 xonLevel=128 fifo=true rxTrigger=14 txTrigger=2 clock=100000000";
// A channel that the markup gives no values: level 224 and no id.
const char* const kUartReset =
    "use=false id= name= interruptLevel=224 txBufferSize=1024 rxBufferSize=1024 "
    "xoffLevel=768 xonLevel=128 fifo=true rxTrigger=14 txTrigger=2 clock=100000000";

TEST_F(CycloneVConfigsTest, DefaultsOfAChipWithTwoUartsAndOneEthernet) {
    LoadMarkup("5CSEBA5");
    // Stops the test before the indexing below if a core is missing.
    ASSERT_EQ(configs.cores.size(), 2u);
    EXPECT_EQ(CoreFields(configs.cores[0]), "Core0 intNo=0..255/1 imask=1..31/1 sleep=true exceptions=4");
    EXPECT_EQ(CoreFields(configs.cores[1]), "Core1 intNo=0..255/1 imask=1..31/1 sleep=false exceptions=4");
    EXPECT_EQ(Fields(configs.intc), "use=true name= priorityBits=5");
    EXPECT_EQ(Fields(configs.timer), "use=true name= interruptLevel=16 clock=200000000");
    EXPECT_EQ(AllFields(configs.uarts), (std::vector<std::string>{kUart0, kUart1}));
    // The expected controller is a new record with nothing but its name set, so the markup must
    // leave the other fields at the constructor's values.
    CEther ether;
    ether.name = "Ethernet0";
    EXPECT_EQ(AllFields(configs.ethers), (std::vector<std::string>{Fields(ether)}));
    // Pinned as a number too, since the comparison above would follow a changed constructor
    // default without failing.
    EXPECT_EQ(configs.ethers.at(0).checksumMode, 3);
    EXPECT_FALSE(configs.vlan);
    EXPECT_TRUE(boxes.boxes.empty());
}

// A chip that the markup does not list has four UARTs, which the markup's two channels cannot all fill, and
// no Ethernet; the cores and devices do not depend on the chip.
TEST_F(CycloneVConfigsTest, DefaultsOfAnUnlistedChip) {
    LoadMarkup("5CXXXX0");
    EXPECT_EQ(configs.cores.size(), 2u);
    EXPECT_EQ(Fields(configs.intc), "use=true name= priorityBits=5");
    // Four records for four UARTs: the first two take the markup's channels in order, the last two
    // stay reset records.
    EXPECT_EQ(AllFields(configs.uarts), (std::vector<std::string>{kUart0, kUart1, kUartReset, kUartReset}));
    EXPECT_TRUE(configs.ethers.empty());
    EXPECT_FALSE(configs.vlan);
}

TEST_F(CycloneVConfigsTest, VlanFollowsTheChipsCount) {
    LoadMarkup("5CSXFC6");
    EXPECT_TRUE(configs.vlan);
    EXPECT_EQ(configs.ethers.size(), 2u);
    EXPECT_EQ(configs.ethers.at(1).name, "Ethernet1");
    // The same configs object is loaded again while vlan is true. Clear does not touch vlan, so
    // the load itself has to write false for a chip without the entry.
    LoadMarkup("5CSEBA2"); // no vlan entry at all
    EXPECT_FALSE(configs.vlan);
    EXPECT_EQ(configs.uarts.size(), 1u);
}

TEST_F(CycloneVConfigsTest, ClearKeepsTheInterruptControllerAndVlan) {
    LoadMarkup("5CSXFC6");
    // 7 is neither the sample's 5 nor a new record's 4, so the expectation below can tell a kept
    // value from a reloaded or a reset one.
    configs.intc.priorityBits = 7;
    configs.intc.use = false;
    configs.timer.clock = 5;
    configs.timer.interruptLevel = 3;
    configs.Clear();
    EXPECT_EQ(Fields(configs.intc), "use=false name= priorityBits=7");
    // The timer goes back to the record's own level 240, not to the 16 that the sample markup
    // gives, because Clear does not read the settings.
    EXPECT_EQ(Fields(configs.timer), "use=true name= interruptLevel=240 clock=200000000");
    EXPECT_TRUE(configs.cores.empty());
    EXPECT_TRUE(configs.uarts.empty());
    EXPECT_TRUE(configs.ethers.empty());
    EXPECT_TRUE(configs.vlan);
}

// Reset, which the document does before each project entry, keeps nothing: the values of a new object.
TEST_F(CycloneVConfigsTest, ResetGivesTheValuesOfANewObject) {
    LoadMarkup("5CSXFC6");
    configs.intc.priorityBits = 7;
    configs.intc.use = false;
    configs.intc.name = "INTC";
    configs.timer.interruptLevel = 3;
    configs.Reset();
    // Built on the same settings but never loaded, so it shows the constructor's values. Comparing
    // with it keeps the test valid when a default changes.
    const CCycloneVConfigs fresh{&settings};
    EXPECT_EQ(Fields(configs.intc), Fields(fresh.intc));
    EXPECT_EQ(Fields(configs.timer), Fields(fresh.timer));
    EXPECT_TRUE(configs.cores.empty());
    EXPECT_TRUE(configs.uarts.empty());
    EXPECT_TRUE(configs.ethers.empty());
    // The load had set vlan to true. Clear would have kept it, which is the difference between the
    // two calls.
    EXPECT_FALSE(configs.vlan);
}

// Without Clear a second load rebuilds the cores and devices but appends a second set of channels.
TEST_F(CycloneVConfigsTest, ASecondLoadWithoutClearAppendsTheChannels) {
    LoadMarkup("5CSEBA5");
    // Changes to a core and to the interrupt controller, both undone by the next load: sleep is
    // true again and the bits are 5 again.
    configs.cores[0].sleep = false;
    configs.intc.priorityBits = 2;
    configs.LoadFromSettings(&settings);
    EXPECT_EQ(configs.cores.size(), 2u);
    EXPECT_TRUE(configs.cores[0].sleep);
    EXPECT_EQ(configs.intc.priorityBits, 5);
    EXPECT_EQ(AllFields(configs.uarts), (std::vector<std::string>{kUart0, kUart1, kUart0, kUart1}));
    ASSERT_EQ(configs.ethers.size(), 2u);
    // The appended controller is also called Ethernet0: numbering starts again with each load and
    // does not go on from the list's length.
    EXPECT_EQ(configs.ethers[1].name, "Ethernet0");
}

// The chip asks for one UART, but the markup describes no cores, devices or channels. The count
// still gives one record, and its values are those of a reset one. The interrupt controller
// likewise shows 4 bits, not the sample's 5.
TEST_F(CycloneVConfigsTest, AMarkupWithoutDevicesGivesTheRecordsDefaults) {
    testsupport::TempFolder folder;
    LoadMarkup("A", folder.Write("CPU.quarn", "<Settings><chips><chip name='A'><peripheral uart='1'/></chip>"
                                              "</chips><Configurations/></Settings>"));
    EXPECT_TRUE(configs.cores.empty());
    EXPECT_EQ(Fields(configs.intc), "use=true name= priorityBits=4");
    EXPECT_EQ(Fields(configs.timer), "use=true name= interruptLevel=240 clock=200000000");
    EXPECT_EQ(AllFields(configs.uarts), (std::vector<std::string>{kUartReset}));
}

} // namespace
