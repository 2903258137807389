#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/EtherSettings.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/ItemDataToInt.h"
#include "platform/mfc/Exception.h"

#include "support/MessageBoxRecorder.h"
#include "support/NotedException.h"
#include "support/RecordIds.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::MessageBoxRecorder;
using testsupport::NotedException;
using testsupport::TempFolder;
using Texts = std::vector<std::string>;
using testsupport::Ids;

// One channel category whose objects and driver carry the marker in their identifiers.
std::string Channel(const std::string& tag, const std::string& name, const std::string& marker) {
    return "<" + tag + " name=\"" + name + "\">" + "<Driver><init>init_" + marker + "</init><operation>op_" +
           marker + "</operation>" + "<ScriptFiles><file>" + marker + ".lua</file></ScriptFiles></Driver>" +
           "<Isr CFG_ISRID=\"ID_ISR_" + marker + "\"/>" + "<Task CFG_TSKID=\"ID_TSK_" + marker + "_A\"/>" +
           "<Task CFG_TSKID=\"ID_TSK_" + marker + "_B\"/>" + "<EventFlag CFG_FLGID=\"ID_FLG_" + marker +
           "\"/>" + "<Mailbox CFG_MBXID=\"ID_MBX_" + marker + "\"/>" + "<Semaphore CFG_SEMID=\"ID_SEM_" +
           marker + "\"/>" + "</" + tag + ">";
}

std::string SideFile(const std::string& configurations) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Settings><Identity fileversion=\"2.1\"/>"
           "<Configurations>" +
           configurations + "</Configurations></Settings>";
}

// What the five accessors give for one channel, as one text: the driver's init, operations and scripts,
// then the identifiers of each list.
std::string Accessed(const CEtherSettings& settings, int channel) {
    auto join = [](const Texts& texts) {
        std::string text;
        for (const std::string& t : texts) {
            text += (text.empty() ? "" : ",") + t;
        }
        return text;
    };
    const CPU::CZELKDeviceDriver driver = settings.GetDriver(channel);
    return "driver=" + driver.init + "/" + join(driver.operations) + "/" + join(driver.scriptFiles) + "/" +
           join(driver.copyFiles) + " isrs=" + join(Ids(settings.GetIsrList(channel))) +
           " tasks=" + join(Ids(settings.GetTaskList(channel))) +
           " flags=" + join(Ids(settings.GetEventFlagList(channel))) +
           " mailboxes=" + join(Ids(settings.GetMailboxList(channel)));
}

const std::string kNone = "driver=/// isrs= tasks= flags= mailboxes=";

std::string ChannelSeen(const std::string& marker) {
    return "driver=init_" + marker + "/op_" + marker + "/" + marker + ".lua/ isrs=ID_ISR_" + marker +
           " tasks=ID_TSK_" + marker + "_A,ID_TSK_" + marker + "_B flags=ID_FLG_" + marker +
           " mailboxes=ID_MBX_" + marker;
}

TEST(EtherSettings, ChannelsAreReachedByTheirNumber) {
    TempFolder folder;
    MessageBoxRecorder recorder;
    CEtherSettings settings;
    ASSERT_TRUE(settings.Load(
        folder
            .Write("Ethernet.quarn",
                   SideFile(
                       Channel("Category", "Ethernet1", "one") + Channel("Category", "Ethernet0", "zero") +
                       Channel("Category", "Ethernet0", "second") + Channel("Category", "Serial", "serial") +
                       Channel("Category", "Ether", "short") + Channel("Category", "ethernet2", "lower") +
                       Channel("Category", "EthernetX", "letters") +
                       Channel("SubCategory", "Ethernet3", "sub") + Channel("category", "Ethernet4", "tag") +
                       "<Parameter symbol=\"CFG_ETHER_COMMON\">1</Parameter>"))
            .c_str()));
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(settings.GetName(), "2.1");
    EXPECT_EQ(settings.AsSettings(), &settings);

    EXPECT_EQ(Accessed(settings, 0), ChannelSeen("zero")) << "of two Ethernet0 the first stays";
    EXPECT_EQ(Accessed(settings, 1), ChannelSeen("one"));
    // Plain categories under a channel's name, or Ethernet categories that no number names, are no channel.
    for (int channel : {2, 3, 4, 5, -1}) {
        EXPECT_EQ(Accessed(settings, channel), kNone) << channel;
    }

    struct Child {
        const char* name;
        bool ether;
    } children[] = {
        {"Ethernet0", true},  {"Ethernet1", true},  {"EthernetX", true},
        {"Serial", false},    {"Ether", false},     {"ethernet2", false},
        {"Ethernet3", false}, {"Ethernet4", false}, {"CFG_ETHER_COMMON", false},
    };
    EXPECT_EQ(settings.children.size(), std::size(children));
    for (const Child& child : children) {
        QUARN::CZELKQuarnElement* element = settings.FindChild(child.name);
        ASSERT_NE(element, nullptr) << child.name;
        EXPECT_EQ(dynamic_cast<QUARN::CZELKQuarnEther*>(element) != nullptr, child.ether) << child.name;
        EXPECT_EQ(element->parent, &settings) << child.name;
    }
    // The page reads its parameters under the channel's category.
    EXPECT_NE(settings.FindChild("Ethernet0")->AsCategory(), nullptr);
}

