#include "support/WindowSupport.h"

#include "platform/win32/Beep.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Focus.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/MessageQueue.h"
#include "testkit/Dump.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Text;

// Carries data both ways: initAnswer is set by a test and returned from WM_INITDIALOG, while
// initialFocus and commands are filled in by the dialog procedure.
struct DialogRecord {
    HWND initialFocus = nullptr;
    bool visibleAtInit = true;
    std::vector<int> commands;
    BOOL initAnswer = TRUE;
};

DialogRecord g_record;
HWND g_dialog = nullptr;

// The message loop of a program with a modeless dialog hands the dialog's messages to the dialog manager.
BOOL ToTheDialogManager(MSG* message) {
    return IsDialogMessageA(g_dialog, message);
}

// For WM_INITDIALOG, wParam is the control proposed for the focus; TRUE accepts the proposal and
// FALSE leaves the focus alone. Commands made by Enter and Escape are recorded too, because their
// notification code is 0, the same value as BN_CLICKED.
INT_PTR CALLBACK RecordingProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        g_record.initialFocus = reinterpret_cast<HWND>(wParam);
        g_record.visibleAtInit = IsWindowVisible(dialog) != FALSE;
        return g_record.initAnswer;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        g_record.commands.push_back(LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is global and outlives a test, so each test has to start with a fresh one.
        g_record = DialogRecord{};
        previousFilter = platform::SetMessageFilter(&ToTheDialogManager);
    }
    void TearDown() override {
        platform::SetMessageFilter(previousFilter);
        // The handle is null if no dialog was made. The test's own Parent has gone out of scope by
        // now and may have taken the dialog with it.
        if (IsWindow(dialog)) {
            DestroyWindow(dialog);
        }
    }
    // WM_INITDIALOG runs inside the creation call, so a test must set g_record.initAnswer
    // beforehand. Only the newest dialog is remembered: a test that creates a second one has to
    // destroy the first itself.
    HWND Create(UINT id, HWND parent) {
        dialog = CreateDialogParamA(testsupport::TestModule(), MAKEINTRESOURCEA(id), parent,
                                    &RecordingProcedure, 0);
        g_dialog = dialog;
        return dialog;
    }
    std::string Where() const { return testkit::Dump(dialog); }

    HWND dialog = nullptr;
    platform::MessageFilter previousFilter = nullptr;
};

TEST_F(Dialogs, ATemplateMakesItsControlsInOrderWithCodePage932Texts) {
    testsupport::Parent parent;
    ASSERT_NE(Create(testsupport::kFormTemplate, parent), nullptr);

    struct Expected {
        const char* className;
        int id;
        const char* text;
    };
    // Listed in template order and matched by position, since the id -1 occurs twice and cannot
    // identify a control.
    const Expected expected[] = {{"Button", -1, "割込みコントローラ"},
                                 {"Static", -1, "割込みレベル"},
                                 {"Edit", 1011, ""},
                                 {"msctls_updown32", 1012, ""},
                                 {"Edit", 1013, ""},
                                 {"Button", 1014, "Check1"},
                                 {"ComboBox", 1015, ""},
                                 {"Button", 1016, "初期設定に戻す"},
                                 {"Edit", 1017, ""}};
    HWND control = GetWindow(dialog, GW_CHILD);
    for (const Expected& e : expected) {
        ASSERT_NE(control, nullptr) << Where();
        char className[32] = {};
        GetClassNameA(control, className, sizeof className);
        EXPECT_STREQ(className, e.className);
        EXPECT_EQ(GetDlgCtrlID(control), e.id);
        EXPECT_EQ(Text(control), platform::Utf8ToCp932(e.text));
        EXPECT_NE(GetWindowLongPtrA(control, GWL_STYLE) & WS_CHILD, 0);
        control = GetWindow(control, GW_HWNDNEXT);
    }
    EXPECT_EQ(control, nullptr);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, 1014)));

    // Rectangles are dialog units turned into pixels, as MapDialogRect turns them.
    RECT expectedRect{100, 40, 139, 54};
    MapDialogRect(dialog, &expectedRect);
    RECT actual{};
    GetWindowRect(GetDlgItem(dialog, 1011), &actual);
    // GetWindowRect answers in screen coordinates, while template rectangles are relative to the
    // client area of the dialog, so the corner is converted before the comparison. The width is
    // the same in both.
    POINT corner{actual.left, actual.top};
    ScreenToClient(dialog, &corner);
    EXPECT_EQ(corner.x, expectedRect.left);
    EXPECT_EQ(corner.y, expectedRect.top);
    EXPECT_EQ(actual.right - actual.left, expectedRect.right - expectedRect.left);

    // A control dialog navigates with its parent's; it stays hidden without WS_VISIBLE in its template.
    EXPECT_NE(GetWindowLongPtrA(dialog, GWL_EXSTYLE) & WS_EX_CONTROLPARENT, 0);
    EXPECT_FALSE(IsWindowVisible(dialog));
    // Edit 1011 was proposed and the procedure answered TRUE, yet the focus must stay where it
    // was, because this dialog is a child of another window.
    EXPECT_EQ(g_record.initialFocus, GetDlgItem(dialog, 1011));
    EXPECT_EQ(GetFocus(), nullptr); // an embedded dialog leaves the focus alone
}

