// CDialog and CDialogEx. Templates are found through the resource handle and the extension libraries.
// DoModal never blocks here: it creates the dialog (running OnInitDialog), shows it and hands it to the
// modal handler that a test installs, which acts on the controls as a person would and ends the dialog;
// a dialog the handler leaves open, or that has no handler, ends with IDCANCEL.
#pragma once

#include "platform/mfc/Wnd.h"
#include "platform/win32/Dialog.h"

#include <functional>

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(LPCSTR templateName, CWnd* parent = nullptr);
    ~CDialog() override;

    using CWnd::Create;
    // A modeless dialog.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual BOOL Create(LPCSTR templateName, CWnd* parent = nullptr);
    BOOL CreateIndirect(LPCDLGTEMPLATEA dialogTemplate, CWnd* parent = nullptr);

    virtual INT_PTR DoModal();
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* message) override;

    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);

    LPCSTR m_lpszTemplateName = nullptr;
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    virtual void OnOK();
    virtual void OnCancel();
    virtual void PreInitDialog();
    BOOL CreateDlgIndirect(LPCDLGTEMPLATEA dialogTemplate, CWnd* parent, HINSTANCE instance);

    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    int m_nModalResult = -1;
    bool m_bContinueModal = false;

    DECLARE_MESSAGE_MAP()
};

class CDialogEx : public CDialog {
    DECLARE_DYNAMIC(CDialogEx)

public:
    CDialogEx();
    explicit CDialogEx(UINT templateId, CWnd* parent = nullptr);
    explicit CDialogEx(LPCSTR templateName, CWnd* parent = nullptr);
    ~CDialogEx() override;

    DECLARE_MESSAGE_MAP()
};

// The dialog procedure of MFC's dialogs: WM_INITDIALOG reaches the object's OnInitDialog.
INT_PTR CALLBACK AfxDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

namespace platform {

// Acts for the person while a modal dialog runs; the dialog's window is shown and has been initialised.
using ModalHandler = std::function<void(HWND dialog)>;
// Installs a handler and returns the previous one.
ModalHandler SetModalHandler(ModalHandler handler);

} // namespace platform
