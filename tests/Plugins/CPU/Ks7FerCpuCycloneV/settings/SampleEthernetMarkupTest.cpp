// The sample Ethernet side file, read as the plug-in reads it for a chip with Ethernet controllers.
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/ItemDataToInt.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecords.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/EtherSettings.h"
#include "framework/util/TVKXmlReader.h"
#include "model/quarn/ZELKQuarnCheckBox.h"
#include "model/quarn/ZELKQuarnComboBox.h"
#include "model/quarn/ZELKQuarnSpinBox.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Path.h"

#include "support/MessageBoxRecorder.h"
#include "support/RecordIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace QUARN;
using Texts = std::vector<std::string>;
using testsupport::Ids;

// KS7_SOURCE_DIR must expand to a string literal, as the path is joined to it at compile time; the
// closing slash lets file names be appended directly.
const std::string kFolder = KS7_SOURCE_DIR "/samples/cfg/Ferro/CycloneV/";

enum class Kind { CheckBox, SpinBox, ComboBox };

// The page's bindings, with the value that a new Ethernet record holds for each (the markup's default
// should agree with it); -1 where the record has no such value.
struct Binding {
    const char* symbol;
    const char* control;
    Kind kind;
    // Compared by kind: with 0 or 1 for a check box, the position of a spin box, and for a combo
    // box the number held by the selected item, not that item's index.
    std::int32_t recordDefault;
};

// Must stay above kBindings: these objects are initialized in order of definition, and the table
// reads its values from this record.
const CEther kRecord;
const Binding kBindings[] = {
    {"CFG_ETHER_JUMBOFRAME", "IDC_CHK_JUMBOFRAME", Kind::CheckBox, kRecord.jumboFrame ? 1 : 0},
    {"CFG_ETHER_INTLVL", "IDC_ED_INTLVL", Kind::SpinBox, kRecord.interruptLevel},
    {"CFG_ETHER_PHYID", "IDC_ED_PHYID", Kind::SpinBox, kRecord.phyId},
    {"CFG_ETHER_PHYTYPE", "IDC_CB_PHY_TYPE", Kind::ComboBox, kRecord.phyType},
    {"CFG_ETHER_PHYMODE", "IDC_CB_PHY_MODE", Kind::ComboBox, kRecord.phyMode},
    {"CFG_ETHER_FILTERMODE", "IDC_CB_FILTER_MODE", Kind::ComboBox, kRecord.filterMode},
    {"CFG_ETHER_CSUM_MODE", "IDC_CB_CSUM_MODE", Kind::ComboBox, kRecord.checksumMode},
    {"CFG_ETHER_MDC_CLK", "IDC_CB_MDC_CLK", Kind::ComboBox, kRecord.mdcClock},
    {"CFG_ETHER_TXBUFFERCNT", "IDC_ED_TX_BUFFER", Kind::SpinBox, kRecord.txBufferCount},
    {"CFG_ETHER_RXBUFFERCNT", "IDC_ED_RX_BUFFER", Kind::SpinBox, kRecord.rxBufferCount},
    {"CFG_ETHER_BUFFERSIZE", "IDC_ED_BUFFER_SIZE", Kind::SpinBox, kRecord.bufferSize},
    {"CFG_ETHER_CTLTASKPRI", "IDC_ED_CTL_TASK_PRI", Kind::SpinBox, kRecord.ctlTaskPriority},
    {"CFG_ETHER_SNDTASKPRI", "IDC_ED_SND_TASK_PRI", Kind::SpinBox, kRecord.sndTaskPriority},
    {"CFG_ETHER_RCVTASKPRI", "IDC_ED_RCV_TASK_PRI", Kind::SpinBox, kRecord.rcvTaskPriority},
    {"CFG_ETHER_CTLTASKSTK", "IDC_ED_CTL_TASK_STK", Kind::SpinBox, kRecord.ctlTaskStack},
    {"CFG_ETHER_SNDTASKSTK", "IDC_ED_SND_TASK_STK", Kind::SpinBox, kRecord.sndTaskStack},
    {"CFG_ETHER_RCVTASKSTK", "IDC_ED_RCV_TASK_STK", Kind::SpinBox, kRecord.rcvTaskStack},
};

