// The dialog class's procedure and the dialog manager's keyboard interface.
#include "platform/win32/Dialog.h"

#include "platform/win32/Beep.h"
#include "platform/win32/Button.h"
#include "platform/win32/Edit.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Keyboard.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/MessageQueue.h"
#include "platform/win32/WindowRegistry.h"

#include <vector>

namespace {

DWORD StyleOf(HWND window) {
    return static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
}

DWORD ExStyleOf(HWND window) {
    return static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE));
}

// Looks only at the window's own style bits, not at those of its parents. CollectControls covers
// the parents by leaving out containers that fail this test.
bool Usable(HWND window) {
    DWORD style = StyleOf(window);
    return (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0;
}

// The controls in tab order: each window's children in Z order, with the children of a visible, enabled
// WS_EX_CONTROLPARENT window standing in its place.
void CollectControls(HWND parent, std::vector<HWND>& controls) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((ExStyleOf(child) & WS_EX_CONTROLPARENT) != 0) {
            if (Usable(child)) {
                CollectControls(child, controls);
            }
        } else {
            // Hidden and disabled controls are listed too. NextTabItem filters them itself, and
            // Enter has to find a disabled default button in order to beep.
            controls.push_back(child);
        }
    }
}

// The window whose tab order the dialog belongs to: a chain of control parents navigates as one.
HWND NavigationRoot(HWND dialog) {
    HWND root = dialog;
    while ((StyleOf(root) & WS_CHILD) != 0 && (ExStyleOf(root) & WS_EX_CONTROLPARENT) != 0) {
        HWND parent = GetAncestor(root, GA_PARENT);
        // Climbs only while the parent is a control parent as well, so a page within such a dialog
        // resolves to the outer dialog, while a page in a plain window is its own root.
        if (parent == nullptr || (ExStyleOf(parent) & WS_EX_CONTROLPARENT) == 0) {
            break;
        }
        root = parent;
    }
    return root;
}

// Searches the flattened tab order first, which reaches controls on nested pages; among equal
// identifiers the first in that order wins. GetDlgItem is the fallback for windows the list leaves
// out, such as the containers themselves.
HWND FindControl(HWND root, int id) {
    std::vector<HWND> controls;
    CollectControls(root, controls);
    for (HWND control : controls) {
        if (GetDlgCtrlID(control) == id) {
            return control;
        }
    }
    return GetDlgItem(root, id);
}

void FocusWithSelection(HWND control) {
    SetFocus(control);
    // Taking the focus can run handlers that destroy the control, so it is checked before being
    // asked for its code. The range 0 to -1 selects the whole text.
    if (IsWindow(control) && (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
        SendMessageA(control, EM_SETSEL, 0, -1);
    }
}

// Sends the same WM_COMMAND as a button click would, without touching the button's state. The
// control may be null when no button has this identifier.
void Command(HWND root, int id, HWND control) {
    SendMessageA(root, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(control));
}

// Enter: the focused push button, else the dialog's default button (IDOK when it names none).
void Enter(HWND root) {
    HWND focus = GetFocus();
    LRESULT code = focus != nullptr ? SendMessageA(focus, WM_GETDLGCODE, 0, 0) : 0;
    int id = IDOK;
    HWND button = nullptr;
    // A focus outside this root doesn't count, even if it is on a push button.
    if (focus != nullptr && IsChild(root, focus) &&
        (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
        id = GetDlgCtrlID(focus);
        button = focus;
    } else {
        LRESULT defaultId = SendMessageA(root, DM_GETDEFID, 0, 0);
        // The high word tells whether there is a default at all; a plain 0 answer leaves IDOK in
        // place.
        if (HIWORD(static_cast<DWORD_PTR>(defaultId)) == DC_HASDEFID) {
            id = LOWORD(static_cast<DWORD_PTR>(defaultId));
        }
        button = FindControl(root, id);
    }
    // A disabled button swallows the key with a beep. A missing one doesn't: the command still
    // goes out with a null control.
    if (button != nullptr && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    Command(root, id, button);
}

// WM_CLOSE: as the Cancel button, unless the dialog has one that is disabled.
LRESULT OnClose(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel == nullptr || IsWindowEnabled(cancel)) {
        Command(dialog, IDCANCEL, cancel);
    }
    return 0;
}

LRESULT WithDefaultId(int id) {
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(id), DC_HASDEFID));
}

