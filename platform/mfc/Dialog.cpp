/*
 * Creates dialogs from templates, modeless or modal, through one path, CreateDlgIndirect, which
 * ties the object to its window during creation. WM_INITDIALOG then runs HandleInitDialog,
 * PreInitDialog, AfxDlgProc and OnInitDialog in that order, and the last of these fills the
 * controls through UpdateData. DoModal disables the owner, creates the dialog, pumps messages and
 * calls the installed handler. EndDialog stores the result and clears m_bContinueModal, which
 * DoModal tests between its steps to see whether the dialog has ended.
 */
#include "platform/mfc/Dialog.h"

#include "platform/mfc/Extension.h"
#include "platform/win32/Focus.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/MessageQueue.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
END_MESSAGE_MAP()

namespace {

// The static is built at first use, so a handler can be installed from another file's static
// initialiser.
platform::ModalHandler& Handler() {
    static platform::ModalHandler handler;
    return handler;
}

struct FoundTemplate {
    const platform::DialogTemplate* dialogTemplate = nullptr;
    HINSTANCE instance = nullptr;
};

// A null or textual name gives an empty result, which the callers turn into failure. The instance
// travels with the template because it may be an extension library's rather than the
// application's.
FoundTemplate FindTemplate(LPCSTR name) {
    if (name == nullptr || !IS_INTRESOURCE(name)) {
        return {};
    }
    HINSTANCE instance = AfxFindResourceHandle(name, RT_DIALOG);
    return {platform::FindDialogTemplate(instance, platform::ResourceNumber(name)), instance};
}

} // namespace

namespace platform {

ModalHandler SetModalHandler(ModalHandler handler) {
    ModalHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

} // namespace platform

INT_PTR CALLBACK AfxDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        auto* object = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(dialog));
        // A window without a CDialog object answers TRUE, which lets the system set the initial
        // focus.
        return object != nullptr ? object->OnInitDialog() : TRUE;
    }
    // FALSE leaves the message to the system's default dialog handling.
    return FALSE;
}

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEA(templateId)), m_nIDHelp(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(LPCSTR templateName, CWnd* parent) : m_lpszTemplateName(templateName), m_pParentWnd(parent) {
    if (templateName != nullptr && IS_INTRESOURCE(templateName)) {
        m_nIDHelp = platform::ResourceNumber(templateName);
    }
}

CDialog::~CDialog() = default;

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDHelp = templateId;
    return Create(MAKEINTRESOURCEA(templateId), parent);
}

BOOL CDialog::Create(LPCSTR templateName, CWnd* parent) {
    m_lpszTemplateName = templateName;
    // A null parent keeps the one given to the constructor.
    if (parent != nullptr) {
        m_pParentWnd = parent;
    }
    FoundTemplate found = FindTemplate(templateName);
    return found.dialogTemplate != nullptr
               ? CreateDlgIndirect(found.dialogTemplate, m_pParentWnd, found.instance)
               : FALSE;
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATEA dialogTemplate, CWnd* parent) {
    if (parent != nullptr) {
        m_pParentWnd = parent;
    }
    return CreateDlgIndirect(dialogTemplate, m_pParentWnd, AfxGetResourceHandle());
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATEA dialogTemplate, CWnd* parent, HINSTANCE instance) {
    AfxHookWindowCreate(this);
    HWND window = CreateDialogIndirectParamA(instance, dialogTemplate,
                                             parent != nullptr ? parent->m_hWnd : nullptr, &AfxDlgProc, 0);
    // If no window took the hook, no WM_NCDESTROY will come, so the object's final cleanup is
    // called by hand. An override may delete the object there, which is why the return value
    // depends only on the local handle.
    if (!AfxUnhookWindowCreate()) {
        PostNcDestroy();
    }
    return window != nullptr ? TRUE : FALSE;
}

