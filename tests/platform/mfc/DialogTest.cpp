/*
 * Runs modal and modeless dialogs from test resources and plays the person using them. For a modal
 * dialog a ModalScope holds a handler that acts on the open window while DoModal is still running;
 * the checks that follow look at the result, the log and the state of the wrappers. NameDialog and
 * LevelForm bind their controls in DoDataExchange, so their wrappers can be used only once the
 * dialog's set-up has run. The fixture sets the global resource handle for the template lookup and
 * resets it afterwards.
 */
#include "support/WindowSupport.h"

#include "platform/mfc/Controls.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/Focus.h"
#include "platform/win32/MessageBox.h"
#include "testkit/Dump.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Text;

// An edit that refuses digits: a wrapper that sees each typed character before the edit does.
class LettersOnly : public CEdit {
protected:
    afx_msg void OnChar(UINT character, UINT repeat, UINT flags) {
        // A digit is swallowed simply by not calling the base, which would pass the character on
        // to the edit. Typing "a1_b2" leaves "a_b".
        if (character < '0' || character > '9') {
            CEdit::OnChar(character, repeat, flags);
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LettersOnly, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

// The handler-name dialog of the test resources: the name edit is bound, OK keeps its text.
class NameDialog : public CDialogEx {
public:
    explicit NameDialog(CWnd* parent) : CDialogEx(testsupport::kModalTemplate, parent) {}

    LettersOnly name;
    CString saved;
    CString initialText = "init";
    int exchanges = 0;
    // Zero means the dialog stays open; another value ends it with that result during set-up.
    int endInInit = 0;
    std::vector<std::string> log;

protected:
    void DoDataExchange(CDataExchange* exchange) override {
        ++exchanges;
        CDialogEx::DoDataExchange(exchange);
        // Attaches the wrapper to the edit with identifier 1006, so its messages reach the map of
        // LettersOnly first.
        DDX_Control(exchange, 1006, name);
    }
    BOOL OnInitDialog() override {
        // Has to come first: the base runs UpdateData(FALSE), which calls DoDataExchange and binds
        // name. Before that name has no window to set text on.
        CDialogEx::OnInitDialog();
        log.push_back("init");
        name.SetWindowText(initialText);
        if (endInInit != 0) {
            EndDialog(endInInit);
        }
        // TRUE leaves the first focus to the dialog manager, which is why the tests find it on the
        // name edit.
        return TRUE;
    }
    void OnOK() override {
        log.push_back("ok");
        // Read before the base call, which ends the dialog; after DoModal the edit no longer
        // exists.
        name.GetWindowText(saved);
        CDialogEx::OnOK();
    }
    void OnCancel() override {
        log.push_back("cancel");
        CDialogEx::OnCancel();
    }
};

// Enter and Escape go to the focused control instead of ending the dialog.
class KeepOpenDialog : public NameDialog {
public:
    using NameDialog::NameDialog;
    BOOL PreTranslateMessage(MSG* message) override {
        if (message->message == WM_KEYDOWN &&
            (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE)) {
            // FALSE says the message was not consumed, so it is dispatched to the focused control.
            // The base would hand it to the dialog manager, which turns Enter into OK and Escape
            // into Cancel.
            return FALSE;
        }
        return NameDialog::PreTranslateMessage(message);
    }
};

class ModalDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // Dialog templates are looked up through this global handle, so it is set before any
        // dialog is created and cleared in TearDown for the tests that follow.
        AfxSetResourceHandle(testsupport::TestModule());
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                                   nullptr));
        ASSERT_TRUE(frameEdit.Create(WS_VISIBLE | WS_TABSTOP, RECT{0, 0, 80, 20}, &frame, 77));
        // Gives the frame a focused control, so a test can see the focus return there after a
        // modal dialog.
        frameEdit.SetFocus();
    }
    void TearDown() override { AfxSetResourceHandle(nullptr); }

    CWnd frame;
    CEdit frameEdit;
};

TEST_F(ModalDialogs, TheHandlerActsOnTheInitialisedDialogAndEndsIt) {
    NameDialog dialog(&frameEdit);
    std::string seenByHandler;
    bool ownerDisabled = false;
    // The handler runs inside DoModal, so the locals it captures by reference are still alive, and
    // what it saw is checked afterwards.
    testkit::ModalScope scope([&](HWND window) {
        seenByHandler = Text(GetDlgItem(window, 1006));
        ownerDisabled = !frame.IsWindowEnabled();
        EXPECT_EQ(GetFocus(), GetDlgItem(window, 1006)) << testkit::Dump(window);
        testkit::Clear(GetDlgItem(window, 1006));
        testkit::TypeText(GetDlgItem(window, 1006), "a1_b2");
        testkit::Click(GetDlgItem(window, IDOK));
    });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(seenByHandler, "init");
    EXPECT_TRUE(ownerDisabled);     // owned by the frame, the top-level window of the parent given
    EXPECT_EQ(dialog.saved, "a_b"); // the bound wrapper dropped the digits
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"init", "ok"}));
    // Both wrappers let go of their windows when the dialog is destroyed, so no stale handle stays
    // behind.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.name.m_hWnd, nullptr);
    EXPECT_TRUE(frame.IsWindowEnabled());
    EXPECT_EQ(GetFocus(), frameEdit.m_hWnd); // the owner's control has the focus again
}