TEST(EtherSettings, ALoadReplacesTheChannelsAndAFailedOneKeepsThem) {
    TempFolder folder;
    MessageBoxRecorder recorder;
    CEtherSettings settings;
    EXPECT_EQ(Accessed(settings, 0), kNone) << "nothing before the first load";
    ASSERT_TRUE(
        settings.Load(folder.Write("a.quarn", SideFile(Channel("Category", "Ethernet0", "a"))).c_str()));
    ASSERT_TRUE(
        settings.Load(folder.Write("b.quarn", SideFile(Channel("Category", "Ethernet1", "b"))).c_str()));
    EXPECT_EQ(Accessed(settings, 0), kNone);
    EXPECT_EQ(Accessed(settings, 1), ChannelSeen("b"));

    EXPECT_FALSE(settings.Load(folder.Write("broken.quarn", "<Settings><Configurations>").c_str()));
    EXPECT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(Accessed(settings, 1), ChannelSeen("b"));

    // Without Configurations the root is empty, and that is no error.
    ASSERT_TRUE(
        settings.Load(folder
                          .Write("none.quarn", "<Settings><Identity fileversion=\"3\"/>" +
                                                   Channel("Category", "Ethernet1", "c") + "</Settings>")
                          .c_str()));
    EXPECT_EQ(recorder.boxes.size(), 1u);
    EXPECT_TRUE(settings.children.empty());
    EXPECT_EQ(settings.GetName(), "3");
}

// The copies are the caller's: changing one changes nothing in the tree.
TEST(EtherSettings, AccessorsHandOutCopies) {
    TempFolder folder;
    CEtherSettings settings;
    ASSERT_TRUE(
        settings.Load(folder.Write("e.quarn", SideFile(Channel("Category", "Ethernet0", "z"))).c_str()));
    auto isrs = settings.GetIsrList(0);
    isrs.at(0).id = "changed";
    auto driver = settings.GetDriver(0);
    driver.operations.clear();
    EXPECT_EQ(Accessed(settings, 0), ChannelSeen("z"));
}

// Stands for a child whose adoption fails with an exception; AddChild is the settings' own operation, so
// the reader meets the exception where a failing category would raise one.
class ThrowingSettings : public CEtherSettings {
public:
    bool AddChild(std::pair<std::string, QUARN::CZELKQuarnElement*> child) override {
        if (child.first == throwAt) {
            if (mfc) {
                throw static_cast<CException*>(new NotedException("the category could not be read", deleted));
            }
            throw std::runtime_error("refused");
        }
        return CEtherSettings::AddChild(child);
    }
    std::string throwAt = "Ethernet1";
    bool mfc = false;
    bool deleted = false;
};

// Either kind ends the reading and keeps what was read; only the MFC kind is shown to the user, with an
// OK button, and then deleted. The load itself still succeeds.
TEST(EtherSettings, AnExceptionEndsTheReadingAndKeepsWhatWasRead) {
    TempFolder folder;
    const std::string path = folder.Write("e.quarn", SideFile(Channel("Category", "Ethernet0", "zero") +
                                                              Channel("Category", "Ethernet1", "one") +
                                                              Channel("Category", "Ethernet2", "two")));
    for (bool mfc : {false, true}) {
        SCOPED_TRACE(mfc ? "CException" : "std::exception");
        MessageBoxRecorder recorder;
        ThrowingSettings settings;
        settings.mfc = mfc;
        ASSERT_TRUE(settings.Load(path.c_str()));
        EXPECT_EQ(settings.children.size(), 1u);
        EXPECT_EQ(Accessed(settings, 0), ChannelSeen("zero"));
        EXPECT_EQ(Accessed(settings, 1), kNone);
        EXPECT_EQ(Accessed(settings, 2), kNone);
        EXPECT_EQ(settings.deleted, mfc);
        if (mfc) {
            ASSERT_EQ(recorder.boxes.size(), 1u);
            EXPECT_EQ(recorder.boxes[0].text, "the category could not be read");
            EXPECT_EQ(recorder.boxes[0].type & 0x0F, MB_OK);
        } else {
            EXPECT_TRUE(recorder.boxes.empty());
        }
    }
}

TEST(ItemDataToInt, DataTexts) {
    struct Case {
        const char* data;
        std::int32_t value;
    } cases[] = {
        {"0x1F", 31},
        {"0x0E", 14},
        {"0x7FFFFFFF", 2147483647},
        {"0X1F", 0}, // the decimal reading stops at the X
        {"25", 25},
        {" 25", 25},
        {"-3", -3},
        {"+3", 3},
        {"12abc", 12},
        {"0x", 0},
        {"0xG1", 0},
        {"0x1G", 0},
        {"0x80000000", 0},
        {"0xFFFFFFFF", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", -2147483647 - 1},
        {"", 0},
        {"abc", 0},
    };
    for (const Case& c : cases) {
        QUARN::CZELKQuarnComboBox::Item item;
        item.data = c.data;
        EXPECT_EQ(ItemDataToInt(item), c.value) << '"' << c.data << '"';
    }
}

} // namespace
