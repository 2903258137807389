/*
 * Drives the plug-in object's OnHostCommand directly and checks, code by code, its answer, what it
 * writes through lParam and which page or document it reaches. Each test calls Start first, then
 * may swap in a stub document and add recording pages, and then issues commands through the
 * Command overloads. The stub documents keep or raise what they are asked, while the pages append
 * to one global list, so a test can also prove that nothing was reached. TearDown puts the
 * plug-in's own document back before it finishes the plug-in.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "framework/gui/ZELKpFormView.h"
#include "framework/host/ModulePaths.h"
#include "framework/host/PluginModuleFixture.h"
#include "host/HostFrame.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Module.h"
#include "platform/win32/Path.h"
#include "support/NotedException.h"
#include "support/OneEditPage.h"
#include "support/StubDocument.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testsupport::kOneEditPage;
using testsupport::kOneEditResources;
using testsupport::NotedException;
using testsupport::OneEditPageModule;

// Global because the form manager creates the pages from their runtime class, so a test has no
// object of its own to ask. SetUp empties it, otherwise the calls of one test would show up in the
// next.
std::vector<std::string> g_pageCalls;

// A page that tells what the host's commands made it do.
class RecordingPage : public GUI::CZELKpFormView {
    DECLARE_DYNCREATE(RecordingPage)

public:
    // Dynamic creation calls a constructor without arguments, so the dialog template is fixed here
    // and the page learns its index later, in SetContext.
    RecordingPage() : CZELKpFormView(kOneEditPage) {}

    void SetContext(const ZELKP_VIEW_CONTEXT* context) override {
        CZELKpFormView::SetContext(context);
        // The index is the page's position when it was added. It stays the same when an earlier
        // page is destroyed, so the recorded calls still name the original page.
        m_index = context->index;
    }
    void SaveData() override { g_pageCalls.push_back("save " + std::to_string(m_index)); }
    // The host's commands carry identifiers below those of the page's controls, whose notifications pass
    // here as well.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override {
        if (id >= 1000) {
            return CZELKpFormView::OnCmdMsg(id, code, extra, handlerInfo);
        }
        // Optional pointers are noted only when present: page 1 given id 7, code 0 and an extra
        // pointer records "command 1 7 0 extra".
        g_pageCalls.push_back("command " + std::to_string(m_index) + " " + std::to_string(id) + " " +
                              std::to_string(code) + (extra != nullptr ? " extra" : "") +
                              (handlerInfo != nullptr ? " info" : ""));
        // Id 7 alone counts as handled, which lets a test see both answers come back through the
        // command.
        return id == 7 ? TRUE : FALSE;
    }

    int m_index = -1;
};
IMPLEMENT_DYNCREATE(RecordingPage, GUI::CZELKpFormView)

// A document that answers the routed questions with what it was asked.
class AnsweringDocument : public testsupport::StubDocument {
public:
    // The value written (5) differs from the result (1), so a test can tell the record's content
    // from the command's answer. " self" is noted only when the origin pointer arrives as this
    // very document.
    int GetParam(const char* name, int type, int index, int mode, void* out, const void* origin) override {
        asked.push_back(std::string("param ") + name + " " + std::to_string(type) + " " +
                        std::to_string(index) + " " + std::to_string(mode) + (origin == this ? " self" : ""));
        *static_cast<int*>(out) = 5;
        return 1;
    }
    int QueryPeripheral(const ZELKP_PERIPH_QUERY* query) override {
        asked.push_back(std::string("peripheral ") + query->peripheral + " " + std::to_string(query->mode));
        *static_cast<int*>(query->out) = 2;
        // 9 is neither 0 nor 1, so seeing it as the command's answer proves that the document's
        // result is passed on and not turned into a plain success.
        return 9;
    }

    std::vector<std::string> asked;
};

// A document whose question and peripheral query raise what it is given.
class FaultingDocument : public testsupport::StubDocument {
public:
    // The 1 after the comma is reached only if the fault returns; a command that answers 0
    // therefore did not take its answer from here.
    int GetParam(const char*, int, int, int, void*, const void*) override { return fault(), 1; }
    int QueryPeripheral(const ZELKP_PERIPH_QUERY*) override { return fault(), 1; }

    // Must be set before the document is asked: calling an empty std::function throws
    // std::bad_function_call, which would be mistaken for the fault under test.
    std::function<void()> fault;
};

// The plug-in started on the sample installation's chip table, in a host frame, with pages added as the
// plug-in adds its own.
class HostCommandsTest : public testsupport::PluginModuleTest {
protected:
    void SetUp() override {
        PluginModuleTest::SetUp();
        ASSERT_TRUE(frame.Create());
        platform::RegisterModuleResources(OneEditPageModule(), &kOneEditResources);
        // Saved because AddPages changes the module-wide resource handle; TearDown restores it for
        // the tests that follow.
        savedResource = AfxGetResourceHandle();
        g_pageCalls.clear();
    }
    void TearDown() override {
        // A test's stub document is a local of the test body and is already destroyed here, so the
        // plug-in must get its own document back before it finishes. The pointer is null when no
        // start succeeded or the test has finished the plug-in itself.
        if (plugin != nullptr) {
            plugin->m_document = ownDocument;
        }
        ZELKpFinishPlugin();
        AfxSetResourceHandle(savedResource);
        platform::UnregisterModuleResources(OneEditPageModule());
        PluginModuleTest::TearDown();
    }

    // The target decides whether an init project exists: "CV-SoC-DevKit" has one, "-" has none.
    // The document made by the start is remembered so that a test may replace it.
    void Start(const char* target) {
        ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", target};
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, "$(KS7_ROOT)\\plugins\\Ks7FerCpuCycloneV.xml"), 0);
        plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
        ASSERT_NE(plugin, nullptr);
        ownDocument = plugin->m_document;
    }

    // Page i gets image 10 + i and selected image 20 + i, so page 2 shows 12 and 22. The resource
    // handle points to the test module during the loop, since the pages' dialog template is
    // registered there. A stub document must be set before this call if the pages are to receive
    // it in their context.
    void AddPages(const std::vector<std::string>& captions) {
        // The frame attached as the plug-in attaches it, without the plug-in's own pages.
        plugin->CKs7FerCpuBase::CreateViews();
        AfxSetResourceHandle(OneEditPageModule());
        for (std::size_t i = 0; i < captions.size(); ++i) {
            ZELKP_VIEW_CONTEXT context{plugin->m_document, static_cast<int>(i)};
            ASSERT_NE(plugin->m_formManager.AddView(&context, RUNTIME_CLASS(RecordingPage),
                                                    captions[i].c_str(), 10 + static_cast<int>(i),
                                                    20 + static_cast<int>(i)),
                      nullptr);
        }
        AfxSetResourceHandle(nullptr);
    }

    // Takes the position in the list as it is now, which must be below the count. Once a page is
    // destroyed, the later ones move down by one.
    CView* ViewOf(std::size_t index) const { return plugin->m_formManager.GetEntry(index)->view; }

    // Calls the object itself and not the API table, so the console lines on a fault begin with
    // "OnHostCommand".
    int Command(UINT code, WPARAM wParam, LPARAM lParam) {
        return plugin->OnHostCommand(code, wParam, lParam);
    }
    // Chosen for a typed record pointer. A null record has to be passed as LPARAM(0), which
    // selects the overload above.
    template <typename Record>
    int Command(UINT code, WPARAM wParam, Record* record) {
        return Command(code, wParam, reinterpret_cast<LPARAM>(record));
    }

    host::HostFrame frame;
    const std::string root = platform::ToWindowsPath(KS7_SAMPLE_TREE "/root");
    const std::string config = platform::ToWindowsPath(KS7_SAMPLE_TREE "/cfg");
    // Holds the character pointers of root and config, so both strings are declared before it and
    // must outlive the started plug-in.
    ZELKP_START_INFO startInfo{&frame, ZELKP_LANG_BUILTIN, root.c_str(), config.c_str()};
    CKs7FerCpuBase* plugin = nullptr;
    CZELKpDocument* ownDocument = nullptr;
    HINSTANCE savedResource = nullptr;
};

TEST_F(HostCommandsTest, QuestionsReachTheDocumentOnlyWhenTheyAreMeantForThisPluginKind) {
    Start("-");
    AnsweringDocument document;
    plugin->m_document = &document;

    int out = -1;
    // The index 0x10002 needs more than 16 bits: the document must note 65538, where a value cut
    // to its low word would give 2.
    ZELKP_PARAM_QUERY param{"CFG_CPUID", ZELKP_PARAM_INT, 0x10002, 3, &out, &document};
    EXPECT_EQ(Command(ZELKP_CMD_QUERY_PARAM, ZELKP_KIND_KERNEL, &param), 0);
    EXPECT_EQ(Command(ZELKP_CMD_QUERY_PARAM, ZELKP_KIND_NETWORK, &param), 0);
    EXPECT_EQ(out, -1);
    EXPECT_TRUE(document.asked.empty());
    EXPECT_EQ(Command(ZELKP_CMD_QUERY_PARAM, ZELKP_KIND_CPU, &param), 1);
    EXPECT_EQ(out, 5);

    int count = -1;
    ZELKP_PERIPH_QUERY peripheral{"", ZELKP_PARAM_INT, 0, ZELKP_PERIPH_COUNT, &count, nullptr, "uart"};
    EXPECT_EQ(Command(ZELKP_CMD_QUERY_PERIPHERAL, ZELKP_KIND_KERNEL, &peripheral), 0);
    EXPECT_EQ(count, -1);
    // The document's own result, and the record as the document left it.
    EXPECT_EQ(Command(ZELKP_CMD_QUERY_PERIPHERAL, ZELKP_KIND_CPU, &peripheral), 9);
    EXPECT_EQ(count, 2);

    EXPECT_EQ(document.asked,
              (std::vector<std::string>{"param CFG_CPUID 0 65538 3 self", "peripheral uart 0"}));
}

TEST_F(HostCommandsTest, InitProjectPathIsCutToOneCharacterLessThanTheBuffer) {
    Start("CV-SoC-DevKit");
    const std::string path = GetPluginDirectory() + "\\cv_soc_devkit.7cf";
    // Longer than 10, so that the first case really cuts the path; shorter than 258, so that size
    // 260 holds all of it.
    ASSERT_GT(path.size(), 10u);
    ASSERT_LT(path.size(), 258u);

    // At most size - 2 characters are written: size 10 gives 8, and the whole path needs its
    // length + 2. Size 2 leaves just the terminating zero, while sizes 1 and 0 write nothing and
    // still answer 1.
    const struct {
        WPARAM size;
        std::size_t written; // characters before the terminating zero; none written at all when npos
    } cases[] = {
        {10, 8},
        {260, path.size()},
        {std::size_t(path.size() + 1), path.size() - 1},
        {std::size_t(path.size() + 2), path.size()},
        {2, 0},
        {1, std::string::npos},
        {0, std::string::npos},
    };
    for (const auto& c : cases) {
        std::array<char, 300> buffer;
        buffer.fill('#');
        EXPECT_EQ(Command(ZELKP_CMD_GET_INIT_PROJECT, c.size, buffer.data()), 1) << c.size;
        if (c.written == std::string::npos) {
            EXPECT_EQ(buffer[0], '#') << c.size;
            continue;
        }
        EXPECT_EQ(std::string(buffer.data()), path.substr(0, c.written)) << c.size;
        // The byte after the terminating zero keeps its filler, so the rest of the buffer is not
        // padded.
        EXPECT_EQ(buffer[c.written + 1], '#') << c.size;
    }
}

TEST_F(HostCommandsTest, TargetWithoutInitProjectAnswersZeroAndLeavesTheBuffer) {
    for (const char* target : {"-", "Unknown-Board"}) {
        Start(target);
        char buffer[16] = "untouched";
        EXPECT_EQ(Command(ZELKP_CMD_GET_INIT_PROJECT, sizeof buffer, buffer), 0) << target;
        EXPECT_STREQ(buffer, "untouched");
        ZELKpFinishPlugin();
        // The finish has deleted the object; with the pointer left set, TearDown would write the
        // document into freed memory.
        plugin = nullptr;
    }
}

TEST_F(HostCommandsTest, FormListNamesEachPageWithItsImagesAndCutsLongCaptions) {
    Start("-");
    const std::string longCaption(300, 'c');
    AddPages({"Cortex-A9", longCaption, "UART"});

    int count = -1;
    EXPECT_EQ(Command(ZELKP_CMD_GET_FORM_COUNT, 0, &count), 1);
    EXPECT_EQ(count, 3);

    for (std::size_t i = 0; i < 3; ++i) {
        // Five bytes beyond the agreed size act as a guard: the 300-character caption is cut to
        // 254, and the first guard byte must still be '#'.
        char name[ZELKP_FORM_NAME_SIZE + 5];
        std::memset(name, '#', sizeof name);
        ZELKP_FORM_INFO info{nullptr, name, 0, 0, 0};
        EXPECT_EQ(Command(ZELKP_CMD_GET_FORM_INFO, i, &info), 1);
        EXPECT_EQ(info.window, ViewOf(i)->GetSafeHwnd());
        EXPECT_NE(info.window, nullptr);
        EXPECT_EQ(info.image, 10 + static_cast<int>(i));
        EXPECT_EQ(info.selectedImage, 20 + static_cast<int>(i));
        EXPECT_EQ(info.extra, -1);
        if (i == 1) {
            EXPECT_EQ(std::string(name), longCaption.substr(0, 254));
            EXPECT_EQ(name[ZELKP_FORM_NAME_SIZE], '#');
        }
    }
    char name[ZELKP_FORM_NAME_SIZE] = "";
    ZELKP_FORM_INFO info{nullptr, name, 0, 0, 0};
    Command(ZELKP_CMD_GET_FORM_INFO, 0, &info);
    EXPECT_STREQ(name, "Cortex-A9");
    // Without a name buffer the rest is still told.
    ZELKP_FORM_INFO noName{nullptr, nullptr, 0, 0, 0};
    EXPECT_EQ(Command(ZELKP_CMD_GET_FORM_INFO, 2, &noName), 1);
    EXPECT_EQ(noName.window, ViewOf(2)->GetSafeHwnd());
    EXPECT_EQ(noName.image, 12);
}

TEST_F(HostCommandsTest, FormCommandReachesThePageAndAnswersWhatItDid) {
    Start("-");
    AddPages({"a", "b"});
    int extra = 0;
    // No page has been selected, so the commands find their pages by wParam alone and not by the
    // current index.
    ZELKP_FORM_COMMAND handled{7, 0, &extra, nullptr};
    ZELKP_FORM_COMMAND unhandled{8, -1, nullptr, nullptr};
    EXPECT_EQ(Command(ZELKP_CMD_FORM_COMMAND, 1, &handled), TRUE);
    EXPECT_EQ(Command(ZELKP_CMD_FORM_COMMAND, 0, &unhandled), FALSE);
    EXPECT_EQ(g_pageCalls, (std::vector<std::string>{"command 1 7 0 extra", "command 0 8 -1"}));
}

// A form index at or beyond the count names no page: 0, and neither the page nor the host's record is
// touched.
TEST_F(HostCommandsTest, FormIndexBeyondTheListAnswersZeroAndTouchesNothing) {
    Start("-");
    AddPages({"a", "b"});
    ZELKP_FORM_COMMAND command{7, 0, nullptr, nullptr};
    char name[ZELKP_FORM_NAME_SIZE] = "untouched";
    ZELKP_FORM_INFO info{reinterpret_cast<HWND>(1), name, 3, 4, 5};
    // The large values catch narrowing: 0x10000 cut to 16 bits and 1 << 32 cut to 32 bits both
    // become 0, a listed page, and all bits set would pass a signed comparison as -1.
    for (WPARAM index : {WPARAM(2), WPARAM(3), WPARAM(0x10000), ~WPARAM(0), WPARAM(1) << 32}) {
        EXPECT_EQ(Command(ZELKP_CMD_FORM_COMMAND, index, &command), 0) << index;
        EXPECT_EQ(Command(ZELKP_CMD_GET_FORM_INFO, index, &info), 0) << index;
    }
    EXPECT_TRUE(g_pageCalls.empty());
    EXPECT_EQ(info.window, reinterpret_cast<HWND>(1));
    EXPECT_STREQ(name, "untouched");
    EXPECT_EQ(info.image, 3);
    EXPECT_EQ(info.selectedImage, 4);
    EXPECT_EQ(info.extra, 5);
}

// Every command that reads or writes through lparam answers 0 without it.
TEST_F(HostCommandsTest, NullRecordAnswersZero) {
    // This target has an init project, and a document and a page are present too, so a 0 below
    // comes from the null record and not from something else being absent.
    Start("CV-SoC-DevKit");
    AnsweringDocument document;
    plugin->m_document = &document;
    AddPages({"a"});
    const struct {
        UINT code;
        WPARAM wParam;
    } cases[] = {
        {ZELKP_CMD_QUERY_PARAM, ZELKP_KIND_CPU},
        {ZELKP_CMD_GET_INIT_PROJECT, 260},
        {ZELKP_CMD_QUERY_PERIPHERAL, ZELKP_KIND_CPU},
        {ZELKP_CMD_FORM_COMMAND, 0},
        {ZELKP_CMD_GET_FORM_COUNT, 0},
        {ZELKP_CMD_GET_FORM_INFO, 0},
        {ZELKP_CMD_GET_ENTRY_COUNT, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Command(c.code, c.wParam, LPARAM(0)), 0) << std::hex << c.code;
    }
    EXPECT_TRUE(document.asked.empty());
    EXPECT_TRUE(g_pageCalls.empty());
}

TEST_F(HostCommandsTest, SelectShowsAFormAndHideParksIt) {
    Start("-");
    AddPages({"a", "b", "c"});
    EXPECT_EQ(Command(ZELKP_CMD_SELECT_FORM, 1, LPARAM(0)), 1);
    EXPECT_EQ(plugin->m_formManager.GetCurrent(), 1);
    EXPECT_EQ(frame.GetActiveView(), ViewOf(1));
    // The shown page carries 0xE900; a parked one carries 0xE901 plus its index, hence 0xE902 for
    // page 1 after the hide.
    EXPECT_EQ(ViewOf(1)->GetDlgCtrlID(), 0xE900);
    EXPECT_TRUE(ViewOf(1)->IsWindowVisible());

    // An index beyond the list, also one that would wrap to a listed index, changes nothing.
    for (WPARAM index : {WPARAM(3), WPARAM(1) << 32, (WPARAM(1) << 32) + 2}) {
        // Selecting answers 1 even when the index is refused, so the refusal shows only in the
        // unchanged current index and active view.
        EXPECT_EQ(Command(ZELKP_CMD_SELECT_FORM, index, LPARAM(0)), 1);
        EXPECT_EQ(plugin->m_formManager.GetCurrent(), 1);
        EXPECT_EQ(frame.GetActiveView(), ViewOf(1));
    }

    EXPECT_EQ(Command(ZELKP_CMD_HIDE_FORM, 0, LPARAM(0)), 1);
    EXPECT_EQ(ViewOf(1)->GetDlgCtrlID(), 0xE902);
    EXPECT_FALSE(ViewOf(1)->IsWindowVisible());
}

TEST_F(HostCommandsTest, HideWithoutActiveViewAnswersOne) {
    Start("-");
    // Asked once with no page at all and again with a page that was never selected; neither case
    // has an active view to park.
    EXPECT_EQ(Command(ZELKP_CMD_HIDE_FORM, 0, LPARAM(0)), 1);
    AddPages({"a"});
    EXPECT_EQ(frame.GetActiveView(), nullptr);
    EXPECT_EQ(Command(ZELKP_CMD_HIDE_FORM, 0, LPARAM(0)), 1);
    EXPECT_EQ(ViewOf(0)->GetDlgCtrlID(), 0xE901);
}

TEST_F(HostCommandsTest, SaveWritesTheCurrentPageOnlyWhenItCanTakeInput) {
    Start("-");
    EXPECT_EQ(Command(ZELKP_CMD_SAVE_FORM, 0, LPARAM(0)), 0); // no page at all
    AddPages({"a", "b", "c"});
    EXPECT_EQ(Command(ZELKP_CMD_SAVE_FORM, 0, LPARAM(0)), 1); // page 0 before any selection
    Command(ZELKP_CMD_SELECT_FORM, 2, LPARAM(0));
    EXPECT_EQ(Command(ZELKP_CMD_SAVE_FORM, 0, LPARAM(0)), 1);
    ViewOf(2)->EnableWindow(FALSE);
    EXPECT_EQ(Command(ZELKP_CMD_SAVE_FORM, 0, LPARAM(0)), 0);
    ViewOf(2)->EnableWindow(TRUE);
    // The first page goes: the current index now lies beyond the list.
    ViewOf(0)->DestroyWindow();
    // Destroying page 0 removes its entry but leaves the current index at 2, while only positions
    // 0 and 1 remain.
    ASSERT_EQ(plugin->m_formManager.GetCount(), 2u);
    EXPECT_EQ(Command(ZELKP_CMD_SAVE_FORM, 0, LPARAM(0)), 0);
    // Only two of the five saves reached a page; those refused with 0 recorded nothing.
    EXPECT_EQ(g_pageCalls, (std::vector<std::string>{"save 0", "save 2"}));
}

TEST_F(HostCommandsTest, CommandsWithoutEffectAndUnknownCodes) {
    Start("-");
    AddPages({"a"});
    int entries = -1;
    EXPECT_EQ(Command(ZELKP_CMD_GET_ENTRY_COUNT, 0, &entries), 1);
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(Command(ZELKP_CMD_NOP, 0, LPARAM(0)), 1);
    for (UINT code = 0x8108; code <= 0x810F; ++code) {
        // A valid pointer is passed so that the 0 is the answer to the code itself and not the
        // answer to a null record.
        int value = -1;
        EXPECT_EQ(Command(code, 0, &value), 0) << std::hex << code;
        EXPECT_EQ(value, -1);
    }
    for (UINT code : {0u, 0x8001u, 0x800Bu, 0x800Fu, 0x8100u, 0x8111u, 0xFFFFFFFFu}) {
        EXPECT_EQ(Command(code, 0, LPARAM(0)), 0) << std::hex << code;
    }
    EXPECT_TRUE(g_pageCalls.empty());
}

// A fault inside a command ends the command with 0 and the console line of the handler, whatever its kind;
// an MFC exception is deleted once it has been read.
TEST_F(HostCommandsTest, AFaultInACommandAnswersZeroWithAConsoleLine) {
    Start("-");
    FaultingDocument document;
    plugin->m_document = &document;
    bool deleted = false;
    const struct {
        const char* what;
        std::function<void()> raise;
        const char* line;
    } cases[] = {
        {"std::exception", [] { throw std::runtime_error("no answer"); }, "OnHostCommand: no answer\n"},
        {"MFC exception",
         [&deleted] { throw static_cast<CException*>(new NotedException("the markup is gone", deleted)); },
         "OnHostCommand: the markup is gone\n"},
        {"anything else", [] { throw 42; }, "OnHostCommand: unknown exception\n"},
    };
    int out = -1;
    ZELKP_PARAM_QUERY param{"CFG_CPUID", ZELKP_PARAM_INT, 0, 0, &out, nullptr};
    ZELKP_PERIPH_QUERY peripheral{"", ZELKP_PARAM_INT, 0, ZELKP_PERIPH_COUNT, &out, nullptr, "uart"};
    for (const auto& c : cases) {
        for (const auto& [code, record] :
             {std::pair{ZELKP_CMD_QUERY_PARAM, reinterpret_cast<LPARAM>(&param)},
              std::pair{ZELKP_CMD_QUERY_PERIPHERAL, reinterpret_cast<LPARAM>(&peripheral)}}) {
            SCOPED_TRACE(std::string(c.what) + ", command " + std::to_string(code));
            // Reset for each run, since the same flag serves all six combinations of fault and
            // command; it must end up true for the MFC exception alone.
            deleted = false;
            document.fault = c.raise;
            ::testing::internal::CaptureStdout();
            const int answer = Command(code, ZELKP_KIND_CPU, record);
            EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.line);
            EXPECT_EQ(answer, 0);
            EXPECT_EQ(deleted, c.what == std::string("MFC exception")) << "the MFC exception is deleted";
        }
    }
    // The next command works.
    int count = -1;
    EXPECT_EQ(Command(ZELKP_CMD_GET_FORM_COUNT, 0, &count), 1);
}

} // namespace
