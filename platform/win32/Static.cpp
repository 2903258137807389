/*
 * Handles the messages of static controls: a left button release is reported as STN_CLICKED only
 * under SS_NOTIFY, and messages without a case of their own get default handling.
 */
#include "platform/win32/Static.h"

#include "platform/win32/ControlSupport.h"
#include "platform/win32/Dialog.h"

namespace platform::detail {

LRESULT CALLBACK StaticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONUP:
        if ((GetWindowLongPtrA(window, GWL_STYLE) & SS_NOTIFY) != 0) {
            NotifyCommand(window, STN_CLICKED);
        }
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace platform::detail
