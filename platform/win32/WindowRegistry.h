// Inside the window stand-in: the records behind window handles, shared by the files that make up the
// window functions. Nothing outside platform/win32 includes this.
#pragma once

#include "platform/win32/Window.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::detail {

struct WindowClassRecord {
    std::string name; // as registered
    WNDPROC procedure = nullptr;
    int extraBytes = 0;
    UINT style = 0;
    HINSTANCE instance = nullptr;
};

struct WindowRecord {
    HWND handle = nullptr;
    const WindowClassRecord* windowClass = nullptr;
    std::string text;
    WNDPROC procedure = nullptr;
    HWND parent = nullptr;      // children only
    HWND owner = nullptr;       // windows that are not children
    std::vector<HWND> children; // Z order, topmost first
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    RECT rect{};                 // parent's client coordinates for children, screen coordinates otherwise
    std::vector<LONG_PTR> extra; // the class's extra bytes, in pointer-sized slots
    std::map<std::string, HANDLE> properties;
    bool destroying = false;
};

WindowRecord* FindWindowRecord(HWND handle);

// Registers the system's control classes once; called before any class lookup.
void EnsureSystemClasses();

// Takes the keyboard focus away when it lies in the tree of root (the window or one of its descendants).
void RemoveFocusFrom(HWND root);

// Drops the posted messages of a window that is going away.
void DropPostedMessages(HWND window);

// The private extra slots of the dialog class, after DWLP_MSGRESULT, DWLP_DLGPROC and DWLP_USER.
inline constexpr int kDialogEndedSlot = 3 * static_cast<int>(sizeof(LONG_PTR));
inline constexpr int kDialogResultSlot = 4 * static_cast<int>(sizeof(LONG_PTR));
inline constexpr int kDialogUnitsSlot = 5 * static_cast<int>(sizeof(LONG_PTR)); // MAKELONG(x, y) base units
inline constexpr int kDialogDefaultIdSlot = 6 * static_cast<int>(sizeof(LONG_PTR));

// The dialog manager's tab order below root; from NULL gives the first (or last) tab stop, and NULL
// when there is none.
HWND NextTabItem(HWND root, HWND from, bool previous);

} // namespace platform::detail
