#include "host/HostForms.h"

#include "platform/win32/CodePage.h"
#include "platform/win32/Controls.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>

namespace host {

namespace {

using json = nlohmann::ordered_json;

std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool SameClass(const std::string& name, const char* className) {
    std::string_view other(className);
    if (name.size() != other.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) !=
            std::tolower(static_cast<unsigned char>(other[i]))) {
            return false;
        }
    }
    return true;
}

std::string TextOf(HWND window) {
    int length = GetWindowTextLengthA(window);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    int copied = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return platform::Cp932ToUtf8(text);
}

json CheckOf(HWND window, const std::string& className, DWORD style) {
    if (!SameClass(className, WC_BUTTONA)) {
        return nullptr;
    }
    DWORD type = style & BS_TYPEMASK;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_GROUPBOX) {
        return nullptr;
    }
    switch (SendMessageA(window, BM_GETCHECK, 0, 0)) {
    case BST_CHECKED:
        return "checked";
    case BST_INDETERMINATE:
        return "indeterminate";
    default:
        return "unchecked";
    }
}

json SelectionOf(HWND window, const std::string& className) {
    if (SameClass(className, WC_COMBOBOXA)) {
        return SendMessageA(window, CB_GETCURSEL, 0, 0);
    }
    if (SameClass(className, WC_LISTVIEWA)) {
        return SendMessageA(window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    }
    if (SameClass(className, WC_TABCONTROLA)) {
        return SendMessageA(window, TCM_GETCURSEL, 0, 0);
    }
    return nullptr;
}

constexpr int kItemTextSize = 256;

std::string ListCell(HWND list, int row, int column) {
    std::array<char, kItemTextSize> text{};
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return platform::Cp932ToUtf8(std::string(text.data(), strnlen(text.data(), text.size())));
}

// What a person reads in a list view's rows (one array of cell texts per row, in the columns' order) and
// on a tab control's tabs; they are no windows of their own.
json ItemsOf(HWND window, const std::string& className) {
    if (SameClass(className, WC_LISTVIEWA)) {
        auto header = reinterpret_cast<HWND>(SendMessageA(window, LVM_GETHEADER, 0, 0));
        auto columns = header != nullptr ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
        auto rows = static_cast<int>(SendMessageA(window, LVM_GETITEMCOUNT, 0, 0));
        json items = json::array();
        for (int row = 0; row < rows; ++row) {
            json cells = json::array();
            for (int column = 0; column < std::max(columns, 1); ++column) {
                cells.push_back(ListCell(window, row, column));
            }
            items.push_back(cells);
        }
        return items;
    }
    if (SameClass(className, WC_TABCONTROLA)) {
        auto tabs = static_cast<int>(SendMessageA(window, TCM_GETITEMCOUNT, 0, 0));
        json items = json::array();
        for (int tab = 0; tab < tabs; ++tab) {
            std::array<char, kItemTextSize> text{};
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = text.data();
            item.cchTextMax = static_cast<int>(text.size());
            SendMessageA(window, TCM_GETITEMA, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
            items.push_back(
                platform::Cp932ToUtf8(std::string(text.data(), strnlen(text.data(), text.size()))));
        }
        return items;
    }
    return nullptr;
}

json RectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    HWND parent = GetAncestor(window, GA_PARENT);
    if (parent != nullptr) {
        POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
        ScreenToClient(parent, &corners[0]);
        ScreenToClient(parent, &corners[1]);
        rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }
    return json::array({rect.left, rect.top, rect.right, rect.bottom});
}

// Depth first in template order; stops at the first window the test accepts.
HWND FindFirst(HWND form, const std::function<bool(HWND)>& accept) {
    for (HWND child = GetWindow(form, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (accept(child)) {
            return child;
        }
        if (HWND found = FindFirst(child, accept)) {
            return found;
        }
    }
    return nullptr;
}

HWND FindPreferringVisible(HWND form, const std::function<bool(HWND)>& matches) {
    HWND visible = FindFirst(form, [&](HWND window) { return matches(window) && IsWindowVisible(window); });
    return visible != nullptr ? visible : FindFirst(form, matches);
}

} // namespace

json WindowTree(HWND window) {
    std::string className = ClassOf(window);
    auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    json children = json::array();
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(WindowTree(child));
    }
    return json{{"id", GetDlgCtrlID(window)},
                {"class", className},
                {"text", TextOf(window)},
                {"check", CheckOf(window, className, style)},
                {"selection", SelectionOf(window, className)},
                {"items", ItemsOf(window, className)},
                {"enabled", (style & WS_DISABLED) == 0},
                {"visible", (style & WS_VISIBLE) != 0},
                {"rect", RectOf(window)},
                {"children", children}};
}

HWND FindControl(HWND form, int id) {
    return FindPreferringVisible(form, [id](HWND window) { return GetDlgCtrlID(window) == id; });
}

HWND FindControlOfClass(HWND form, const char* className) {
    return FindPreferringVisible(form,
                                 [className](HWND window) { return SameClass(ClassOf(window), className); });
}

} // namespace host
