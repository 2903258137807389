// A host may call the plug-in back from inside any message the plug-in sends it: a real host does when its
// message handler shows a modal dialog from which the person opens or creates a project. Every way the
// plug-in talks to the host is driven here with such a host: the announcements of every page and of the
// network plug-in's use switch, the questions the pages, the scripts and the host commands pass on, the
// validation and generation lines, the project entries themselves and the message boxes of a file that
// cannot be read. The plug-in must read no memory the entry freed (the sanitizer build sees it), and
// answer the entries that follow as it always does.
#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "library/LibraryHost.h"
#include "platform/win32/Button.h"
#include "support/FileBytes.h"
#include "support/ReentrantHost.h"
#include "support/TempFolder.h"
#include "support/WindowLookup.h"
#include "testkit/Person.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using boost::property_tree::ptree;
using testsupport::Reentry;
using testsupport::ReentryTrigger;

const fs::path kSampleTree = KS7_SAMPLE_TREE;

const char kHostFile[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<Ks7Project version=\"3\"><Kernel name=\"Ferro\"/></Ks7Project>\n";

// The sample's forms: two cores, the interrupt controller, the timer, two UARTs, one Ethernet controller.
constexpr int kCoreForm = 0;
constexpr int kTimerForm = 3;
constexpr int kUartForm = 4;
constexpr int kEtherForm = 6;
constexpr int kSampleForms = 7;

using testsupport::ReadBytes;

class HostReentryTest;

// One way the plug-in comes to talk to the host: the form shown before (none when negative), what the
// host or the person does, and the message inside which the host makes its entry.
struct ReentryPath {
    const char* name;
    int form;
    std::function<void(HostReentryTest&)> act;
    ReentryTrigger trigger;
    std::size_t boxes = 0;                              // message boxes the act shows by itself
    std::function<void(HostReentryTest&)> prepare = {}; // after the form is shown
};

struct ReentryCase {
    ReentryPath path;
    Reentry reentry;
};

void PrintTo(const ReentryCase& c, std::ostream* out) {
    *out << c.path.name << " with " << testsupport::ReentryName(c.reentry);
}

class HostReentryTest : public ::testing::TestWithParam<ReentryCase> {
public:
    int Command(UINT code, WPARAM wParam = 0, LPARAM lParam = 0) {
        return session.Api().HostCommand(code, wParam, lParam);
    }
    ZELKP_API_TABLE& Api() { return session.Api(); }

    HWND FormWindow(int form) {
        ZELKP_FORM_INFO info{nullptr, nullptr, 0, 0, 0};
        EXPECT_EQ(
            Command(ZELKP_CMD_GET_FORM_INFO, static_cast<WPARAM>(form), reinterpret_cast<LPARAM>(&info)), 1);
        return info.window;
    }
    // The first descendant of the shown form with that identifier and, when given, that class.
    HWND Control(int id, const char* className = nullptr) {
        return testsupport::FindControl(FormWindow(shownForm), id, className);
    }

    int FormCount() {
        int count = 0;
        EXPECT_EQ(Command(ZELKP_CMD_GET_FORM_COUNT, 0, reinterpret_cast<LPARAM>(&count)), 1);
        return count;
    }

    // The CPU section the plug-in saves into the host's part, as XML text.
    std::string SavedCpu(const std::string& name) {
        std::string path = folder.Write(name, kHostFile);
        EXPECT_EQ(Api().SaveFile(path.c_str()), 1);
        ptree tree;
        boost::property_tree::read_xml((folder.path / name).string(), tree,
                                       boost::property_tree::xml_parser::trim_whitespace);
        std::ostringstream text;
        boost::property_tree::write_xml(text, tree.get_child("Ks7Project.CPU", ptree()),
                                        boost::property_tree::xml_writer_make_settings<std::string>(' ', 2));
        return text.str();
    }

    testsupport::TempFolder folder;
    host::HostSession session{testsupport::SampleTreeSettings()};
    // The project first opened: the sample project with one UART channel whose flow-control levels are out
    // of order, so that validation has a line to send.
    const std::string project = folder.Write("first.7cf", [] {
        std::string text = ReadBytes(kSampleTree / "projects/DualCore.7cf");
        const std::string from = "<CFG_UART_XOFF>768</CFG_UART_XOFF>";
        text.replace(text.find(from), from.size(), "<CFG_UART_XOFF>2000</CFG_UART_XOFF>");
        return text;
    }());
    const std::string unreadable = folder.Write("unreadable.7cf", "<Ks7Project><CPU>");
    const std::string other = platform::ToWindowsPath((kSampleTree / "projects/DualCore.7cf").string());
    const std::string withoutChip = platform::ToWindowsPath((kSampleTree / "projects/HostOnly.7cf").string());
    testsupport::ReentrantHost host{session, other, withoutChip};
    int shownForm = -1;

protected:
    void SetUp() override {
        ASSERT_TRUE(session.IsReady()) << session.Error();
        ASSERT_EQ(testsupport::LoadSampleAnswers(session), "");
        // The kernel plug-in names two handlers of every core, both of exception 2, so that a core page asks
        // it several questions as it reads the handlers back.
        auto answer = [&](const char* name, bool isText, long long number, const char* text) {
            session.Frame().answers.Add(
                host::ParamAnswer{ZELKP_KIND_KERNEL, name, std::nullopt, isText, number, text});
        };
        answer("CFG_EXC_COUNT", false, 2, "");
        answer("CFG_EXCNO", false, 2, "");
        answer("CFG_EXCHDR", true, 0, "svc_from_kernel");
        fs::create_directory(folder.path / "folder.7cf");
    }
    void TearDown() override { session.Finish(); }
};

ZELKP_PARAM_QUERY Question(const char* name, int type, int index, void* out) {
    return ZELKP_PARAM_QUERY{name, type, index, 0, out, nullptr};
}

void Show(HostReentryTest& test, int form) {
    test.shownForm = form;
    ASSERT_EQ(test.Command(ZELKP_CMD_SELECT_FORM, static_cast<WPARAM>(form)), 1);
    testkit::Pump();
}

void SpinUpLevel(HostReentryTest& test, int spin) {
    HWND control = test.Control(spin, "msctls_updown32");
    ASSERT_NE(control, nullptr);
    testkit::SpinUp(control);
}

void ClickUse(HostReentryTest& test, int use) {
    HWND control = test.Control(use, "Button");
    ASSERT_NE(control, nullptr);
    testkit::Click(control);
}

void SelectCoreTab(HostReentryTest& test, int tab) {
    HWND tabs = testsupport::FindOfClass(test.FormWindow(kCoreForm), "SysTabControl32");
    ASSERT_NE(tabs, nullptr);
    testkit::SelectTab(tabs, tab);
}

void EditFirstHandler(HostReentryTest& test) {
    HWND list = test.Control(IDC_EXC_LIST, "SysListView32");
    ASSERT_NE(list, nullptr);
    testkit::ModalScope person([](HWND dialog) {
        HWND handler = ::GetDlgItem(dialog, IDC_EXC_HANDLER);
        testkit::Clear(handler);
        testkit::TypeText(handler, "undef_edited");
        testkit::Click(::GetDlgItem(dialog, IDOK));
    });
    testkit::DoubleClickListRow(list, 0);
}

// A level out of range in the page's edit, which the page brings into range, and announces, when the edit
// loses the focus.
void TypeOutOfRange(HostReentryTest& test, int edit) {
    HWND control = test.Control(edit, "Edit");
    ASSERT_NE(control, nullptr);
    testkit::Clear(control);
    testkit::TypeText(control, "999");
}

const ReentryPath kPaths[] = {
    // The timer page announces its ISR when shown, when its use box is clicked and when its level changes.
    {"TimerPageShown", -1, [](HostReentryTest& t) { Show(t, kTimerForm); },
     testsupport::OnObject(ZELKP_OBJ_ISR)},
    // The sample hides the timer's use box from the person; the host clicks it with a form command.
    {"TimerUseCommanded", kTimerForm,
     [](HostReentryTest& t) {
         ZELKP_FORM_COMMAND click{IDC_PTIMER_USE, BN_CLICKED, nullptr, nullptr};
         EXPECT_EQ(t.Command(ZELKP_CMD_FORM_COMMAND, kTimerForm, reinterpret_cast<LPARAM>(&click)), 1);
     },
     testsupport::OnObject(ZELKP_OBJ_ISR)},
    {"TimerLevelSpun", kTimerForm, [](HostReentryTest& t) { SpinUpLevel(t, IDC_PTIMER_LEVEL_SPIN); },
     testsupport::OnObject(ZELKP_OBJ_ISR)},
    // Leaving a page takes the focus from its edit: a level typed out of range is announced as it is
    // brought into range, while the form manager switches forms or the host hides the shown one.
    {"TimerLevelLeftOnAFormSwitch", kTimerForm, [](HostReentryTest& t) { Show(t, kUartForm); },
     testsupport::OnObject(ZELKP_OBJ_ISR), 0,
     [](HostReentryTest& t) { TypeOutOfRange(t, IDC_PTIMER_LEVEL); }},
    {"TimerLevelLeftAsTheFormIsHidden", kTimerForm,
     [](HostReentryTest& t) { t.Command(ZELKP_CMD_HIDE_FORM); }, testsupport::OnObject(ZELKP_OBJ_ISR), 0,
     [](HostReentryTest& t) { TypeOutOfRange(t, IDC_PTIMER_LEVEL); }},
    // The UART page: its channel's device, event flag and ISRs.
    {"UartPageShown", -1, [](HostReentryTest& t) { Show(t, kUartForm); },
     testsupport::OnObject(ZELKP_OBJ_DEVICE)},
    {"UartPageShownAtItsIsr", -1, [](HostReentryTest& t) { Show(t, kUartForm); },
     testsupport::OnObject(ZELKP_OBJ_ISR)},
    {"UartUseClicked", kUartForm, [](HostReentryTest& t) { ClickUse(t, IDC_UART_USE); },
     testsupport::OnObject(ZELKP_OBJ_DEVICE)},
    {"UartLevelSpun", kUartForm, [](HostReentryTest& t) { SpinUpLevel(t, IDC_UART_LEVEL_SPIN); },
     testsupport::OnObject(ZELKP_OBJ_EVENTFLAG)},
    {"UartLevelLeftOnAFormSwitch", kUartForm, [](HostReentryTest& t) { Show(t, kTimerForm); },
     testsupport::OnObject(ZELKP_OBJ_ISR), 0, [](HostReentryTest& t) { TypeOutOfRange(t, IDC_UART_LEVEL); }},
    // The Ethernet page asks the kernel plug-in for its tasks, then announces the controller's objects.
    {"EtherPageShownAtItsTasks", -1, [](HostReentryTest& t) { Show(t, kEtherForm); },
     testsupport::OnQuestion("CFG_TSK_OBJECT")},
    {"EtherPageShown", -1, [](HostReentryTest& t) { Show(t, kEtherForm); },
     testsupport::OnObject(ZELKP_OBJ_ISR)},
    {"EtherPageShownAtItsTask", -1, [](HostReentryTest& t) { Show(t, kEtherForm); },
     testsupport::OnObject(ZELKP_OBJ_TASK)},
    {"EtherFormSavedAtItsTasks", kEtherForm, [](HostReentryTest& t) { t.Command(ZELKP_CMD_SAVE_FORM); },
     testsupport::OnQuestion("CFG_TSK_COUNT")},
    {"EtherFormSaved", kEtherForm, [](HostReentryTest& t) { t.Command(ZELKP_CMD_SAVE_FORM); },
     testsupport::OnObject(ZELKP_OBJ_ISR)},
    {"EtherUseSetByTheNetworkPlugin", -1,
     [](HostReentryTest& t) {
         int on = 1;
         ZELKP_PARAM_QUERY query = Question("CFG_PERIPH_ETHER_SET_USE", ZELKP_PARAM_INT, 0, &on);
         t.Command(ZELKP_CMD_QUERY_PARAM, ZELKP_KIND_CPU, reinterpret_cast<LPARAM>(&query));
     },
     testsupport::OnObject(ZELKP_OBJ_MAILBOX)},
    // A core page reads the handlers back when shown, and announces them when saved, when its tab is left
    // and when a handler was edited in the dialog.
    {"CorePageShown", -1, [](HostReentryTest& t) { Show(t, kCoreForm); },
     testsupport::OnQuestion("CFG_EXC_COUNT")},
    {"CorePageShownAtAHandler", -1, [](HostReentryTest& t) { Show(t, kCoreForm); },
     testsupport::OnQuestion("CFG_EXCHDR")},
    {"CoreFormSaved", kCoreForm, [](HostReentryTest& t) { t.Command(ZELKP_CMD_SAVE_FORM); },
     testsupport::OnObject(ZELKP_OBJ_EXCEPTION)},
    {"CoreTabLeft", kCoreForm, [](HostReentryTest& t) { SelectCoreTab(t, 1); },
     testsupport::OnObject(ZELKP_OBJ_EXCEPTION)},
    {"CoreTabEntered", kCoreForm, [](HostReentryTest& t) { SelectCoreTab(t, 0); },
     testsupport::OnQuestion("CFG_EXCHDR"), 0, [](HostReentryTest& t) { SelectCoreTab(t, 1); }},
    {"ExceptionHandlerEdited", kCoreForm, EditFirstHandler, testsupport::OnObject(ZELKP_OBJ_EXCEPTION)},
    // Lines of the host's output.
    {"ValidationLine", -1, [](HostReentryTest& t) { t.Api().Validate(); },
     testsupport::OnMessage(ZELKP_MSG_LOG)},
    {"GenerationLine", -1,
     [](HostReentryTest& t) { t.Api().GenerateOutput(t.folder.WindowsPath("out").c_str()); },
     testsupport::OnMessage(ZELKP_MSG_LOG)},
    {"GenerationQuestion", -1,
     [](HostReentryTest& t) { t.Api().GenerateOutput(t.folder.WindowsPath("out").c_str()); },
     testsupport::OnQuestion("CFG_TICK_TIME")},
    // Questions passed on to the other plug-ins.
    {"QuestionPassedOn", -1,
     [](HostReentryTest& t) {
         int value = 0;
         ZELKP_PARAM_QUERY query = Question("CFG_TICK_TIME", ZELKP_PARAM_INT, 0, &value);
         t.Command(ZELKP_CMD_QUERY_PARAM, ZELKP_KIND_CPU, reinterpret_cast<LPARAM>(&query));
     },
     testsupport::OnQuestion("CFG_TICK_TIME")},
    {"NetworkQuestion", -1,
     [](HostReentryTest& t) {
         char text[ZELKP_PARAM_STRING_SIZE] = {};
         ZELKP_PARAM_QUERY query = Question("CFG_PERIPH_WIRL5_IFDEV", ZELKP_PARAM_STRING, 0, text);
         t.Command(ZELKP_CMD_QUERY_PARAM, ZELKP_KIND_CPU, reinterpret_cast<LPARAM>(&query));
     },
     testsupport::OnQuestion("CFG_WIRL5_IFDEV")},
    {"PeripheralQuestionPassedOn", -1,
     [](HostReentryTest& t) {
         int count = 0;
         ZELKP_PERIPH_QUERY query{
             "CFG_PERIPH_OTHER", ZELKP_PARAM_INT, 0, ZELKP_PERIPH_COUNT, &count, nullptr, "uart"};
         t.Command(ZELKP_CMD_QUERY_PERIPHERAL, ZELKP_KIND_CPU, reinterpret_cast<LPARAM>(&query));
     },
     testsupport::OnMessage(ZELKP_MSG_QUERY_PERIPHERAL)},
    // The project entries, whose new pages announce as they are added.
    {"ProjectOpenedAtItsFirstCore", -1, [](HostReentryTest& t) { t.Api().OpenProject(t.project.c_str()); },
     testsupport::OnQuestion("CFG_EXC_COUNT")},
    {"ProjectOpened", -1, [](HostReentryTest& t) { t.Api().OpenProject(t.project.c_str()); },
     testsupport::OnObject(ZELKP_OBJ_DEVICE)},
    {"ProjectCreated", -1, [](HostReentryTest& t) { t.Api().NewProject(0); },
     testsupport::OnObject(ZELKP_OBJ_DEVICE)},
    {"ProjectInitialised", -1, [](HostReentryTest& t) { t.Api().InitProject(t.project.c_str()); },
     testsupport::OnObject(ZELKP_OBJ_ISR)},
    // Message boxes of a file that cannot be read, when opening and when saving into it.
    {"UnreadableProjectOpened", -1, [](HostReentryTest& t) { t.Api().OpenProject(t.unreadable.c_str()); },
     testsupport::OnMessage(testsupport::kMessageBoxShown), 1},
    {"SavedIntoAFolder", -1,
     [](HostReentryTest& t) { EXPECT_EQ(t.Api().SaveFile(t.folder.WindowsPath("folder.7cf").c_str()), 0); },
     testsupport::OnMessage(testsupport::kMessageBoxShown), 1},
};

const Reentry kReentries[] = {Reentry::OpenOther, Reentry::OpenWithoutChip, Reentry::NewProject,
                              Reentry::CloseAndOpen};

std::vector<ReentryCase> AllCases() {
    std::vector<ReentryCase> cases;
    for (const ReentryPath& path : kPaths) {
        for (Reentry reentry : kReentries) {
            cases.push_back({path, reentry});
        }
    }
    return cases;
}

TEST_P(HostReentryTest, TouchesNothingTheEntryFreedAndAnswersTheNextEntries) {
    const ReentryCase& c = GetParam();
    ASSERT_EQ(session.Start(), 0);
    ASSERT_EQ(Api().OpenProject(project.c_str()), 0);
    const std::string opened = SavedCpu("opened.7cf");
    ASSERT_EQ(FormCount(), kSampleForms);
    if (c.path.form >= 0) {
        Show(*this, c.path.form);
    }
    if (c.path.prepare) {
        c.path.prepare(*this);
    }

    host.Arm(c.path.trigger, c.reentry);
    c.path.act(*this);
    testkit::Pump();
    host.Disarm();
    ASSERT_TRUE(host.Fired());
    EXPECT_EQ(host.Answer(), 0);
    EXPECT_EQ(host.boxes.size(), c.path.boxes);

    // The plug-in goes on as ever: it saves what it holds, opens the first project again as it did the
    // first time, and adds that project's pages.
    SavedCpu("after.7cf");
    const int forms = FormCount();
    ASSERT_EQ(Api().OpenProject(project.c_str()), 0);
    EXPECT_EQ(SavedCpu("reopened.7cf"), opened);
    EXPECT_EQ(FormCount(), forms + kSampleForms);
    for (int form = forms; form < forms + kSampleForms; ++form) {
        EXPECT_EQ(Command(ZELKP_CMD_SELECT_FORM, static_cast<WPARAM>(form)), 1);
        testkit::Pump();
    }
    EXPECT_EQ(host.boxes.size(), c.path.boxes);
}

INSTANTIATE_TEST_SUITE_P(EveryPath, HostReentryTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<ReentryCase>& info) {
                             return std::string(info.param.path.name) + "_" +
                                    testsupport::ReentryName(info.param.reentry);
                         });