// The ASSERT_ checks guard what later lines rely on, and a failure also skips the remaining
// bindings and channels; after a failed EXPECT_ the loops go on.
TEST(SampleEthernetMarkup, EveryChannelHasItsDriverObjectsAndPageParameters) {
    testsupport::MessageBoxRecorder recorder;
    CEtherSettings settings;
    ASSERT_TRUE(settings.Load(platform::ToWindowsPath(kFolder + "Ethernet.quarn").c_str()));
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_FALSE(settings.GetName().empty());

    for (int channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE(channel);
        const std::string n = std::to_string(channel);
        // The cast gives null for a child of another type as well, so the next check covers both
        // presence and type.
        auto* ether = dynamic_cast<CZELKQuarnEther*>(settings.FindChild("Ethernet" + n));
        ASSERT_NE(ether, nullptr);

        const CPU::CZELKDeviceDriver driver = settings.GetDriver(channel);
        EXPECT_EQ(driver.init, "gmac" + n + "_initialize");
        EXPECT_FALSE(driver.operations.empty());
        EXPECT_FALSE(driver.scriptFiles.empty());
        EXPECT_FALSE(driver.copyFiles.empty());
        const auto isrs = settings.GetIsrList(channel);
        ASSERT_EQ(isrs.size(), 1u) << "the page shows the first ISR's interrupt number";
        EXPECT_EQ(isrs[0].id, "ID_ISR_EMAC" + n);
        EXPECT_NE(isrs[0].intNo, 0u);
        // Channel 0's tasks carry the names the page looks up in the kernel's task table.
        const std::string prefix = channel == 0 ? "ID_ETH_" : "ID_ETH" + n + "_";
        // Compared by position, so the order CTL, SND, RCV counts. Channel 0 expects
        // ID_ETH_CTL_TSK first, channel 1 ID_ETH1_CTL_TSK.
        EXPECT_EQ(Ids(settings.GetTaskList(channel)),
                  (Texts{prefix + "CTL_TSK", prefix + "SND_TSK", prefix + "RCV_TSK"}));
        // Unlike the task names, this id and the mailbox ids below carry the number for channel 0
        // too: ID_FLG_ETH0.
        EXPECT_EQ(Ids(settings.GetEventFlagList(channel)), Texts{"ID_FLG_ETH" + n});
        EXPECT_EQ(Ids(settings.GetMailboxList(channel)),
                  (Texts{"ID_MBX_ETH" + n + "_SND", "ID_MBX_ETH" + n + "_RCV"}));

        for (const Binding& binding : kBindings) {
            SCOPED_TRACE(binding.control);
            CZELKQuarnElement* element = FindGrandchild(ether, binding.symbol, binding.control);
            ASSERT_NE(element, nullptr);
            switch (binding.kind) {
            case Kind::CheckBox:
                ASSERT_NE(element->AsCheckBox(), nullptr);
                EXPECT_EQ(element->AsCheckBox()->checked ? 1 : 0, binding.recordDefault);
                break;
            case Kind::SpinBox: {
                CZELKQuarnSpinBox* spin = element->AsSpinBox();
                ASSERT_NE(spin, nullptr);
                EXPECT_EQ(spin->pos, binding.recordDefault);
                EXPECT_LE(spin->lower, spin->pos);
                EXPECT_LE(spin->pos, spin->upper);
                break;
            }
            case Kind::ComboBox: {
                CZELKQuarnComboBox* combo = element->AsComboBox();
                ASSERT_NE(combo, nullptr);
                // The cast turns a negative index such as -1 into a huge unsigned number, so this
                // one check rejects it along with an index past the end and any index into an
                // empty list, before items is indexed.
                ASSERT_LT(static_cast<std::size_t>(combo->selectedindex), combo->items.size());
                EXPECT_EQ(ItemDataToInt(combo->items[combo->selectedindex]), binding.recordDefault);
                for (const auto& item : combo->items) {
                    // A conversion to code page 932 commonly puts '?' in place of a character it
                    // lacks, so one counts as a loss here; a text with a real question mark would
                    // fail too.
                    EXPECT_EQ(item.text.find('?'), std::string::npos)
                        << "every text has a code page 932 form";
                    // Going to UTF-8 and back must give the same bytes, which catches damaged text
                    // that holds no '?'.
                    EXPECT_EQ(platform::Utf8ToCp932(platform::Cp932ToUtf8(item.text)), item.text);
                }
                break;
            }
            }
        }
    }
    // With both names found above, a count of 2 means that there is no further child.
    EXPECT_EQ(settings.children.size(), 2u);
}

// The side file serves every chip of the CPU markup that declares Ethernet controllers.
TEST(SampleEthernetMarkup, CoversTheChipsEthernetCounts) {
    CEtherSettings settings;
    ASSERT_TRUE(settings.Load(platform::ToWindowsPath(kFolder + "Ethernet.quarn").c_str()));
    CTVKXmlReader reader(platform::ToWindowsPath(kFolder + "CycloneV.quarn").c_str());
    std::string error;
    ASSERT_TRUE(reader.Read(error)) << error;
    int chipsWithEthernet = 0;
    for (const auto& [tag, chip] : reader.tree.get_child("Settings.chips")) {
        // The tree can list attributes and comments as child nodes too, so the chips are picked by
        // tag.
        if (tag != "chip") {
            continue;
        }
        // Without a default, a missing name throws and fails the test; the count below falls back
        // to 0 instead, so a chip with no ether attribute asks for no channels.
        const std::string name = chip.get<std::string>("<xmlattr>.name");
        const int count = chip.get("peripheral.<xmlattr>.ether", 0);
        chipsWithEthernet += count > 0 ? 1 : 0;
        // A count of 2 asks for Ethernet0 and Ethernet1; a count of 3 would fail on Ethernet2.
        for (int channel = 0; channel < count; ++channel) {
            EXPECT_NE(
                dynamic_cast<CZELKQuarnEther*>(settings.FindChild("Ethernet" + std::to_string(channel))),
                nullptr)
                << name << " channel " << channel;
        }
    }
    // Keeps the test from passing with nothing checked when no chip declares a count above 0.
    EXPECT_GT(chipsWithEthernet, 0);
}

} // namespace
