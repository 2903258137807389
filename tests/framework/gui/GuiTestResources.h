// The dialog templates of the GUI tests, registered under a module handle of their own that is the
// current resource handle while a Resources object lives.
#pragma once

#include "platform/mfc/Extension.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Module.h"

#include <iterator>

namespace testsupport {

inline constexpr UINT kViewTemplate = 21;    // a form: an edit, a button and the sheet's placeholder
inline constexpr UINT kPageOne = 22;         // edit, check box, button and a control parent
inline constexpr UINT kPageTwo = 23;         // edit and button
inline constexpr UINT kDialogTemplate = 24;  // a modal dialog: an edit, OK and Cancel
inline constexpr UINT kMissingTemplate = 29; // in no table

// The caption style matters here: a property sheet takes a page's tab text from the caption of its
// template.
inline constexpr DWORD kPageStyle = WS_CHILD | WS_DISABLED | WS_CAPTION | DS_SETFONT;
inline constexpr DWORD kEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;

// The frame 1103 has no WS_VISIBLE and is never drawn. The sheet test reads its rectangle and lays
// the sheet there.
inline const platform::DialogControl kViewControls[] = {
    {"Edit", 1101, nullptr, 7, 7, 80, 14, kEditStyle},
    {"Button", 1102, "適用", 100, 7, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"Static", 1103, nullptr, 7, 30, 280, 160, SS_BLACKFRAME},
};
// WS_EX_CONTROLPARENT on 1204 lets the dialog manager step into it for Tab, so an edit created
// inside it at run time takes part in the tab order.
inline const platform::DialogControl kPageOneControls[] = {
    {"Edit", 1201, nullptr, 7, 7, 80, 14, kEditStyle},
    {"Button", 1202, "使う", 7, 28, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {"Button", 1203, "既定値", 7, 45, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"Static", 1204, nullptr, 7, 65, 120, 30, WS_VISIBLE, WS_EX_CONTROLPARENT},
};
inline const platform::DialogControl kPageTwoControls[] = {
    {"Edit", 1301, nullptr, 7, 7, 80, 14, kEditStyle},
    {"Button", 1302, "既定値", 7, 28, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
// Order is tab order: the edit comes first and so has the focus when the dialog opens, and one Tab
// from it reaches OK.
inline const platform::DialogControl kDialogControls[] = {
    {"Edit", 1401, nullptr, 80, 53, 139, 14, kEditStyle},
    {"Button", IDOK, "OK", 139, 86, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"Button", IDCANCEL, "キャンセル", 192, 86, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
inline const platform::DialogTemplate kDialogs[] = {
    {kViewTemplate, DS_CONTROL | DS_SETFONT | WS_CHILD, 0, 0, 0, 300, 200, "MS UI Gothic", 9, nullptr,
     kViewControls, std::size(kViewControls)},
    {kPageOne, kPageStyle, 0, 0, 0, 260, 140, "MS UI Gothic", 9, "ページ1", kPageOneControls,
     std::size(kPageOneControls)},
    {kPageTwo, kPageStyle, 0, 0, 0, 260, 140, "MS UI Gothic", 9, "ページ2", kPageTwoControls,
     std::size(kPageTwoControls)},
    {kDialogTemplate, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 249, 107,
     "MS UI Gothic", 9, "例外ハンドラ", kDialogControls, std::size(kDialogControls)},
};
// Holds pointers into the tables above, which live as long as the program, so registering it
// copies nothing that could go stale.
inline const platform::ModuleResources kResources{
    .strings = nullptr, .stringCount = 0, .dialogs = kDialogs, .dialogCount = std::size(kDialogs)};

// The address of a static is unique and not null, which is all a handle needs here. As the
// function is inline, each source file gets the same address.
inline HINSTANCE Module() {
    static int anchor = 0;
    return reinterpret_cast<HINSTANCE>(&anchor);
}

// Must exist before a dialog or view is made from these templates, and outlive it. The constructor
// notes the previous handle before replacing it.
class Resources {
public:
    Resources() : m_saved(AfxGetResourceHandle()) {
        platform::RegisterModuleResources(Module(), &kResources);
        AfxSetResourceHandle(Module());
    }
    ~Resources() {
        // Restored first, so the current handle never names a module that is already unregistered.
        AfxSetResourceHandle(m_saved);
        platform::UnregisterModuleResources(Module());
    }
    // A copy would restore the handle and unregister the module a second time.
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

private:
    HINSTANCE m_saved;
};

} // namespace testsupport
