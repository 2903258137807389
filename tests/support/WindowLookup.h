// Finding the windows of a test's pages and reading a list view's cells, as the tests do it: depth first
// in Z order, class names compared exactly, texts in code page 932.
#pragma once

#include "platform/win32/Controls.h"
#include "platform/win32/Window.h"

#include <string>

namespace testsupport {

// The first descendant with that identifier and, unless className is null, of that class.
inline HWND FindControl(HWND root, int id, const char* className = nullptr) {
    for (HWND child = GetWindow(root, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        if (GetDlgCtrlID(child) == id && (className == nullptr || std::string(name) == className)) {
            return child;
        }
        if (HWND found = FindControl(child, id, className)) {
            return found;
        }
    }
    return nullptr;
}

// The first descendant of that class.
inline HWND FindOfClass(HWND root, const char* className) {
    for (HWND child = GetWindow(root, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        if (std::string(name) == className) {
            return child;
        }
        if (HWND found = FindOfClass(child, className)) {
            return found;
        }
    }
    return nullptr;
}

// The text of a list view's cell, up to 255 bytes; empty for a cell or row that is not there.
inline std::string ListViewCell(HWND list, int row, int column) {
    char text[256] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

} // namespace testsupport
