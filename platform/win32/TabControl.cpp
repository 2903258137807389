#include "platform/win32/TabControl.h"

#include "platform/win32/ControlSupport.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Keyboard.h"

#include <algorithm>
#include <vector>

namespace {

using platform::detail::StateOf;

constexpr int kTabHeight = 20;

struct Tab {
    std::string text;
    LPARAM param = 0;
};

struct TabState {
    std::vector<Tab> tabs;
    // Index into tabs, or -1 when none is selected; inserting and deleting adjust it so that it
    // stays on the same tab.
    int selection = -1;
};

bool Valid(const TabState& state, WPARAM index) {
    // The signed cast turns a WPARAM made from -1 into a negative value, which is then rejected.
    auto value = static_cast<INT_PTR>(index);
    return value >= 0 && value < static_cast<INT_PTR>(state.tabs.size());
}

int TabWidth(const Tab& tab) {
    // Counts bytes, so a double-byte character takes the width of two: 4 bytes give 36, raised to
    // 40, and 10 bytes give 72.
    return std::max(40, 12 + 6 * static_cast<int>(tab.text.size()));
}

// The index must be valid. With texts of 4 and 10 bytes, the second tab spans 40 to 112.
RECT TabRect(const TabState& state, std::size_t index) {
    int left = 0;
    for (std::size_t i = 0; i < index; ++i) {
        left += TabWidth(state.tabs[i]);
    }
    return RECT{left, 0, left + TabWidth(state.tabs[index]), kTabHeight};
}

int TabAt(const TabState& state, POINT point) {
    for (std::size_t i = 0; i < state.tabs.size(); ++i) {
        RECT rect = TabRect(state, i);
        // Right and bottom edges are exclusive, so a point on the border of two tabs belongs to
        // the right one only.
        if (point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void PersonSelects(HWND window, int index) {
    TabState* state = StateOf<TabState>(window);
    // A miss (-1) or the tab already selected ends here, before the parent hears anything.
    if (state == nullptr || index < 0 || index == state->selection) {
        return;
    }
    NMHDR header{};
    if (platform::detail::NotifyParent(window, header, TCN_SELCHANGING) != 0) {
        return; // the parent keeps the current tab
    }
    // The parent's handler may have removed tabs or the window's state, so both are checked afresh
    // before the index is stored.
    if ((state = StateOf<TabState>(window)) == nullptr || !Valid(*state, static_cast<WPARAM>(index))) {
        return;
    }
    state->selection = index;
    platform::detail::NotifyParent(window, header, TCN_SELCHANGE);
}

// Copies out only the parts the mask asks for, with the text limited to the caller's buffer size.
void Fill(const Tab& tab, TCITEMA& item) {
    if ((item.mask & TCIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0) {
        platform::detail::CopyText(tab.text, item.pszText, static_cast<std::size_t>(item.cchTextMax));
    }
    if ((item.mask & TCIF_PARAM) != 0) {
        item.lParam = tab.param;
    }
}

// Parts not named in the mask keep their value, so TCM_SETITEMA can change the text and leave the
// parameter alone.
void Store(const TCITEMA& item, Tab& tab) {
    if ((item.mask & TCIF_TEXT) != 0 && item.pszText != nullptr) {
        tab.text = item.pszText;
    }
    if ((item.mask & TCIF_PARAM) != 0) {
        tab.param = item.lParam;
    }
}

// TCM_INSERTITEMA: the tab at the index, held to the list; the first tab becomes the selected one, later
// ones leave the selection on the same tab.
LRESULT InsertTab(TabState& state, WPARAM at, const TCITEMA* item) {
    if (item == nullptr) {
        return -1;
    }
    auto index = std::clamp<INT_PTR>(static_cast<INT_PTR>(at), 0, static_cast<INT_PTR>(state.tabs.size()));
    Tab tab;
    Store(*item, tab);
    state.tabs.insert(state.tabs.begin() + index, tab);
    if (state.selection < 0) {
        state.selection = 0;
    } else if (state.selection >= index) {
        ++state.selection;
    }
    return index;
}

// TCM_DELETEITEM: the tab goes, and the selection with it.
LRESULT DeleteTab(TabState& state, WPARAM at) {
    if (!Valid(state, at)) {
        return FALSE;
    }
    auto index = static_cast<int>(at);
    state.tabs.erase(state.tabs.begin() + index);
    if (state.selection == index) {
        state.selection = -1;
    } else if (state.selection > index) {
        --state.selection;
    }
    return TRUE;
}

LRESULT DeleteAllTabs(TabState& state) {
    state.tabs.clear();
    state.selection = -1;
    return TRUE;
}

LRESULT GetTab(const TabState& state, WPARAM index, TCITEMA* item) {
    if (!Valid(state, index) || item == nullptr) {
        return FALSE;
    }
    Fill(state.tabs[index], *item);
    return TRUE;
}

LRESULT SetTab(TabState& state, WPARAM index, const TCITEMA* item) {
    if (!Valid(state, index) || item == nullptr) {
        return FALSE;
    }
    Store(*item, state.tabs[index]);
    return TRUE;
}

// TCM_SETCURSEL: the program's choice, which raises nothing; the selection before.
LRESULT SetSelection(TabState& state, WPARAM index) {
    if (!Valid(state, index)) {
        return -1;
    }
    int previous = state.selection;
    state.selection = static_cast<int>(index);
    return previous;
}

LRESULT GetTabRect(const TabState& state, WPARAM index, RECT* rect) {
    if (!Valid(state, index) || rect == nullptr) {
        return FALSE;
    }
    *rect = TabRect(state, index);
    return TRUE;
}

// TCM_ADJUSTRECT: the display area lies below the tabs, inside a thin border; larger grows the display
// area into the window's.
LRESULT AdjustRect(bool larger, RECT* rect) {
    if (rect != nullptr) {
        int sign = larger ? -1 : 1;
        rect->left += sign * 4;
        rect->top += sign * (kTabHeight + 4);
        rect->right -= sign * 4;
        rect->bottom -= sign * 4;
    }
    return 0;
}

// WM_LBUTTONDOWN: the control takes the focus unless TCS_FOCUSNEVER, then the tab pressed is chosen.
LRESULT OnButtonDown(HWND window, const TabState& state, POINT point) {
    int index = TabAt(state, point);
    if ((GetWindowLongPtrA(window, GWL_STYLE) & TCS_FOCUSNEVER) == 0) {
        SetFocus(window);
    }
    PersonSelects(window, index);
    return 0;
}

// WM_KEYDOWN: the left and right arrows choose the tab beside the selected one.
LRESULT OnKeyDown(HWND window, const TabState& state, WPARAM key) {
    int target = state.selection;
    if (key == VK_RIGHT) {
        target = std::min(state.selection + 1, static_cast<int>(state.tabs.size()) - 1);
    } else if (key == VK_LEFT) {
        target = std::max(state.selection - 1, 0);
    }
    PersonSelects(window, target);
    return 0;
}

} // namespace

namespace platform::detail {

LRESULT CALLBACK TabControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return WithState<TabState>(window, message, wParam, lParam, [&](TabState* state) -> LRESULT {
        auto* item = reinterpret_cast<TCITEMA*>(lParam);
        switch (message) {
        case WM_NCDESTROY:
            return 0; // the state goes after this
        case TCM_GETITEMCOUNT:
            return static_cast<LRESULT>(state->tabs.size());
        case TCM_INSERTITEMA:
            return InsertTab(*state, wParam, item);
        case TCM_DELETEITEM:
            return DeleteTab(*state, wParam);
        case TCM_DELETEALLITEMS:
            return DeleteAllTabs(*state);
        case TCM_GETITEMA:
            return GetTab(*state, wParam, item);
        case TCM_SETITEMA:
            return SetTab(*state, wParam, item);
        case TCM_GETCURSEL:
            return state->selection;
        case TCM_SETCURSEL:
            return SetSelection(*state, wParam);
        case TCM_GETITEMRECT:
            return GetTabRect(*state, wParam, reinterpret_cast<RECT*>(lParam));
        case TCM_HITTEST: {
            const auto* hit = reinterpret_cast<const TCHITTESTINFO*>(lParam);
            return hit != nullptr ? TabAt(*state, hit->pt) : -1;
        }
        case TCM_ADJUSTRECT:
            return AdjustRect(wParam != 0, reinterpret_cast<RECT*>(lParam));
        case WM_LBUTTONDOWN:
            return OnButtonDown(window, *state, PointOf(lParam));
        case WM_KEYDOWN:
            return OnKeyDown(window, *state, wParam);
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    });
}

} // namespace platform::detail