// The answers to parameter questions come from categories found once for the markup loaded. An open made
// from inside a question's own message to the host replaces that markup: the questions after it answer
// from the new markup (or from none), never from the categories of the one it freed.
class ReenteredOpenAnswersTest : public ::testing::Test {
public:
    // The plug-in's answer as text ("-" when it does not answer): numbers asked as ints, texts as texts.
    std::string Ask(const char* name, int index, bool text) {
        char buffer[ZELKP_PARAM_STRING_SIZE] = {};
        int value = 0;
        ZELKP_PARAM_QUERY query = Question(name, text ? ZELKP_PARAM_STRING : ZELKP_PARAM_INT, index,
                                           text ? static_cast<void*>(buffer) : static_cast<void*>(&value));
        if (session.Api().HostCommand(ZELKP_CMD_QUERY_PARAM, ZELKP_KIND_CPU,
                                      reinterpret_cast<LPARAM>(&query)) == 0) {
            return "-";
        }
        return text ? std::string(buffer) : std::to_string(value);
    }
    std::string Answers() {
        return Ask("CFG_CPU_CORE_COUNT", 0, false) + " " + Ask("CFG_CPU_CORE", 1, true) + " " +
               Ask("CFG_UART_INIT", 0, true) + " " + Ask("CFG_PERIPH_ETHER_OPS_COUNT", 0, false) + " " +
               Ask("CFG_PERIPH_ETHER_OPS_FUNC", 0, true) + " " + Ask("CFG_INTC_INIT", 0, true);
    }
    // The network plug-in switches the first controller on; its kernel objects are announced.
    void SetEtherUse() {
        int on = 1;
        ZELKP_PARAM_QUERY query = Question("CFG_PERIPH_ETHER_SET_USE", ZELKP_PARAM_INT, 0, &on);
        session.Api().HostCommand(ZELKP_CMD_QUERY_PARAM, ZELKP_KIND_CPU, reinterpret_cast<LPARAM>(&query));
    }

