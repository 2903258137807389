/*
 * Runs the button class as a small state machine held per window. Mouse or space going down sets
 * pushed, and the matching release turns it into a click, which updates the check of an automatic
 * type and then tells the parent. Losing the focus or being disabled in between cancels the press.
 * The type is read from the window style on each message, so BM_SETSTYLE takes effect at once.
 */
#include "platform/win32/Button.h"

#include "platform/win32/ControlSupport.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Keyboard.h"

namespace {

using platform::detail::StateOf;

// Made by WithState at WM_NCCREATE. The check is one of the three BST_ values 0 to 2; BM_SETCHECK
// and Click keep it in that range.
struct ButtonState {
    WPARAM check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
};

DWORD TypeOf(HWND window) {
    return static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)) & BS_TYPEMASK;
}

bool HasCheck(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE ||
           type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

// An automatic button changes its state first; the parent hears of the click afterwards.
void Click(HWND window, ButtonState& state) {
    switch (TypeOf(window)) {
    case BS_AUTOCHECKBOX:
        // Only BST_CHECKED turns off, so a box set to indeterminate becomes checked on the next
        // click.
        state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        break;
    case BS_AUTO3STATE:
        // Cycles 0, 1, 2 and back to 0: from indeterminate, (2 + 1) % 3 is unchecked.
        state.check = (state.check + 1) % 3;
        break;
    case BS_AUTORADIOBUTTON:
        state.check = BST_CHECKED;
        break;
    default:
        break;
    }
    // This comes last because the parent's handler may destroy the window, and the state with it.
    platform::detail::NotifyCommand(window, BN_CLICKED);
}

// The dialog manager reads these bits: a focused button with either push button bit is the one
// Enter presses, and DM_GETDEFID looks for DLGC_DEFPUSHBUTTON.
LRESULT DialogCode(HWND window) {
    switch (TypeOf(window)) {
    case BS_GROUPBOX:
        return DLGC_STATIC;
    case BS_PUSHBUTTON:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    default:
        return DLGC_BUTTON;
    }
}

} // namespace

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND button = GetDlgItem(dialog, id);
    if (button == nullptr) {
        return FALSE;
    }
    // A button type without a check ignores this message, yet the result is still TRUE.
    SendMessageA(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}

namespace platform::detail {

LRESULT CALLBACK ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return WithState<ButtonState>(window, message, wParam, lParam, [&](ButtonState* state) -> LRESULT {
        bool groupBox = TypeOf(window) == BS_GROUPBOX;
        switch (message) {
        case WM_NCDESTROY:
            return 0; // the state goes after this
        case WM_LBUTTONDOWN:
            if (!groupBox) {
                // A click takes the focus before anything else happens.
                SetFocus(window);
                // Handlers that run during the focus change may destroy this window, so the old
                // pointer can't be used and the state is looked up again.
                if ((state = StateOf<ButtonState>(window)) != nullptr) {
                    state->pushed = true;
                }
            }
            return 0;
        case WM_LBUTTONUP:
            if (state->pushed) {
                // Cleared before Click, since the state may be gone once Click returns.
                state->pushed = false;
                Click(window, *state);
            }
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE && !groupBox) {
                state->pushed = true;
            }
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE && state->pushed) {
                state->pushed = false;
                Click(window, *state);
            }
            return 0;
        case BM_CLICK:
            // Goes through the mouse messages rather than calling Click, so that the button also
            // takes the focus.
            SendMessageA(window, WM_LBUTTONDOWN, 0, 0);
            SendMessageA(window, WM_LBUTTONUP, 0, 0);
            return 0;
        case BM_SETCHECK:
            // The program's change of state is not a click: the parent hears nothing.
            if (HasCheck(TypeOf(window))) {
                // A value above 2 counts as checked: 5 is stored as 1.
                state->check = wParam > BST_INDETERMINATE ? BST_CHECKED : wParam;
            }
            return 0;
        case BM_GETCHECK:
            return static_cast<LRESULT>(state->check);
        case BM_GETSTATE:
            return static_cast<LRESULT>(state->check) | (state->pushed ? BST_PUSHED : 0) |
                   (state->focused ? BST_FOCUS : 0);
        case BM_SETSTATE:
            state->pushed = wParam != 0;
            return 0;
        case BM_SETSTYLE: {
            LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
            // Replaces the low word, where the BS_ bits are, and keeps the WS_ bits above it:
            // 0x50010001 with wParam 0 becomes 0x50010000.
            style = (style & ~static_cast<LONG_PTR>(0xFFFF)) | static_cast<LONG_PTR>(LOWORD(wParam));
            SetWindowLongPtrA(window, GWL_STYLE, style);
            return 0;
        }
        case WM_SETFOCUS:
            state->focused = true;
            if ((GetWindowLongPtrA(window, GWL_STYLE) & BS_NOTIFY) != 0) {
                NotifyCommand(window, BN_SETFOCUS);
            }
            return 0;
        case WM_KILLFOCUS:
            state->focused = false;
            // Without this, a release arriving after the focus has left would still click.
            state->pushed = false;
            if ((GetWindowLongPtrA(window, GWL_STYLE) & BS_NOTIFY) != 0) {
                NotifyCommand(window, BN_KILLFOCUS);
            }
            return 0;
        case WM_ENABLE:
            if (wParam == FALSE) {
                state->pushed = false;
            }
            return 0;
        case WM_GETDLGCODE:
            return DialogCode(window);
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    });
}

} // namespace platform::detail
