// A window's text, enabled and visible states, position and size.
#include "platform/win32/Window.h"

#include "platform/win32/WindowRegistry.h"

#include <algorithm>

using platform::detail::FindWindowRecord;
using platform::detail::WindowRecord;

namespace {

// Adds up rect.left and rect.top along the parent links. The sum is in screen coordinates because
// the last window reached has no parent and keeps its rectangle in them. A child at (10, 20) in a
// top-level window at (100, 50) gives (110, 70). A handle without a record gives (0, 0).
POINT ScreenOrigin(HWND handle) {
    POINT origin{0, 0};
    for (WindowRecord* window = FindWindowRecord(handle); window != nullptr;
         window = FindWindowRecord(window->parent)) {
        origin.x += window->rect.left;
        origin.y += window->rect.top;
    }
    return origin;
}

// Reorders the parent's children list, whose front is the topmost. Windows without a parent are
// left alone. Moving A after B in {A, B, C} first leaves {B, C}, then gives {B, A, C}.
void MoveInZOrder(WindowRecord& window, HWND insertAfter) {
    WindowRecord* parent = FindWindowRecord(window.parent);
    // A window named as its own predecessor must stop here: once erased below it would no longer
    // be found and would drop to the end.
    if (parent == nullptr || insertAfter == window.handle) {
        return;
    }
    std::vector<HWND>& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
    if (insertAfter == HWND_TOP) {
        siblings.insert(siblings.begin(), window.handle);
        return;
    }
    // The search comes after the erase, which invalidates iterators. An insertAfter that is no
    // sibling puts the window last; HWND_BOTTOM has no branch of its own and relies on this.
    auto after = std::find(siblings.begin(), siblings.end(), insertAfter);
    siblings.insert(after == siblings.end() ? siblings.end() : after + 1, window.handle);
}

} // namespace

// The text comes from the window procedure's answer to WM_GETTEXT, not from the record, so a
// procedure that handles the message decides what is returned.
int GetWindowTextA(HWND window, LPSTR buffer, int bufferMax) {
    if (buffer == nullptr || bufferMax <= 0) {
        return 0;
    }
    // Terminated up front, so the caller has an empty string even when the window does not exist.
    buffer[0] = '\0';
    if (!IsWindow(window)) {
        return 0;
    }
    return static_cast<int>(
        SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(bufferMax), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND window) {
    return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
    if (!IsWindow(window)) {
        return FALSE;
    }
    return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : "")) != 0
               ? TRUE
               : FALSE;
}

