/*
 * Keeps one focus window for the whole process and tells windows when it moves. SetFocus and
 * RemoveFocusFrom both change it through MoveFocus, which sends the two notifications. GetFocus
 * sends nothing, but clears the stored handle when its window no longer exists.
 */
#include "platform/win32/Focus.h"

#include "platform/win32/WindowRegistry.h"

namespace {

HWND& FocusWindow() {
    static HWND focus = nullptr;
    return focus;
}

void MoveFocus(HWND window) {
    HWND previous = FocusWindow();
    if (previous != nullptr) {
        SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    }
    // The window may have gone while the old focus window handled its notification.
    FocusWindow() = IsWindow(window) ? window : nullptr;
    if (FocusWindow() != nullptr) {
        SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
}

} // namespace

namespace platform::detail {

void RemoveFocusFrom(HWND root) {
    HWND focus = FocusWindow();
    // The focus may sit on a descendant of root as well as on root itself; a focus elsewhere is
    // left alone.
    if (focus != nullptr && (focus == root || IsChild(root, focus))) {
        MoveFocus(nullptr);
    }
}

} // namespace platform::detail

HWND SetFocus(HWND window) {
    HWND previous = FocusWindow();
    // NULL skips these checks and goes on to take the focus from whichever window has it.
    if (window != nullptr && (!IsWindow(window) || !IsWindowEnabled(window))) {
        return nullptr;
    }
    if (window == previous) {
        return previous;
    }
    MoveFocus(window);
    return previous;
}

HWND GetFocus() {
    HWND focus = FocusWindow();
    if (focus != nullptr && !IsWindow(focus)) {
        FocusWindow() = nullptr;
    }
    return FocusWindow();
}