// DM_GETDEFID: the identifier set by DM_SETDEFID, else the first child that is a default push button;
// 0 when there is neither.
LRESULT GetDefaultId(HWND dialog) {
    auto stored = static_cast<int>(GetWindowLongPtrA(dialog, platform::detail::kDialogDefaultIdSlot));
    if (stored != 0) {
        return WithDefaultId(stored);
    }
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0) {
            return WithDefaultId(GetDlgCtrlID(child));
        }
    }
    return 0;
}

// DM_SETDEFID: the default button before becomes a plain push button, the one named the default.
LRESULT SetDefaultId(HWND dialog, WPARAM id) {
    auto current = static_cast<DWORD>(SendMessageA(dialog, DM_GETDEFID, 0, 0));
    int previous = HIWORD(current) == DC_HASDEFID ? LOWORD(current) : 0;
    if (HWND old = previous != 0 ? GetDlgItem(dialog, previous) : nullptr) {
        SendMessageA(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
    SetWindowLongPtrA(dialog, platform::detail::kDialogDefaultIdSlot, static_cast<LONG_PTR>(id));
    if (HWND button = GetDlgItem(dialog, static_cast<int>(id))) {
        SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
    return TRUE;
}

// WM_SETFOCUS: the dialog passes the focus on to its first control.
LRESULT OnSetFocus(HWND dialog) {
    if (HWND first = platform::detail::NextTabItem(dialog, nullptr, false)) {
        FocusWithSelection(first);
    }
    return 0;
}

LRESULT DefaultDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        return OnClose(dialog);
    case DM_GETDEFID:
        return GetDefaultId(dialog);
    case DM_SETDEFID:
        return SetDefaultId(dialog, wParam);
    case WM_SETFOCUS:
        return OnSetFocus(dialog);
    default:
        return DefWindowProcA(dialog, message, wParam, lParam);
    }
}

} // namespace

namespace platform::detail {

// Finds the next visible, enabled tab stop after from, or before it when previous is set, wrapping
// at the ends. Returns from itself, which may be null, when there is none.
HWND NextTabItem(HWND root, HWND from, bool previous) {
    std::vector<HWND> controls;
    CollectControls(root, controls);
    auto count = static_cast<long>(controls.size());
    if (count == 0) {
        return from;
    }
    // These starting points lie just outside the list, so without a from the first step lands on
    // index 0, or on the last index going backwards.
    long position = previous ? count : -1;
    for (long i = 0; from != nullptr && i < count; ++i) {
        HWND control = controls[static_cast<std::size_t>(i)];
        // The focus may be on a window inside a composite control; the control then stands for it.
        if (control == from || IsChild(control, from)) {
            position = i;
            break;
        }
    }
    for (long step = 1; step <= count; ++step) {
        // The added count corrects the negative remainder: with 4 controls, going back from 0
        // gives -1 % 4 = -1, then 3. The last step comes back to from itself.
        long index = ((previous ? position - step : position + step) % count + count) % count;
        HWND control = controls[static_cast<std::size_t>(index)];
        if ((StyleOf(control) & WS_TABSTOP) != 0 && Usable(control)) {
            return control;
        }
    }
    return from;
}

} // namespace platform::detail

namespace platform {

bool DialogEnded(HWND dialog, INT_PTR* result) {
    // The outcome is kept in the window's own slots, so it must be read before the dialog is
    // destroyed. On false, *result is left untouched.
    if (!IsWindow(dialog) || GetWindowLongPtrA(dialog, detail::kDialogEndedSlot) == 0) {
        return false;
    }
    if (result != nullptr) {
        *result = GetWindowLongPtrA(dialog, detail::kDialogResultSlot);
    }
    return true;
}

} // namespace platform