BOOL EnableWindow(HWND handle, BOOL enable) {
    WindowRecord* window = FindWindowRecord(handle);
    if (window == nullptr) {
        return FALSE;
    }
    BOOL wasDisabled = (window->style & WS_DISABLED) != 0 ? TRUE : FALSE;
    // True only when the state really changes: enabling a disabled window or disabling an enabled
    // one. Otherwise no WM_ENABLE is sent.
    if ((enable != FALSE) == (wasDisabled != FALSE)) {
        if (enable == FALSE) {
            window->style |= WS_DISABLED;
            // A disabled window takes no keyboard input, so it cannot keep the focus.
            platform::detail::RemoveFocusFrom(handle);
        } else {
            window->style &= ~WS_DISABLED;
        }
        SendMessageA(handle, WM_ENABLE, enable != FALSE ? TRUE : FALSE, 0);
    }
    // The answer was saved before the message, as the procedure may have changed or destroyed the
    // window by now.
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND handle) {
    WindowRecord* window = FindWindowRecord(handle);
    return window != nullptr && (window->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

// Every command except SW_HIDE counts as showing. WM_SHOWWINDOW goes out while WS_VISIBLE still
// has its old value; SetWindowPos then flips the bit.
BOOL ShowWindow(HWND handle, int command) {
    WindowRecord* window = FindWindowRecord(handle);
    if (window == nullptr) {
        return FALSE;
    }
    BOOL wasVisible = (window->style & WS_VISIBLE) != 0 ? TRUE : FALSE;
    bool show = command != SW_HIDE;
    if (show != (wasVisible != FALSE)) {
        SendMessageA(handle, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                         (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    }
    return wasVisible;
}

BOOL IsWindowVisible(HWND handle) {
    WindowRecord* window = FindWindowRecord(handle);
    if (window == nullptr) {
        return FALSE;
    }
    // One hidden ancestor is enough for FALSE. The walk follows parent, not owner, so a hidden
    // owner does not count.
    for (; window != nullptr; window = FindWindowRecord(window->parent)) {
        if ((window->style & WS_VISIBLE) == 0) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    WindowRecord* window = FindWindowRecord(handle);
    if (window == nullptr) {
        return FALSE;
    }
    WINDOWPOS position{handle, insertAfter, x, y, width, height, flags};
    // The current place and size replace ignored arguments, so handlers of both position messages
    // see real values.
    if ((flags & SWP_NOMOVE) != 0) {
        position.x = window->rect.left;
        position.y = window->rect.top;
    }
    if ((flags & SWP_NOSIZE) != 0) {
        position.cx = window->rect.right - window->rect.left;
        position.cy = window->rect.bottom - window->rect.top;
    }
    // The procedure may edit position in place. Everything below therefore reads position and
    // position.flags, not the arguments.
    SendMessageA(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    // Looked up again because the handler may have destroyed the window, which would leave the old
    // pointer dangling.
    if ((window = FindWindowRecord(handle)) == nullptr) {
        return FALSE;
    }
    // Moving keeps the size, and the resize below builds on the new corner. {10, 10, 60, 40} set
    // to (100, 100) and 20 by 5 becomes {100, 100, 150, 130}, then {100, 100, 120, 105}.
    if ((position.flags & SWP_NOMOVE) == 0) {
        LONG width0 = window->rect.right - window->rect.left;
        LONG height0 = window->rect.bottom - window->rect.top;
        window->rect = RECT{position.x, position.y, position.x + width0, position.y + height0};
    }
    if ((position.flags & SWP_NOSIZE) == 0) {
        // Negative sizes become 0, so right and bottom never fall before left and top.
        window->rect.right = window->rect.left + std::max(position.cx, 0);
        window->rect.bottom = window->rect.top + std::max(position.cy, 0);
    }
    if ((position.flags & SWP_NOZORDER) == 0) {
        MoveInZOrder(*window, position.hwndInsertAfter);
    }
    // Showing wins when both flags are set.
    if ((position.flags & SWP_SHOWWINDOW) != 0) {
        window->style |= WS_VISIBLE;
    } else if ((position.flags & SWP_HIDEWINDOW) != 0) {
        window->style &= ~WS_VISIBLE;
        // Keys typed into a hidden window would go nowhere a person can see.
        platform::detail::RemoveFocusFrom(handle);
    }
    SendMessageA(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
    return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL GetWindowRect(HWND handle, RECT* rect) {
    WindowRecord* window = FindWindowRecord(handle);
    if (window == nullptr || rect == nullptr) {
        return FALSE;
    }
    POINT origin = ScreenOrigin(handle);
    *rect = RECT{origin.x, origin.y, origin.x + window->rect.right - window->rect.left,
                 origin.y + window->rect.bottom - window->rect.top};
    return TRUE;
}

BOOL GetClientRect(HWND handle, RECT* rect) {
    WindowRecord* window = FindWindowRecord(handle);
    if (window == nullptr || rect == nullptr) {
        return FALSE;
    }
    *rect = RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point) {
    if (!IsWindow(window) || point == nullptr) {
        return FALSE;
    }
    POINT origin = ScreenOrigin(window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point) {
    if (!IsWindow(window) || point == nullptr) {
        return FALSE;
    }
    POINT origin = ScreenOrigin(window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

// NULL on either side stands for the screen, with origin (0, 0). From a window at (110, 70) to one
// at (100, 50) the offset is (10, 20), so point (5, 5) becomes (15, 25).
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    POINT fromOrigin = from != nullptr ? ScreenOrigin(from) : POINT{0, 0};
    POINT toOrigin = to != nullptr ? ScreenOrigin(to) : POINT{0, 0};
    LONG dx = fromOrigin.x - toOrigin.x;
    LONG dy = fromOrigin.y - toOrigin.y;
    for (UINT i = 0; points != nullptr && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // Packs the offset with dx in the low word and dy in the high word, each cut to 16 bits. It is
    // returned even when points is null.
    return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

namespace platform {

std::string WindowText(HWND window) {
    int length = GetWindowTextLengthA(window);
    if (length <= 0) {
        return {};
    }
    // The extra character leaves room for the terminator, which the final resize to the copied
    // count cuts off again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

} // namespace platform
