// Inside the window stand-in: the records behind window handles, shared by the files that make up the
// window functions. Nothing outside platform/win32 includes this.
#pragma once

#include "platform/win32/Window.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform::detail {

struct WindowClassRecord {
    std::string name; // as registered
    WNDPROC procedure = nullptr;
    int extraBytes = 0;
    UINT style = 0;
    HINSTANCE instance = nullptr;
};

// The class's extra bytes of a window, in pointer-sized slots, zero at first: held in the record itself up
// to the dialog class's seven slots, so that a control's or a dialog's window costs no allocation of its
// own for them.
class ExtraSlots {
public:
    void Assign(std::size_t count) {
        m_count = count;
        if (count > kInline) {
            m_more.assign(count, 0);
        }
    }
    // The slot of that position, or null beyond the class's slots.
    LONG_PTR* At(std::size_t slot) {
        if (slot >= m_count) {
            return nullptr;
        }
        return m_count > kInline ? &m_more[slot] : &m_inline[slot];
    }

private:
    static constexpr std::size_t kInline = 7;
    std::array<LONG_PTR, kInline> m_inline{};
    std::vector<LONG_PTR> m_more;
    std::size_t m_count = 0;
};

// A window's properties by name, the names compared without regard to letter case: a window has one or
// two, and finding one builds no text.
class WindowProperties {
public:
    HANDLE* Find(const char* name);
    void Set(const char* name, HANDLE data);
    // The data of the property removed; null when there was none.
    HANDLE Remove(const char* name);

private:
    using Entries = std::vector<std::pair<std::string, HANDLE>>;

    // The entry of the name, or the end.
    Entries::iterator Locate(const char* name);

    Entries m_entries; // by upper-case name, in the order first set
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
    RECT rect{}; // parent's client coordinates for children, screen coordinates otherwise
    ExtraSlots extra;
    WindowProperties properties;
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
