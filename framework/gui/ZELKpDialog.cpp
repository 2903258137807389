/*
 * Gives dialogs empty page-protocol steps to override and keeps Enter and Escape away from the
 * dialog manager's default handling.
 */
#include "framework/gui/ZELKpDialog.h"

#include "platform/win32/Keyboard.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CZELKpDialog, CDialogEx)

BEGIN_MESSAGE_MAP(CZELKpDialog, CDialogEx)
END_MESSAGE_MAP()

CZELKpDialog::CZELKpDialog(UINT templateId, CWnd* parent) : CDialogEx(templateId, parent) {}
CZELKpDialog::~CZELKpDialog() = default;

void CZELKpDialog::SaveData() {}
void CZELKpDialog::LoadData() {}
void CZELKpDialog::InitFromMarkup() {}
void CZELKpDialog::UpdateEnableState() {}

BOOL CZELKpDialog::PreTranslateMessage(MSG* message) {
    // FALSE lets the message loop dispatch the key to the focused control; the base call could
    // turn it into IDOK or IDCANCEL.
    if (message->message == WM_KEYDOWN && (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE)) {
        return FALSE;
    }
    return CDialogEx::PreTranslateMessage(message);
}

BOOL CZELKpDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    return TRUE;
}

} // namespace GUI
