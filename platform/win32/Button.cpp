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

bool IsGroupBox(HWND window) {
    return TypeOf(window) == BS_GROUPBOX;
}

bool Notifies(HWND window) {
    return (GetWindowLongPtrA(window, GWL_STYLE) & BS_NOTIFY) != 0;
}

// WM_LBUTTONDOWN: a click takes the focus before anything else happens; a group box takes no clicks.
LRESULT OnButtonDown(HWND window) {
    if (IsGroupBox(window)) {
        return 0;
    }
    SetFocus(window);
    // Taking the focus may have destroyed the button.
    if (ButtonState* state = StateOf<ButtonState>(window)) {
        state->pushed = true;
    }
    return 0;
}

// WM_LBUTTONUP and the space bar's WM_KEYUP: a pushed button is clicked when it is let go.
LRESULT Release(HWND window, ButtonState& state) {
    if (state.pushed) {
        state.pushed = false;
        Click(window, state);
    }
    return 0;
}

// WM_KEYDOWN: the space bar pushes the button.
LRESULT OnKeyDown(HWND window, ButtonState& state, WPARAM key) {
    if (key == VK_SPACE && !IsGroupBox(window)) {
        state.pushed = true;
    }
    return 0;
}

// BM_CLICK: a press and a release, as a person's click.
LRESULT ClickAsPressed(HWND window) {
    SendMessageA(window, WM_LBUTTONDOWN, 0, 0);
    SendMessageA(window, WM_LBUTTONUP, 0, 0);
    return 0;
}

// BM_SETCHECK: the program's change of state is not a click: the parent hears nothing.
LRESULT SetCheck(HWND window, ButtonState& state, WPARAM check) {
    if (HasCheck(TypeOf(window))) {
        state.check = check > BST_INDETERMINATE ? BST_CHECKED : check;
    }
    return 0;
}

LRESULT GetState(const ButtonState& state) {
    return static_cast<LRESULT>(state.check) | (state.pushed ? BST_PUSHED : 0) |
           (state.focused ? BST_FOCUS : 0);
}

// BM_SETSTYLE: the low word of the style is replaced.
LRESULT SetStyle(HWND window, WPARAM style) {
    LONG_PTR bits = GetWindowLongPtrA(window, GWL_STYLE);
    bits = (bits & ~static_cast<LONG_PTR>(0xFFFF)) | static_cast<LONG_PTR>(LOWORD(style));
    SetWindowLongPtrA(window, GWL_STYLE, bits);
    return 0;
}

LRESULT OnSetFocus(HWND window, ButtonState& state) {
    state.focused = true;
    if (Notifies(window)) {
        platform::detail::NotifyCommand(window, BN_SETFOCUS);
    }
    return 0;
}

// WM_KILLFOCUS: a button that loses the focus is let go without a click.
LRESULT OnKillFocus(HWND window, ButtonState& state) {
    state.focused = false;
    state.pushed = false;
    if (Notifies(window)) {
        platform::detail::NotifyCommand(window, BN_KILLFOCUS);
    }
    return 0;
}

// WM_ENABLE: a disabled button is let go without a click.
LRESULT OnEnable(ButtonState& state, bool enabled) {
    if (!enabled) {
        state.pushed = false;
    }
    return 0;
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
        switch (message) {
        case WM_NCDESTROY:
            return 0; // the state goes after this
        case WM_LBUTTONDOWN:
            return OnButtonDown(window);
        case WM_LBUTTONUP:
            return Release(window, *state);
        case WM_KEYDOWN:
            return OnKeyDown(window, *state, wParam);
        case WM_KEYUP:
            return wParam == VK_SPACE ? Release(window, *state) : 0;
        case BM_CLICK:
            return ClickAsPressed(window);
        case BM_SETCHECK:
            return SetCheck(window, *state, wParam);
        case BM_GETCHECK:
            return static_cast<LRESULT>(state->check);
        case BM_GETSTATE:
            return GetState(*state);
        case BM_SETSTATE:
            state->pushed = wParam != 0;
            return 0;
        case BM_SETSTYLE:
            return SetStyle(window, wParam);
        case WM_SETFOCUS:
            return OnSetFocus(window, *state);
        case WM_KILLFOCUS:
            return OnKillFocus(window, *state);
        case WM_ENABLE:
            return OnEnable(*state, wParam != FALSE);
        case WM_GETDLGCODE:
            return DialogCode(window);
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    });
}

} // namespace platform::detail