TEST_F(ModalDialogs, ADialogNobodyEndsEndsWithCancel) {
    {
        NameDialog dialog(&frame);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL); // no handler installed
    }
    {
        NameDialog dialog(&frame);
        testkit::ModalScope scope([](HWND) {});
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.log, (std::vector<std::string>{"init"})); // ended, not cancelled by OnCancel
    }
    {
        NameDialog dialog(&frame);
        // Ending during set-up gives 5 as the result, and the handler is never called because the
        // dialog does not get as far as waiting for input.
        dialog.endInInit = 5;
        bool handled = false;
        testkit::ModalScope scope([&](HWND) { handled = true; });
        EXPECT_EQ(dialog.DoModal(), 5);
        EXPECT_FALSE(handled);
    }
    NameDialog missing(&frame);
    // No template has this number, so no window can be created and DoModal reports -1, which
    // differs from IDOK and IDCANCEL.
    missing.m_lpszTemplateName = MAKEINTRESOURCEA(4242);
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(ModalDialogs, EnterAndEscapeEndTheDialogUnlessItsPreTranslateMessageKeepsThemFromTheDialogManager) {
    {
        NameDialog dialog(&frame);
        testkit::ModalScope scope([](HWND) { testkit::PressKey(VK_RETURN); });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    {
        NameDialog dialog(&frame);
        testkit::ModalScope scope([](HWND) { testkit::PressKey(VK_ESCAPE); });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.log, (std::vector<std::string>{"init", "cancel"}));
    }
    KeepOpenDialog dialog(&frame);
    bool stillOpen = false;
    testkit::ModalScope scope([&](HWND window) {
        testkit::PressKey(VK_RETURN);
        testkit::PressKey(VK_ESCAPE);
        // Both conditions are needed: a dialog can be marked as ended while its window is still on
        // the screen.
        stillOpen = IsWindowVisible(window) && !platform::DialogEnded(window);
        // The keys left the dialog open, so the handler closes it by a click. The single "cancel"
        // in the log comes from this click and not from Escape.
        testkit::Click(GetDlgItem(window, IDCANCEL));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"init", "cancel"}));
}

TEST_F(ModalDialogs, DataExchangeBindsEachControlOnce) {
    NameDialog dialog(&frame);
    WNDPROC editProcedure = nullptr;
    testkit::ModalScope scope([&](HWND window) {
        HWND edit = GetDlgItem(window, 1006);
        EXPECT_EQ(dialog.exchanges, 1); // OnInitDialog ran UpdateData(FALSE)
        EXPECT_EQ(dialog.name.m_hWnd, edit);
        // The window procedure the edit had before it was bound, which the wrapper calls for
        // default handling.
        editProcedure = dialog.name.m_pfnSuper;
        EXPECT_TRUE(dialog.UpdateData(TRUE));
        EXPECT_EQ(dialog.exchanges, 2);
        // Binding again would store AfxWndProc, by then the edit's current procedure, as the one
        // to call next, and default handling would call itself without end. A second exchange
        // therefore has to leave a bound control alone.
        EXPECT_EQ(dialog.name.m_pfnSuper, editProcedure) << "bound a second time";
        EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(edit, GWLP_WNDPROC)), &AfxWndProc);

        // Another object cannot take a control that is bound, nor a control that does not exist.
        CEdit second;
        CDataExchange exchange(&dialog, FALSE);
        // 1006 already belongs to the wrapper name, and 4711 is no control of this dialog.
        for (int id : {1006, 4711}) {
            bool refused = false;
            try {
                DDX_Control(&exchange, id, second);
            } catch (CException* exception) {
                refused = exception->IsKindOf(RUNTIME_CLASS(CNotSupportedException)) != FALSE;
                // MFC exceptions are thrown as pointers, and the handler that catches one releases
                // it with Delete.
                exception->Delete();
            }
            EXPECT_TRUE(refused) << id;
        }
        testkit::TypeText(edit, "x");
    });
    dialog.DoModal();
    EXPECT_NE(editProcedure, nullptr);
    EXPECT_NE(editProcedure, &AfxWndProc);
}