// Offers each message to the dialog's own procedure first. A nonzero return means handled, and the
// message's real answer is then taken from DWLP_MSGRESULT; zero passes the message on to
// DefaultDialogMessage.
LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
    if (procedure != nullptr) {
        // Cleared so that a handler which sets no result answers 0 and not the value left by an
        // earlier message.
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        INT_PTR handled = procedure(dialog, message, wParam, lParam);
        if (message == WM_INITDIALOG) {
            return handled; // whether the dialog manager is to set the focus
        }
        if (handled != 0) {
            return IsWindow(dialog) ? GetWindowLongPtrA(dialog, DWLP_MSGRESULT) : 0;
        }
        // The procedure may have destroyed the dialog even while returning zero, and the default
        // handling needs a live window.
        if (!IsWindow(dialog)) {
            return 0;
        }
    } else if (message == WM_INITDIALOG) {
        return TRUE;
    }
    return DefaultDialogMessage(dialog, message, wParam, lParam);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    if (!IsWindow(dialog)) {
        return FALSE;
    }
    // Only records the end and hides the window, which stays alive for DialogEnded to read. The
    // flag has a slot of its own because 0 is a valid result. Both are stored before ShowWindow,
    // whose messages can already run handlers.
    SetWindowLongPtrA(dialog, platform::detail::kDialogEndedSlot, 1);
    SetWindowLongPtrA(dialog, platform::detail::kDialogResultSlot, result);
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

// TRUE means the message has been dealt with, dispatching included, so the caller must not
// dispatch it again. FALSE is for messages to windows outside the dialog.
BOOL IsDialogMessageA(HWND dialog, MSG* message) {
    if (message == nullptr || !IsWindow(dialog) ||
        (message->hwnd != dialog && !IsChild(dialog, message->hwnd))) {
        return FALSE;
    }
    HWND root = NavigationRoot(dialog);
    if (message->message == WM_KEYDOWN) {
        // The target sees the pending key and can claim it with DLGC_WANTMESSAGE, as an open combo
        // box does for Enter and Escape.
        LRESULT code =
            SendMessageA(message->hwnd, WM_GETDLGCODE, message->wParam, reinterpret_cast<LPARAM>(message));
        if ((code & DLGC_WANTMESSAGE) == 0) {
            switch (message->wParam) {
            case VK_TAB:
                if ((code & DLGC_WANTTAB) == 0) {
                    bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
                    HWND focus = GetFocus();
                    HWND next =
                        platform::detail::NextTabItem(root, IsChild(root, focus) ? focus : nullptr, back);
                    if (next != nullptr) {
                        FocusWithSelection(next);
                    }
                    return TRUE;
                }
                break;
            case VK_RETURN:
                Enter(root);
                return TRUE;
            case VK_ESCAPE:
                Command(root, IDCANCEL, FindControl(root, IDCANCEL));
                return TRUE;
            default:
                break;
            }
        }
    }
    // Keys claimed by the control arrive here too, along with each message that isn't a navigation
    // key.
    TranslateMessage(message);
    DispatchMessageA(message);
    return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    if (!IsWindow(dialog) || control == nullptr) {
        return nullptr;
    }
    // Searches below the given dialog only, without climbing to the navigation root as
    // IsDialogMessageA does.
    return platform::detail::NextTabItem(dialog, control, previous != FALSE);
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
    if (!IsWindow(dialog) || rect == nullptr) {
        return FALSE;
    }
    auto units = static_cast<DWORD>(GetWindowLongPtrA(dialog, platform::detail::kDialogUnitsSlot));
    if (units == 0) {
        // Default base units, 8 wide and 16 high, for a dialog that has stored none.
        units = MAKELONG(8, 16);
    }
    // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
    // height: with 8 by 16, left 10 and top 10 both become 20. Multiplying first keeps the
    // precision that dividing first would lose.
    rect->left = rect->left * LOWORD(units) / 4;
    rect->right = rect->right * LOWORD(units) / 4;
    rect->top = rect->top * HIWORD(units) / 8;
    rect->bottom = rect->bottom * HIWORD(units) / 8;
    return TRUE;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    // The handle goes on unchecked, so SendMessageA decides what an unknown identifier gives.
    return SendMessageA(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    return SetWindowTextA(GetDlgItem(dialog, id), text);
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int bufferMax) {
    return static_cast<UINT>(GetWindowTextA(GetDlgItem(dialog, id), buffer, bufferMax));
}