    testsupport::TempFolder folder;
    host::HostSession session{testsupport::SampleTreeSettings()};
    const std::string sample = platform::ToWindowsPath((kSampleTree / "projects/DualCore.7cf").string());
    const std::string withoutChip = platform::ToWindowsPath((kSampleTree / "projects/HostOnly.7cf").string());
    testsupport::ReentrantHost host{session, sample, withoutChip};

protected:
    void SetUp() override {
        ASSERT_TRUE(session.IsReady()) << session.Error();
        ASSERT_EQ(session.Start(), 0);
    }
    void TearDown() override { session.Finish(); }
};

TEST_F(ReenteredOpenAnswersTest, QuestionsAfterItAnswerFromTheMarkupItLoaded) {
    ASSERT_EQ(session.Api().OpenProject(sample.c_str()), 0);
    const std::string sampleAnswers = Answers();
    EXPECT_EQ(sampleAnswers.substr(0, 2), "2 ");
    EXPECT_EQ(sampleAnswers.find('-'), std::string::npos) << sampleAnswers;

    // Left without markup: the category keys answer as before any markup, or not at all.
    host.Arm(testsupport::OnObject(ZELKP_OBJ_MAILBOX), Reentry::OpenWithoutChip);
    SetEtherUse();
    host.Disarm();
    ASSERT_TRUE(host.Fired());
    EXPECT_EQ(Answers(), "0 - - 0 - -");

    // The same markup read again into a new tree.
    ASSERT_EQ(session.Api().OpenProject(sample.c_str()), 0);
    EXPECT_EQ(Answers(), sampleAnswers);
    host.Arm(testsupport::OnObject(ZELKP_OBJ_MAILBOX), Reentry::OpenOther);
    SetEtherUse();
    host.Disarm();
    ASSERT_TRUE(host.Fired());
    EXPECT_EQ(Answers(), sampleAnswers);
}

} // namespace