TEST_F(Dialogs, APopupShowsAfterItsInitialisationWithTheFocusOnItsFirstTabStop) {
    testsupport::Parent parent;
    ASSERT_NE(Create(testsupport::kModalTemplate, parent), nullptr);
    EXPECT_EQ(Text(dialog), platform::Utf8ToCp932("例外ハンドラ"));
    EXPECT_EQ(GetParent(dialog), parent.handle());
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1006));

    HWND first = dialog;
    HWND firstEdit = GetFocus();
    g_record = DialogRecord{};
    // The first dialog's edit holds the focus at this point and must keep it, as the second dialog
    // declines to have it set.
    g_record.initAnswer = FALSE;
    HWND second = Create(testsupport::kModalTemplate, parent);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetFocus(), firstEdit) << "the focus moved to the second dialog although it answered FALSE";
    // The fixture now holds the second dialog, so TearDown would not destroy this one.
    DestroyWindow(first);
    // Calling the API directly instead of Create keeps the null result from overwriting the handle
    // that TearDown needs.
    EXPECT_EQ(
        CreateDialogParamA(testsupport::TestModule(), MAKEINTRESOURCEA(999), parent, &RecordingProcedure, 0),
        nullptr);
}

TEST_F(Dialogs, TabVisitsTheVisibleEnabledTabStopsInTemplateOrder) {
    testsupport::Parent parent;
    ASSERT_NE(Create(testsupport::kFormTemplate, parent), nullptr);
    // Controls count as visible only while their dialog is visible, so without this call Tab would
    // find nowhere to go.
    ShowWindow(dialog, SW_SHOW);
    HWND level = GetDlgItem(dialog, 1011);
    SetWindowTextA(level, "17");
    SetFocus(level);

    auto focusedId = [] { return GetDlgCtrlID(GetFocus()); };
    std::vector<int> forwards;
    for (int i = 0; i < 4; ++i) {
        testkit::Tab();
        forwards.push_back(focusedId());
    }
    // The hidden check box and the edit without WS_TABSTOP are passed over; the order wraps around.
    EXPECT_EQ(forwards, (std::vector<int>{1013, 1015, 1016, 1011})) << Where();
    // The fourth Tab came back to the level edit. Its text "17" has two characters, so a full
    // selection runs from 0 to 2.
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(level, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u); // Tab into an edit selects its text
    EXPECT_EQ(end, 2u);

    EnableWindow(GetDlgItem(dialog, 1015), FALSE);
    // Shift+Tab walks backwards: from 1011 it wraps around to 1016, and the next one skips the
    // disabled 1015 and lands on 1013.
    testkit::Tab(true);
    EXPECT_EQ(focusedId(), 1016);
    testkit::Tab(true);
    EXPECT_EQ(focusedId(), 1013) << "the disabled combo box took the focus";
}

TEST_F(Dialogs, TabGoesIntoTheControlsOfAControlParent) {
    testsupport::Parent parent;
    ASSERT_NE(Create(testsupport::kNestedTemplate, parent), nullptr);
    HWND container = GetDlgItem(dialog, 2002);
    // The edits become children of the container, not of the dialog, so Tab finds them only by
    // descending into the container.
    for (int id : {2101, 2102}) {
        CreateWindowExA(0, WC_EDITA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 50, 14, container,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    SetFocus(GetDlgItem(dialog, 2001));

    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        testkit::Tab();
        order.push_back(GetDlgCtrlID(GetFocus()));
    }
    // Starting from 2001, Tab enters the container, visits both edits, leaves for 2003 and wraps
    // around. The container itself does not take the focus.
    EXPECT_EQ(order, (std::vector<int>{2101, 2102, 2003, 2001})) << Where();

    // Hiding the container makes its children invisible too, so Tab from 2001 goes straight to
    // 2003.
    ShowWindow(container, SW_HIDE);
    testkit::Tab();
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), 2003);
}

TEST_F(Dialogs, EnterAndEscapeBecomeTheDefaultAndCancelCommands) {
    testsupport::Parent parent;
    ASSERT_NE(Create(testsupport::kModalTemplate, parent), nullptr);
    ASSERT_EQ(GetFocus(), GetDlgItem(dialog, 1006));

    auto press = [](int key) { testkit::PressKey(key); };
    // With the focus in an edit, Enter stands for the default button, here IDOK, and Escape for
    // IDCANCEL.
    press(VK_RETURN);
    press(VK_ESCAPE);
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    press(VK_RETURN); // a focused push button is the one Enter presses
    EXPECT_EQ(g_record.commands, (std::vector<int>{IDOK, IDCANCEL, IDCANCEL}));

    // Making IDCANCEL the default also takes the default style away from the OK button, which
    // returns to BS_PUSHBUTTON. DM_GETDEFID carries the id in its low word, so only that part is
    // compared.
    SendMessageA(dialog, DM_SETDEFID, IDCANCEL, 0);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(SendMessageA(dialog, DM_GETDEFID, 0, 0))), IDCANCEL);
    EXPECT_EQ(GetWindowLongPtrA(GetDlgItem(dialog, IDOK), GWL_STYLE) & BS_TYPEMASK,
              static_cast<LONG_PTR>(BS_PUSHBUTTON));

    g_record.commands.clear();
    platform::ClearBeeps();
    // The focus has to leave the Cancel button, since a focused push button would take Enter
    // itself. From the edit, Enter goes to the default button, which is now disabled: no command
    // is sent and one beep sounds.
    SetFocus(GetDlgItem(dialog, 1006));
    EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
    press(VK_RETURN);
    EXPECT_TRUE(g_record.commands.empty());
    EXPECT_EQ(platform::Beeps().size(), 1u);

    INT_PTR result = 0;
    EXPECT_FALSE(platform::DialogEnded(dialog));
    // EndDialog hides the dialog and records the result, which DialogEnded then hands out through
    // its second argument.
    EndDialog(dialog, 7);
    EXPECT_TRUE(platform::DialogEnded(dialog, &result));
    EXPECT_EQ(result, 7);
    EXPECT_FALSE(IsWindowVisible(dialog));
}

} // namespace
