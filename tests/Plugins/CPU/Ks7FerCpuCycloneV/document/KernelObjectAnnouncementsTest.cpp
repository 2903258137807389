/*
 * Runs the plug-in against a simulated host window and checks, message by message, what it tells
 * the host about its kernel objects and what it reads back from it. Open writes the chip markup,
 * starts the plug-in, creates a project and empties the host's records; a test then calls a
 * document function and compares Received, which turns the recorded messages into text and empties
 * them again. Exception handlers also travel the other way: answers laid into the frame beforehand
 * are fetched by LoadExceptionHandlersFromHost and end up in the cores of the configs. A test that
 * opens a second project finishes the plug-in first.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"
#include "framework/host/PluginModuleFixture.h"
#include "host/HostFrame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A chip with two cores, a private timer, two UART channels (the first with two ISRs) and two Ethernet
// controllers of which the side file describes the first only.
constexpr const char* kCpuMarkup = R"(<Settings><Identity fileversion="1.0"/>
<chips><chip name="5CSEBA6"><peripheral uart="2" ether="2"/></chip></chips>
<Configurations>
  <Category name="MPCore">
    <Category name="Core0" CoreName="CPU0" CoreID="0"/>
    <Category name="Core1" CoreName="CPU1" CoreID="1"/>
  </Category>
  <Category name="INTC"/>
  <Category name="PrivateTimer">
    <Isr name="other" CFG_ISRID="ID_ISR_OTHER"><CFG_ISRIMASK>3</CFG_ISRIMASK></Isr>
    <Isr name="tick" CFG_ISRID="ID_ISR_PTIM"><CFG_ISRINTNO>29</CFG_ISRINTNO><CFG_ISR>ptim_isr</CFG_ISR>
      <CFG_ISRIMASK>16</CFG_ISRIMASK></Isr>
  </Category>
  <Category name="UART">
    <Category name="UART3">
      <Dev name="uart3" CFG_DEVID="ID_DEV_UART3"><CFG_DEVHDR>uart_device</CFG_DEVHDR></Dev>
      <EventFlag name="uart3 events" CFG_FLGID="ID_FLG_UART3"/>
      <Isr name="uart3 rx" CFG_ISRID="ID_ISR_UART3_RX"><CFG_ISRIMASK>8</CFG_ISRIMASK></Isr>
      <Isr name="uart3 tx" CFG_ISRID="ID_ISR_UART3_TX"><CFG_ISRIMASK>8</CFG_ISRIMASK></Isr>
    </Category>
    <Category name="UART0">
      <Dev name="uart0" CFG_DEVID="ID_DEV_UART0"/>
      <EventFlag name="uart0 events" CFG_FLGID="ID_FLG_UART0"/>
      <Isr name="uart0" CFG_ISRID="ID_ISR_UART0"/>
    </Category>
  </Category>
</Configurations>
<SourceGeneration><Common/></SourceGeneration></Settings>)";

// The semaphore is here to be left out: the announcement of this controller covers the ISR, three
// tasks, two event flags and the mailbox, seven messages in all. The level 20 differs from the
// levels the tests pass in, so a write into the stored definition would show.
constexpr const char* kEtherMarkup = R"(<Settings><Identity fileversion="1.0"/><Configurations>
  <Category name="Ethernet0">
    <Isr name="emac0" CFG_ISRID="ID_ISR_EMAC0"><CFG_ISRIMASK>20</CFG_ISRIMASK></Isr>
    <Semaphore name="ether0 lock" CFG_SEMID="ID_SEM_ETH0"/>
    <Task name="ether0 ctl" CFG_TSKID="ID_ETH_CTL_TSK"/>
    <Task name="ether0 snd" CFG_TSKID="ID_ETH_SND_TSK"/>
    <Task name="ether0 rcv" CFG_TSKID="ID_ETH_RCV_TSK"/>
    <EventFlag name="ether0 events" CFG_FLGID="ID_FLG_ETH0"/>
    <EventFlag name="ether0 link" CFG_FLGID="ID_FLG_ETH0_LINK"/>
    <Mailbox name="ether0 queue" CFG_MBXID="ID_MBX_ETH0"/>
  </Category>
</Configurations></Settings>)";

// Markup of a chip without timer, UART or Ethernet categories.
constexpr const char* kBareMarkup = R"(<Settings><Identity fileversion="1.0"/>
<chips><chip name="5CSEBA6"><peripheral uart="1" ether="1"/></chip></chips>
<Configurations><Category name="MPCore"><Category name="Core0" CoreName="CPU0"/></Category></Configurations>
<SourceGeneration><Common/></SourceGeneration></Settings>)";

// Markup of a chip with one core and no peripherals at all.
constexpr const char* kEmptyChipMarkup = R"(<Settings><Identity fileversion="1.0"/>
<chips><chip name="5CSEBA6"><peripheral uart="0" ether="0"/></chip></chips>
<Configurations><Category name="MPCore"><Category name="Core0" CoreName="CPU0"/></Category></Configurations>
<SourceGeneration><Common/></SourceGeneration></Settings>)";

// A host whose kernel plug-in fills the whole 256-byte buffer of a handler answer, ending it nowhere.
class FloodingHost : public host::HostFrame {
protected:
    // Only the question for the handler text is intercepted, and only while flood is set. The
    // exception count and numbers still go to HostFrame, so a test supplies those through the
    // frame's answers as usual.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == ZELKP_MSG_QUERY_PARAM && flood) {
            auto* query = reinterpret_cast<ZELKP_PARAM_QUERY*>(lParam);
            if (std::strcmp(query->name, "CFG_EXCHDR") == 0) {
                // No terminating zero is written anywhere in the buffer, so the reader has to stop
                // at its own limit.
                std::memset(query->out, 'h', ZELKP_PARAM_STRING_SIZE);
                return 1;
            }
        }
        return HostFrame::WindowProc(message, wParam, lParam);
    }

public:
    // Off by default, so that tests using ordinary terminated answers can share this host class.
    bool flood = false;
};

// One object message as the host received it: what, with which wparam, and the fields that announcing
// changes or that tell the records apart.
std::string Describe(const host::ObjectMessage& object) {
    // A message that is none of the three still yields a line, starting with "?", so it shows up
    // in a failed comparison instead of disappearing.
    std::string verb = object.message == ZELKP_MSG_ADD_OBJECT      ? "add"
                       : object.message == ZELKP_MSG_REMOVE_OBJECT ? "remove"
                       : object.message == ZELKP_MSG_UPDATE_OBJECT ? "update"
                                                                   : "?";
    std::string text = verb + " " + std::to_string(object.wParam) + " " + object.record.type;
    // The order of this list fixes the order of the fields in the expected lines. A field the
    // record lacks is left out, while one that is present but empty is printed: an exception
    // without a handler reads "hdr=", and a device has no imask at all.
    for (const char* field : {"id", "no", "hdr", "imask", "externaluse"}) {
        if (const std::string* value = object.record.Field(field)) {
            text += std::string(" ") + field + "=" + *value;
        }
    }
    return text;
}

// Keeps one host window, one configuration folder and the pointers into the current project. The
// pointers are not owned; they are valid from Open until the plug-in is finished or another
// project takes over, so a test has to use the ones its latest Open has set.
class KernelObjectAnnouncementsTest : public testsupport::PluginModuleTest {
protected:
    void SetUp() override {
        PluginModuleTest::SetUp();
        ASSERT_TRUE(frame.Create());
        // The files form a chain: plugin.xml names chips.xml, and that names cpu.quarn for the
        // chip. The first two and the Ethernet side file are the same for every test; cpu.quarn is
        // left to Open because it is what the tests vary.
        folder.Write("plugin.xml", "<Plugin class='CPU'><ChipFile>$(KS7_CFG)\\chips.xml</ChipFile></Plugin>");
        folder.Write("chips.xml", "<ChipList core='Cortex-A9'><chip name='5CSEBA6' quarn_file='cpu.quarn'/>"
                                  "</ChipList>");
        folder.Write("Ethernet.quarn", kEtherMarkup);
    }
    void TearDown() override {
        // The plug-in goes before the base fixture is torn down and while the frame it was started
        // with still exists. After a test that ends by finishing the plug-in itself, this is a
        // second finish with no start in between, so that call has to stay harmless.
        ZELKpFinishPlugin();
        PluginModuleTest::TearDown();
    }

    // The plug-in with a new project over the markup; the host's records start empty.
    void Open(const char* markup) {
        // The markup must be in place before the project is created, since the project is built
        // from it. The same holds later: rewriting this file and calling NewProject gives a
        // project with the new contents.
        folder.Write("cpu.quarn", markup);
        ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", "-"};
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, "$(KS7_CFG)\\plugin.xml"), 0);
        plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
        ASSERT_NE(plugin, nullptr);
        plugin->NewProject(0);
        // The document, settings and configs are fetched only after NewProject, so they belong to
        // the new project. The casts are checked because the tests need the Cyclone V classes, not
        // just their bases.
        document = dynamic_cast<CCycloneVDocument*>(plugin->m_document);
        ASSERT_NE(document, nullptr);
        settings = dynamic_cast<CCycloneVSettings*>(document->GetSettings());
        configs = dynamic_cast<CCycloneVConfigs*>(document->GetConfigs());
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(configs, nullptr);
        // Creating a project makes the plug-in send object messages of its own. Without this call
        // they would be mixed into the first result of Received.
        frame.ClearRecords();
    }

    // What the host received since the last call.
    std::vector<std::string> Received() {
        std::vector<std::string> lines;
        for (const auto& object : frame.objects) {
            lines.push_back(Describe(object));
        }
        // Emptying the records here lets a test check its steps one batch at a time. The call
        // drops the parameter questions as well but keeps the prepared answers, which a later read
        // can use again.
        frame.ClearRecords();
        return lines;
    }

    // The order of these members matters, as they are initialised from top to bottom: config is
    // built from folder, and startInfo keeps a pointer to config's characters and the address of
    // frame. Moving startInfo up would make it read config before it exists.
    testsupport::TempFolder folder;
    const std::string config = folder.WindowsPath("");
    FloodingHost frame;
    ZELKP_START_INFO startInfo{&frame, ZELKP_LANG_BUILTIN, "Z:\\ks7", config.c_str()};
    CKs7FerCpuBase* plugin = nullptr;
    CCycloneVDocument* document = nullptr;
    CCycloneVSettings* settings = nullptr;
    CCycloneVConfigs* configs = nullptr;
};

using Lines = std::vector<std::string>;

// The timer has two ISRs and the wanted one comes second, so sending the first of the list would
// fail here. The levels 240, 32 and 48 come from the calls, and afterwards the stored ISR must
// still have the markup's 16.
TEST_F(KernelObjectAnnouncementsTest, TimerIsrIsACopyWithTheTimersLevel) {
    Open(kCpuMarkup);
    CA9Document::NotifyTimerIsr(document, 240, true);
    CA9Document::NotifyTimerIsr(document, 32, false);
    CA9Document::UpdateTimerIsrLevel(document, 48);
    EXPECT_EQ(Received(), (Lines{
                              "add 14 isr id=ID_ISR_PTIM imask=240 externaluse=true",
                              "remove 14 isr id=ID_ISR_PTIM imask=32 externaluse=true",
                              "update 14 isr id=ID_ISR_PTIM imask=48 externaluse=true",
                          }));
    // The markup's definition is not touched.
    const auto& isr = settings->GetPTimer()->isrs[1];
    EXPECT_EQ(isr.imask, 16u);
    EXPECT_FALSE(isr.externaluse);
}

// The timer category exists but its ISR list is empty, and a message is still sent, with the id
// ID_ISR and the level of the call. This differs from a chip with no timer category at all, for
// which nothing is sent.
TEST_F(KernelObjectAnnouncementsTest, TimerWithoutItsIsrDefinitionSendsADefaultIsr) {
    Open(kCpuMarkup);
    settings->GetPTimer()->isrs.clear();
    CA9Document::NotifyTimerIsr(document, 64, true);
    EXPECT_EQ(Received(), (Lines{"add 14 isr id=ID_ISR imask=64 externaluse=true"}));
}

// Device and event flag go first, then the channel's ISRs in markup order, all of them with the
// one level passed in. The two ISRs of UART3 therefore give four messages, and UART0 with its
// single ISR gives three.
TEST_F(KernelObjectAnnouncementsTest, UartChannelSendsDeviceFlagAndItsOwnIsrs) {
    Open(kCpuMarkup);
    // Channel 0 is the first channel category, whatever its name's number.
    CCycloneVDocument::RegisterUartObjects(0, document, 224, true);
    EXPECT_EQ(Received(), (Lines{
                              "add 18 device id=ID_DEV_UART3 externaluse=true",
                              "add 2 event flag id=ID_FLG_UART3 externaluse=true",
                              "add 14 isr id=ID_ISR_UART3_RX imask=224 externaluse=true",
                              "add 14 isr id=ID_ISR_UART3_TX imask=224 externaluse=true",
                          }));
    // The ISRs are the channel's own and keep what was written into them; device and flag were copies.
    const auto* channel = settings->GetUart()->channels[0];
    ASSERT_EQ(channel->isrs.size(), 2u);
    for (const auto& isr : channel->isrs) {
        EXPECT_EQ(isr.imask, 224u);
        EXPECT_TRUE(isr.externaluse);
    }
    EXPECT_FALSE(channel->device.externaluse);
    EXPECT_FALSE(channel->eventFlag.externaluse);

    // A removal also carries externaluse=true and the level of its own call, here 96 instead of
    // the earlier 224. Index 1 then reaches UART0, the second category in the markup.
    CCycloneVDocument::RegisterUartObjects(0, document, 96, false);
    CCycloneVDocument::UpdateUartObjects(1, document, 160);
    EXPECT_EQ(Received(), (Lines{
                              "remove 18 device id=ID_DEV_UART3 externaluse=true",
                              "remove 2 event flag id=ID_FLG_UART3 externaluse=true",
                              "remove 14 isr id=ID_ISR_UART3_RX imask=96 externaluse=true",
                              "remove 14 isr id=ID_ISR_UART3_TX imask=96 externaluse=true",
                              "update 18 device id=ID_DEV_UART0 externaluse=true",
                              "update 2 event flag id=ID_FLG_UART0 externaluse=true",
                              "update 14 isr id=ID_ISR_UART0 imask=160 externaluse=true",
                          }));
}

TEST_F(KernelObjectAnnouncementsTest, EtherControllerSendsIsrTasksFlagsAndMailboxButNoSemaphore) {
    Open(kCpuMarkup);
    CCycloneVDocument::RegisterEtherObjects(document, 0, 160, true);
    EXPECT_EQ(Received(), (Lines{
                              "add 14 isr id=ID_ISR_EMAC0 imask=160 externaluse=true",
                              "add 0 task id=ID_ETH_CTL_TSK externaluse=true",
                              "add 0 task id=ID_ETH_SND_TSK externaluse=true",
                              "add 0 task id=ID_ETH_RCV_TSK externaluse=true",
                              "add 2 event flag id=ID_FLG_ETH0 externaluse=true",
                              "add 2 event flag id=ID_FLG_ETH0_LINK externaluse=true",
                              "add 4 mailbox id=ID_MBX_ETH0 externaluse=true",
                          }));
    // The removal is checked by its count and its two ends only; the seven records themselves were
    // compared in full for the addition above.
    CCycloneVDocument::RegisterEtherObjects(document, 0, 128, false);
    Lines removed = Received();
    ASSERT_EQ(removed.size(), 7u);
    EXPECT_EQ(removed[0], "remove 14 isr id=ID_ISR_EMAC0 imask=128 externaluse=true");
    EXPECT_EQ(removed[6], "remove 4 mailbox id=ID_MBX_ETH0 externaluse=true");

    // The new level is taken from the record handed in, not from the settings. Only the ISR has a
    // level, so the tasks, flags and mailbox get no update.
    CEther record;
    record.interruptLevel = 96;
    CCycloneVDocument::UpdateEtherIsrLevels(document, 0, record);
    EXPECT_EQ(Received(), (Lines{"update 14 isr id=ID_ISR_EMAC0 imask=96 externaluse=true"}));
    // The side markup hands out copies.
    EXPECT_EQ(settings->etherSettings.GetIsrList(0).at(0).imask, 20u);
}

// A channel, controller or core that is not there, or a category the settings lack, sends nothing.
TEST_F(KernelObjectAnnouncementsTest, MissingChannelsCategoriesAndCoresSendNothing) {
    Open(kCpuMarkup);
    // 2 is the first index past the two channels, controllers and cores. The extreme values matter
    // because a core index is also placed in the upper 16 bits of a number, so it has to be
    // checked against the list before any such arithmetic.
    for (int index : {2, 3, -1, INT_MIN, INT_MAX}) {
        CCycloneVDocument::RegisterUartObjects(index, document, 224, true);
        CCycloneVDocument::UpdateUartObjects(index, document, 224);
        CCycloneVDocument::RegisterEtherObjects(document, index, 160, true);
        CCycloneVDocument::UpdateEtherIsrLevels(document, index, CEther());
        document->SyncExceptionHandlers(index);
        document->LoadExceptionHandlersFromHost(index);
    }
    // The chip counts two controllers; the side file describes only the first.
    CCycloneVDocument::RegisterEtherObjects(document, 1, 160, true);
    // This looks at messages rather than objects because LoadExceptionHandlersFromHost asks
    // questions instead of announcing objects, and a question about a core that does not exist
    // would be wrong too.
    EXPECT_TRUE(frame.messages.empty());

    ZELKpFinishPlugin();
    // This chip counts one UART but has no UART category, so index 0 is within the count and still
    // has nothing behind it. The count alone must not decide whether something is sent.
    Open(kBareMarkup);
    CA9Document::NotifyTimerIsr(document, 240, true);
    CA9Document::UpdateTimerIsrLevel(document, 240);
    CCycloneVDocument::RegisterUartObjects(0, document, 224, true);
    CCycloneVDocument::UpdateUartObjects(0, document, 224);
    EXPECT_TRUE(frame.messages.empty());

    // Without a document the calls return quietly, so a caller need not check for one first.
    CA9Document::NotifyTimerIsr(nullptr, 240, true);
    CCycloneVDocument::RegisterUartObjects(0, nullptr, 224, true);
    CCycloneVDocument::RegisterEtherObjects(nullptr, 0, 160, true);
    EXPECT_TRUE(frame.messages.empty());
}

// Each of the core's four exceptions is removed, and one that has a handler is added again right
// after its own removal, so the host never sees an addition before the old entry is gone. Two
// named handlers give 4 + 2 = 6 messages; core 0 has none and gives just the four removals.
TEST_F(KernelObjectAnnouncementsTest, ExceptionHandlersOfACoreAreRemovedAndTheNamedOnesAdded) {
    Open(kCpuMarkup);
    ASSERT_EQ(configs->cores.size(), 2u);
    auto& exceptions = configs->cores[1].exceptions;
    ASSERT_EQ(exceptions.size(), 4u);
    exceptions[0].hdr = "undef_handler";
    exceptions[1].hdr = "svc_handler";
    document->SyncExceptionHandlers(1);
    // 65552 is 0x10010: the core in the upper 16 bits. The records go as stored.
    EXPECT_EQ(Received(), (Lines{
                              "remove 65552 exception no=1 hdr=undef_handler externaluse=false",
                              "add 65552 exception no=1 hdr=undef_handler externaluse=false",
                              "remove 65552 exception no=2 hdr=svc_handler externaluse=false",
                              "add 65552 exception no=2 hdr=svc_handler externaluse=false",
                              "remove 65552 exception no=3 hdr= externaluse=false",
                              "remove 65552 exception no=4 hdr= externaluse=false",
                          }));
    document->SyncExceptionHandlers(0);
    EXPECT_EQ(Received().size(), 4u);
}

// A host may create a project while it takes an object message, from a dialog its handler shows; here the
// chip's markup has lost every peripheral and a core meanwhile. The announcement goes on with what it had
// copied before its first message: the host receives what it would have received had it waited.
TEST_F(KernelObjectAnnouncementsTest, AnAnnouncementSendsWhatItHadBeforeTheHostCreatedAProject) {
    // The lambdas capture nothing, which is what lets them be stored as plain function pointers.
    // Document and configs are passed in on each call because every Open sets them anew.
    const struct {
        const char* name;
        void (*announce)(CCycloneVDocument* document, CCycloneVConfigs* configs);
    } announcements[] = {
        {"timer", [](CCycloneVDocument* d, CCycloneVConfigs*) { CA9Document::NotifyTimerIsr(d, 240, true); }},
        {"UART", [](CCycloneVDocument* d, CCycloneVConfigs*) { d->RegisterUartObjects(0, d, 224, true); }},
        {"UART level", [](CCycloneVDocument* d, CCycloneVConfigs*) { d->UpdateUartObjects(0, d, 160); }},
        {"Ethernet",
         [](CCycloneVDocument* d, CCycloneVConfigs*) { d->RegisterEtherObjects(d, 0, 160, false); }},
        {"Ethernet level",
         [](CCycloneVDocument* d, CCycloneVConfigs*) {
             CEther record;
             record.interruptLevel = 96;
             d->UpdateEtherIsrLevels(d, 0, record);
         }},
        {"exception handlers",
         [](CCycloneVDocument* d, CCycloneVConfigs* c) {
             // The handlers are named inside the announcement because each run starts from fresh
             // configs. Both runs thus begin with the same two names, at positions 0 and 2.
             c->cores[1].exceptions[0].hdr = "undef_handler";
             c->cores[1].exceptions[2].hdr = "pabort_handler";
             d->SyncExceptionHandlers(1);
         }},
    };
    for (const auto& announcement : announcements) {
        SCOPED_TRACE(announcement.name);
        Open(kCpuMarkup);
        announcement.announce(document, configs);
        const Lines unhindered = Received();
        // With an empty reference the comparison below would pass without proving anything.
        ASSERT_FALSE(unhindered.empty());

        // The second run needs a fresh start: the first may have changed the project, as the UART
        // call writes its level into the channel's ISRs. Open also puts back the full markup,
        // which the previous round replaced with that of the empty chip.
        ZELKpFinishPlugin();
        Open(kCpuMarkup);
        bool created = false;
        frame.onMessage = [&](UINT message, WPARAM, LPARAM) {
            // NewProject sends object messages itself, and these arrive here while the outer call
            // is still running. The flag, set before that call, keeps them from creating project
            // after project.
            if (created || message < ZELKP_MSG_ADD_OBJECT || message > ZELKP_MSG_UPDATE_OBJECT) {
                return;
            }
            created = true;
            folder.Write("cpu.quarn", kEmptyChipMarkup);
            // Everything recorded beyond this count comes from NewProject, and cutting the list
            // back to it leaves only the announcement's own messages.
            const std::size_t before = frame.objects.size();
            plugin->NewProject(0);
            // What the new project's own pages announced is not part of the announcement.
            frame.objects.resize(before);
        };
        announcement.announce(document, configs);
        // The callback refers to locals of this round, so it must be gone before the round ends
        // and the plug-in is finished.
        frame.onMessage = nullptr;
        EXPECT_TRUE(created);
        EXPECT_EQ(Received(), unhindered);
        ZELKpFinishPlugin();
    }
}

TEST_F(KernelObjectAnnouncementsTest, HandlersAreReadBackFromTheKernelPlugin) {
    Open(kCpuMarkup);
    auto text = [](std::string value) {
        host::ParamAnswer answer;
        answer.isText = true;
        answer.text = std::move(value);
        return answer;
    };
    // The answer is taken by value, so one prepared number can be changed and added again for the
    // next position. The index holds the core in its upper 16 bits and the position below: 0x10003
    // is position 3 of core 1.
    auto add = [&](const char* name, int index, host::ParamAnswer answer) {
        answer.kind = ZELKP_KIND_KERNEL;
        answer.name = name;
        answer.index = index;
        frame.answers.Add(answer);
    };
    host::ParamAnswer number;
    number.number = 4;
    add("CFG_EXC_COUNT", 0x10000, number);
    // Position 0 names exception 2, position 1 an exception the core does not have, position 2 has no
    // handler answer, position 3 names exception 4 with a text of the longest answer the host gives.
    number.number = 2;
    add("CFG_EXCNO", 0x10000, number);
    number.number = 9;
    add("CFG_EXCNO", 0x10001, number);
    number.number = 3;
    add("CFG_EXCNO", 0x10002, number);
    number.number = 4;
    add("CFG_EXCNO", 0x10003, number);
    add("CFG_EXCHDR", 0x10000, text("svc_entry"));
    add("CFG_EXCHDR", 0x10001, text("lost_entry"));
    add("CFG_EXCHDR", 0x10003, text(std::string(300, 'x')));

    // Answers are matched by exception number, not by position. Position 0 names number 2, so
    // "svc_entry" lands in exceptions[1]; number 9 matches nothing and "lost_entry" is dropped;
    // position 2 gets no text and leaves exceptions[2] empty.
    document->LoadExceptionHandlersFromHost(1);

    std::vector<std::string> asked;
    for (const auto& question : frame.paramQuestions) {
        EXPECT_EQ(question.kind, WPARAM(ZELKP_KIND_KERNEL));
        EXPECT_EQ(question.mode, 0);
        EXPECT_EQ(question.origin, nullptr);
        asked.push_back(question.name + " " + std::to_string(question.type) + " " +
                        std::to_string(question.index) + (question.answered ? " answered" : ""));
    }
    // One question for the count and two for each of four positions make nine. The handler is
    // asked for even when the number, like 9, belongs to no exception of the core. Type 0 asks for
    // a number and type 1 for text.
    EXPECT_EQ(asked, (Lines{
                         "CFG_EXC_COUNT 0 65536 answered",
                         "CFG_EXCNO 0 65536 answered",
                         "CFG_EXCHDR 1 65536 answered",
                         "CFG_EXCNO 0 65537 answered",
                         "CFG_EXCHDR 1 65537 answered",
                         "CFG_EXCNO 0 65538 answered",
                         "CFG_EXCHDR 1 65538",
                         "CFG_EXCNO 0 65539 answered",
                         "CFG_EXCHDR 1 65539 answered",
                     }));
    const auto& exceptions = configs->cores[1].exceptions;
    EXPECT_EQ(exceptions[0].hdr, "");
    EXPECT_EQ(exceptions[1].hdr, "svc_entry");
    EXPECT_EQ(exceptions[2].hdr, "");
    EXPECT_EQ(exceptions[3].hdr, std::string(254, 'x'));
    for (const auto& exception : configs->cores[0].exceptions) {
        EXPECT_EQ(exception.hdr, "");
    }
    // Reading handlers back must not announce them to the host again.
    EXPECT_TRUE(frame.objects.empty());
}

// Several answers may name one number, and a core may have one number twice: the first exception of a
// number takes the last answer for it. A core that goes while the host answers ends the questions.
TEST_F(KernelObjectAnnouncementsTest, TheLastAnswerForANumberNamesTheFirstExceptionOfIt) {
    Open(kCpuMarkup);
    auto& exceptions = configs->cores[1].exceptions;
    ASSERT_EQ(exceptions.size(), 4u);
    exceptions[2].no = 2; // numbers 1, 2, 2, 4
    exceptions[2].hdr = "twin";
    auto add = [&](const char* name, int position, long long number, const char* text) {
        host::ParamAnswer answer;
        answer.kind = ZELKP_KIND_KERNEL;
        answer.name = name;
        answer.index = 0x10000 | position;
        answer.isText = text != nullptr;
        answer.number = number;
        answer.text = text != nullptr ? text : "";
        frame.answers.Add(answer);
    };
    add("CFG_EXC_COUNT", 0, 4, nullptr);
    const struct {
        long long number;
        const char* handler;
    } answers[] = {{2, "first"}, {4, "four"}, {2, "second"}, {-1, "nowhere"}};
    // Positions 0 and 2 both name number 2, so "second" replaces "first" in exceptions[1]. The
    // other exception numbered 2 keeps "twin", as only the first match is written, and -1 matches
    // none.
    for (int position = 0; position < 4; ++position) {
        add("CFG_EXCNO", position, answers[position].number, nullptr);
        add("CFG_EXCHDR", position, 0, answers[position].handler);
    }
    document->LoadExceptionHandlersFromHost(1);
    std::vector<std::string> names;
    for (const auto& exception : exceptions) {
        names.push_back(std::to_string(exception.no) + "=" + exception.hdr);
    }
    EXPECT_EQ(names, (Lines{"1=", "2=second", "2=twin", "4=four"}));
    EXPECT_EQ(frame.paramQuestions.size(), 9u);

    // The host drops the cores while it gives the second handler.
    frame.ClearRecords();
    // The cores vanish in the middle of the document's own loop, so it has to look the core up
    // again after each answer instead of holding on to it. The reference exceptions taken above is
    // dead from then on.
    frame.onMessage = [&](UINT message, WPARAM, LPARAM lParam) {
        auto* query = reinterpret_cast<ZELKP_PARAM_QUERY*>(lParam);
        // The message is tested first because lParam points to a query only for this message; the
        // other conditions read through that pointer.
        if (message == ZELKP_MSG_QUERY_PARAM && std::strcmp(query->name, "CFG_EXCHDR") == 0 &&
            query->index == (0x10000 | 1)) {
            configs->cores.clear();
        }
    };
    document->LoadExceptionHandlersFromHost(1);
    frame.onMessage = nullptr;
    EXPECT_EQ(frame.paramQuestions.size(), 5u); // the count and two pairs
    EXPECT_TRUE(configs->cores.empty());
}

// A count answered with 0 and a count not answered at all both end the reading after one question.
// The two cores tell the questions apart: index 0 for core 0 and 0x10000 for core 1.
TEST_F(KernelObjectAnnouncementsTest, NoExceptionsFromTheKernelPluginAsksOnce) {
    Open(kCpuMarkup);
    host::ParamAnswer zero;
    zero.kind = ZELKP_KIND_KERNEL;
    zero.name = "CFG_EXC_COUNT";
    zero.index = 0;
    frame.answers.Add(zero);
    document->LoadExceptionHandlersFromHost(0);
    // Without an answer the count stays 0 as well.
    document->LoadExceptionHandlersFromHost(1);
    ASSERT_EQ(frame.paramQuestions.size(), 2u);
    EXPECT_EQ(frame.paramQuestions[0].index, 0);
    EXPECT_TRUE(frame.paramQuestions[0].answered);
    EXPECT_EQ(frame.paramQuestions[1].index, 0x10000);
    EXPECT_FALSE(frame.paramQuestions[1].answered);
}

// A handler text that fills the whole buffer is read up to its 255th byte.
TEST_F(KernelObjectAnnouncementsTest, UnterminatedHandlerAnswerIsCutAtTheBuffersLastByteButOne) {
    Open(kCpuMarkup);
    host::ParamAnswer answer;
    answer.kind = ZELKP_KIND_KERNEL;
    answer.name = "CFG_EXC_COUNT";
    answer.number = 1;
    frame.answers.Add(answer);
    answer.name = "CFG_EXCNO";
    answer.number = 3;
    frame.answers.Add(answer);
    // No handler text is prepared, as the flooding host supplies it itself.
    frame.flood = true;
    document->LoadExceptionHandlersFromHost(1);
    // Number 3 is exceptions[2]. Of the 256 bytes written 255 are kept, one more than the 254
    // characters of an ordinary long answer, because here the limit of the reader applies and not
    // that of the host.
    EXPECT_EQ(configs->cores[1].exceptions[2].hdr, std::string(255, 'h'));
}

} // namespace