TEST(DialogTemplates, AreFoundThroughTheResourceHandleThenTheExtensionLibraries) {
    AFX_EXTENSION_MODULE second{};
    AfxInitExtensionModule(second, testsupport::SecondModule());
    // Constructing the object adds it to the list of extension libraries, so it takes part in
    // lookups from here on.
    auto* library = new CDynLinkLibrary(second);
    AfxSetResourceHandle(testsupport::TestModule());

    CDialog dialog;
    ASSERT_TRUE(dialog.Create(testsupport::kChainTemplate));
    EXPECT_EQ(Text(dialog.GetDlgItem(3001)->m_hWnd), "from the second module");
    // The resource handle is asked first and the libraries after it. The answer is the second
    // module, so the first one has no such template.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(testsupport::kChainTemplate), RT_DIALOG),
              testsupport::SecondModule());
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(testsupport::kModalTemplate), RT_DIALOG),
              testsupport::TestModule());

    char text[32] = {};
    AfxLoadString(testsupport::kStringInFirst, text, sizeof text);
    EXPECT_STREQ(text, "first"); // the resource handle comes first
    AfxLoadString(501, text, sizeof text);
    EXPECT_STREQ(text, "only second");

    dialog.DestroyWindow();
    // Takes the library out of the list. The search then finds the template nowhere and falls back
    // to the resource handle, which is why the next check expects the first module.
    AfxTermExtensionModule(second);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(testsupport::kChainTemplate), RT_DIALOG),
              testsupport::TestModule());
    AfxSetResourceHandle(nullptr);
    (void)library; // deleted by AfxTermExtensionModule
}

} // namespace

namespace {

// A settings page of the test resources: it binds its controls, fills them as the markup binding does and
// keeps the level it is shown while a person types or spins, but not while it writes the text itself.
class LevelForm : public CDialog {
public:
    LevelForm() : CDialog(testsupport::kFormTemplate) {}

    CEdit level;
    CSpinButtonCtrl spin;
    CButton use;
    CComboBox trigger;
    // Set while Fill writes the text itself, so OnLevelChange can tell the program's changes from
    // a person's.
    bool updating = false;
    std::vector<int> kept;

    void Fill() {
        UDACCEL accels[] = {{1000, 2}};
        // The edit reports a change before the call that wrote the text returns, so raising the
        // flag around these calls is enough. Without it kept would not be empty after Fill.
        updating = true;
        spin.SetRange32(0, 20);
        // The increment is 2, so one step up from 4 gives 6.
        spin.SetAccel(1, accels);
        spin.SetBase(10);
        spin.SetPos32(4);
        level.SetWindowText("4");
        updating = false;
        level.SetLimitText(10);
        use.SetCheck(BST_CHECKED);
        trigger.ResetContent();
        for (const char* text : {"1", "4", "8"}) {
            trigger.AddString(text);
        }
        // The list has items 0 to 2, so index 5 selects nothing and GetCurSel then gives CB_ERR.
        trigger.SetCurSel(5);
    }

protected:
    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Control(exchange, 1011, level);
        DDX_Control(exchange, 1012, spin);
        DDX_Control(exchange, 1014, use);
        DDX_Control(exchange, 1015, trigger);
    }
    afx_msg void OnLevelChange() {
        if (!updating) {
            CString text;
            level.GetWindowText(text);
            // atoi gives 0 for an empty text, so clearing the edit is kept as 0.
            kept.push_back(std::atoi(text));
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LevelForm, CDialog)
ON_EN_CHANGE(1011, &LevelForm::OnLevelChange)
END_MESSAGE_MAP()

TEST_F(ModalDialogs, AFormBindsItsControlsAndHearsWhatAPersonDoes) {
    LevelForm form;
    // A modeless dialog: Create returns while the window stays open, so the test acts on it
    // directly, without a handler, and destroys it at the end.
    ASSERT_TRUE(form.Create(testsupport::kFormTemplate, &frame));
    form.ShowWindow(SW_SHOW);
    form.Fill();
    EXPECT_TRUE(form.kept.empty());
    EXPECT_EQ(form.trigger.GetCurSel(), CB_ERR);
    EXPECT_EQ(form.use.GetCheck(), BST_CHECKED);

    testkit::SpinUp(form.spin.m_hWnd); // 6, through the control the form bound
    testkit::PressKey(VK_UP);          // 8, the buddy's arrow key reaches the spin through the binding
    testkit::Clear(form.level.m_hWnd); // 0 (empty)
    testkit::TypeText(form.level.m_hWnd, "1x3"); // the edit takes digits only
    // A refused character changes no text and adds no entry. "1x3" therefore adds 1 and 13, after
    // 6 and 8 from the two steps and 0 from the clearing.
    EXPECT_EQ(form.kept, (std::vector<int>{6, 8, 0, 1, 13})) << testkit::Dump(form.m_hWnd);

    testkit::Tab(); // the form's own PreTranslateMessage runs the dialog manager
    EXPECT_EQ(GetFocus(), GetDlgItem(form.m_hWnd, 1013));
    testkit::ChooseComboItem(form.trigger.m_hWnd, 1);
    EXPECT_EQ(form.trigger.GetCurSel(), 1);
    form.DestroyWindow();
    // Destroying the form destroys its controls too, and the bound wrapper gives up its handle.
    EXPECT_EQ(form.level.m_hWnd, nullptr);
}

} // namespace
