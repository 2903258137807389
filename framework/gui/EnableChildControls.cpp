/*
 * Walks the window's child handles through GetWindow, so controls without a CWnd object are
 * switched as well as wrapped ones.
 */
#include "framework/gui/EnableChildControls.h"

namespace GUI {

void EnableChildControls(CWnd* window, BOOL enable) {
    if (window == nullptr || !::IsWindow(window->GetSafeHwnd())) {
        return;
    }
    for (HWND child = ::GetWindow(window->GetSafeHwnd(), GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::IsWindow(child)) {
            ::EnableWindow(child, enable);
        }
    }
}

} // namespace GUI