INT_PTR CDialog::DoModal() {
    FoundTemplate found = FindTemplate(m_lpszTemplateName);
    if (found.dialogTemplate == nullptr) {
        return -1;
    }
    // The dialog is owned by the top-level window of its parent, which it disables while it runs.
    HWND owner = GetSafeOwner_(m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr);
    // Read before the owner is disabled and the dialog created, because both can move the focus.
    HWND focusBefore = ::GetFocus();
    // Remembers whether this call does the disabling, so an owner that was disabled already, by an
    // outer modal dialog for example, stays disabled afterwards.
    bool enableOwner = owner != nullptr && ::IsWindowEnabled(owner);
    if (enableOwner) {
        ::EnableWindow(owner, FALSE);
    }
    // Both are set before creation because OnInitDialog may already call EndDialog. The dialog is
    // then neither shown nor handed to the handler, and the result stored there is returned. If
    // creation fails, -1 remains.
    m_nModalResult = -1;
    m_bContinueModal = true;
    if (CreateDlgIndirect(found.dialogTemplate, FromHandle(owner), found.instance)) {
        if (m_bContinueModal) {
            if (!::IsWindowVisible(m_hWnd)) {
                ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
            }
            platform::PumpMessages();
            // Runs a copy, so a handler that installs another one does not destroy the function
            // being executed. The flag is tested again because the pumped messages may have ended
            // the dialog.
            if (platform::ModalHandler handler = Handler(); handler && m_bContinueModal) {
                handler(m_hWnd);
                platform::PumpMessages();
            }
            if (m_bContinueModal) {
                EndDialog(IDCANCEL);
            }
        }
        if (m_hWnd != nullptr) {
            ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    }
    m_bContinueModal = false;
    // Comes before DestroyWindow: with the owner still disabled, Windows could activate some other
    // window when the dialog goes.
    if (enableOwner) {
        ::EnableWindow(owner, TRUE);
    }
    DestroyWindow();
    // The owner becomes active again and its control gets the focus back.
    if (::GetFocus() == nullptr && IsWindow(focusBefore) && ::IsWindowEnabled(focusBefore)) {
        ::SetFocus(focusBefore);
    }
    return m_nModalResult;
}

void CDialog::EndDialog(int result) {
    // The first call decides the result: after EndDialog(IDOK), a later EndDialog(IDCANCEL) leaves
    // IDOK in place.
    if (m_bContinueModal) {
        m_nModalResult = result;
        m_bContinueModal = false;
    }
    ::EndDialog(m_hWnd, result);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    PreInitDialog();
    return Default(); // the dialog class calls AfxDlgProc, which calls OnInitDialog
}

void CDialog::PreInitDialog() {}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A failed exchange keeps the dialog open so that the input can be corrected.
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* message) {
    if (CWnd::PreTranslateMessage(message)) {
        return TRUE;
    }
    return PreTranslateInput(message);
}

void CDialog::SetDefID(UINT id) {
    SendMessage(DM_SETDEFID, id);
}

DWORD CDialog::GetDefID() const {
    // The identifier is in the low word and DC_HASDEFID in the high word, so IDOK comes back as
    // 0x534B0001; 0 means there is no default button.
    return static_cast<DWORD>(SendMessage(DM_GETDEFID));
}

void CDialog::NextDlgCtrl() const {
    HWND next = ::GetNextDlgTabItem(m_hWnd, ::GetFocus(), FALSE);
    if (next != nullptr) {
        ::SetFocus(next);
    }
}

void CDialog::PrevDlgCtrl() const {
    HWND previous = ::GetNextDlgTabItem(m_hWnd, ::GetFocus(), TRUE);
    if (previous != nullptr) {
        ::SetFocus(previous);
    }
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control != nullptr) {
        ::SetFocus(control->m_hWnd);
    }
}

CDialogEx::CDialogEx() = default;
CDialogEx::CDialogEx(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}
CDialogEx::CDialogEx(LPCSTR templateName, CWnd* parent) : CDialog(templateName, parent) {}
CDialogEx::~CDialogEx() = default;
