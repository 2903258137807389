#include "platform/win32/ComboBox.h"

#include "platform/win32/ControlSupport.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Keyboard.h"

#include <algorithm>
#include <vector>

namespace {

using platform::detail::CopyText;
using platform::detail::StateOf;

constexpr int kFieldHeight = 20;
constexpr int kItemHeight = 16;

struct Item {
    std::string text;
    LONG_PTR data = 0;
};

struct ComboState {
    std::vector<Item> items;
    int selection = -1;
    bool dropped = false;
    int listHeight = 0;
};

// The signed cast makes an index of -1, passed as a huge unsigned WPARAM, fail the first test.
bool Valid(const ComboState& state, WPARAM index) {
    auto value = static_cast<INT_PTR>(index);
    return value >= 0 && value < static_cast<INT_PTR>(state.items.size());
}

// A negative index means "choose the place": the sorted position with CBS_SORT, else the end.
// Returns the index used, or CB_ERR with nothing changed when the index lies past the end.
int Insert(HWND window, ComboState& state, std::string text, INT_PTR index) {
    bool sorted = (GetWindowLongPtrA(window, GWL_STYLE) & CBS_SORT) != 0;
    auto count = static_cast<INT_PTR>(state.items.size());
    if (sorted && index < 0) {
        index = 0;
        // Passing over equal items puts a new one after them: "berry" added to "apple", "Berry",
        // "cherry" lands at 2. The scan relies on the items already being in order.
        while (index < count && platform::detail::CompareNoCase(
                                    state.items[static_cast<std::size_t>(index)].text, text) <= 0) {
            ++index;
        }
    } else if (index < 0) {
        index = count;
    } else if (index > count) {
        return static_cast<int>(CB_ERR);
    }
    state.items.insert(state.items.begin() + index, Item{std::move(text), 0});
    // Keeps the same item selected after it has moved up a place. A selection of -1 can't match,
    // as index is 0 or more by now.
    if (state.selection >= index) {
        ++state.selection;
    }
    return static_cast<int>(index);
}

// Searches from the item after start and wraps round, trying start itself last: with 3 items and
// start 1 the order is 2, 0, 1. An invalid start, such as -1, begins at 0. Letter case is ignored
// even when exact is set.
int Find(const ComboState& state, WPARAM start, const std::string& text, bool exact) {
    auto count = static_cast<int>(state.items.size());
    int first = Valid(state, start) ? static_cast<int>(start) + 1 : 0;
    // With an empty list the loop body never runs, so % count can't divide by zero.
    for (int step = 0; step < count; ++step) {
        int index = (first + step) % count;
        const std::string& item = state.items[static_cast<std::size_t>(index)].text;
        // An item shorter than text stays whole here and then differs by its length, so it is no
        // match.
        std::string compared = exact ? item : item.substr(0, text.size());
        if (platform::detail::CompareNoCase(compared, text) == 0) {
            return index;
        }
    }
    return static_cast<int>(CB_ERR);
}

void Drop(HWND window, ComboState& state) {
    if (!state.dropped) {
        // Set before notifying, so that a handler asking CB_GETDROPPEDSTATE already sees the list
        // open.
        state.dropped = true;
        platform::detail::NotifyCommand(window, CBN_DROPDOWN);
    }
}

void CloseUp(HWND window, ComboState& state, bool chosen) {
    if (state.dropped) {
        // Cleared first: if a handler moves the focus away, the nested WM_KILLFOCUS finds the list
        // closed and doesn't notify twice.
        state.dropped = false;
        platform::detail::NotifyCommand(window, chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
        platform::detail::NotifyCommand(window, CBN_CLOSEUP);
    }
}

// What a person's choice does; the program's CB_SETCURSEL raises nothing.
void Choose(HWND window, ComboState& state, int index) {
    bool changed = index != state.selection;
    // Stored before the notification because the handler will usually ask for the new selection.
    // Choosing the selected item again raises nothing.
    state.selection = index;
    if (changed) {
        platform::detail::NotifyCommand(window, CBN_SELCHANGE);
    }
}

// What the field shows: the selected item's text, or nothing.
std::string SelectedText(const ComboState& state) {
    return state.selection >= 0 ? state.items[static_cast<std::size_t>(state.selection)].text : std::string();
}

// WM_CREATE: the field keeps its own height; the rest of the height asked for is the list's.
LRESULT OnCreate(HWND window, ComboState& state, const CREATESTRUCTA* create) {
    state.listHeight = create != nullptr ? std::max(create->cy - kFieldHeight, kItemHeight) : 0;
    SetWindowPos(window, nullptr, 0, 0, create != nullptr ? create->cx : 0, kFieldHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

// CB_INSERTSTRING: at the index, or at the end for a negative one, sorted or not.
LRESULT InsertString(HWND window, ComboState& state, WPARAM at, std::string text) {
    auto index = static_cast<INT_PTR>(at);
    return Insert(window, state, std::move(text),
                  index < 0 ? static_cast<INT_PTR>(state.items.size()) : index);
}

// CB_DELETESTRING: the item goes, and the selection with it; the number of items left.
LRESULT DeleteString(ComboState& state, WPARAM at) {
    if (!Valid(state, at)) {
        return CB_ERR;
    }
    auto index = static_cast<int>(at);
    state.items.erase(state.items.begin() + index);
    if (state.selection == index) {
        state.selection = -1;
    } else if (state.selection > index) {
        --state.selection;
    }
    return static_cast<LRESULT>(state.items.size());
}

LRESULT ResetContent(ComboState& state) {
    state.items.clear();
    state.selection = -1;
    return CB_OKAY;
}

// CB_SETCURSEL: an index outside the list, -1 among them, leaves no item selected.
LRESULT SetSelection(ComboState& state, WPARAM index) {
    if (!Valid(state, index)) {
        state.selection = -1;
        return CB_ERR;
    }
    state.selection = static_cast<int>(index);
    return state.selection;
}

LRESULT SetItemData(ComboState& state, WPARAM index, LONG_PTR data) {
    if (!Valid(state, index)) {
        return CB_ERR;
    }
    state.items[index].data = data;
    return TRUE;
}

// CB_GETLBTEXT: the whole text of the item into the caller's buffer.
LRESULT GetItemText(const ComboState& state, WPARAM index, char* buffer) {
    if (!Valid(state, index)) {
        return CB_ERR;
    }
    const std::string& text = state.items[index].text;
    return CopyText(text, buffer, text.size() + 1);
}

// CB_SELECTSTRING: the next item that begins with the text is selected, as by the program.
LRESULT SelectString(ComboState& state, WPARAM start, const std::string& text) {
    int index = Find(state, start, text, false);
    if (index != CB_ERR) {
        state.selection = index;
    }
    return index;
}

LRESULT ShowDropDown(HWND window, ComboState& state, bool show) {
    if (show) {
        Drop(window, state);
    } else {
        CloseUp(window, state, false);
    }
    return TRUE;
}

// WM_LBUTTONDOWN: a press on the field takes the focus, then opens or closes the list.
LRESULT OnButtonDown(HWND window, POINT point) {
    if (point.y >= kFieldHeight) {
        return 0;
    }
    SetFocus(window);
    // Taking the focus may have destroyed the control.
    ComboState* state = StateOf<ComboState>(window);
    if (state == nullptr) {
        return 0;
    }
    if (state->dropped) {
        CloseUp(window, *state, false);
    } else {
        Drop(window, *state);
    }
    return 0;
}

// WM_LBUTTONUP: a release on an item of the open list chooses it and closes the list.
LRESULT OnButtonUp(HWND window, ComboState& state, POINT point) {
    if (!state.dropped || point.y < kFieldHeight) {
        return 0;
    }
    int index = (point.y - kFieldHeight) / kItemHeight;
    if (index < static_cast<int>(state.items.size())) {
        Choose(window, state, index);
        // The parent may have destroyed the control when it heard of the choice.
        if (ComboState* still = StateOf<ComboState>(window)) {
            CloseUp(window, *still, true);
        }
    }
    return 0;
}

// WM_KEYDOWN: the arrows, Home and End choose; Enter and Escape close the list, choosing or not.
LRESULT OnKeyDown(HWND window, ComboState& state, WPARAM key) {
    auto count = static_cast<int>(state.items.size());
    int target = state.selection;
    switch (key) {
    case VK_DOWN:
        target = std::min(state.selection + 1, count - 1);
        break;
    case VK_UP:
        target = state.selection < 0 ? 0 : std::max(state.selection - 1, 0);
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = count - 1;
        break;
    case VK_RETURN:
        CloseUp(window, state, true);
        return 0;
    case VK_ESCAPE:
        CloseUp(window, state, false);
        return 0;
    default:
        return 0;
    }
    if (count > 0 && target != state.selection) {
        Choose(window, state, target);
    }
    return 0;
}

// WM_CHAR: a typed character moves to the next item that begins with it.
LRESULT OnChar(HWND window, ComboState& state, char typed) {
    int index = Find(state, static_cast<WPARAM>(state.selection), std::string(1, typed), false);
    if (index != CB_ERR && index != state.selection) {
        Choose(window, state, index);
    }
    return 0;
}

LRESULT OnKillFocus(HWND window, ComboState& state) {
    CloseUp(window, state, false);
    platform::detail::NotifyCommand(window, CBN_KILLFOCUS);
    return 0;
}

// WM_ENABLE: a disabled control closes its list.
LRESULT OnEnable(HWND window, ComboState& state, bool enabled) {
    if (!enabled) {
        CloseUp(window, state, false);
    }
    return 0;
}

// WM_GETDLGCODE: an open list takes Enter and Escape itself.
LRESULT DialogCode(const ComboState& state, const MSG* pending) {
    bool listKey = pending != nullptr && pending->message == WM_KEYDOWN &&
                   (pending->wParam == VK_RETURN || pending->wParam == VK_ESCAPE);
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (state.dropped && listKey ? DLGC_WANTMESSAGE : 0);
}

} // namespace

namespace platform::detail {

LRESULT CALLBACK ComboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return WithState<ComboState>(window, message, wParam, lParam, [&](ComboState* state) -> LRESULT {
        switch (message) {
        case WM_CREATE:
            return OnCreate(window, *state, reinterpret_cast<const CREATESTRUCTA*>(lParam));
        case WM_NCDESTROY:
            return 0; // the state goes after this
        case CB_ADDSTRING:
            return Insert(window, *state, TextOf(lParam), -1);
        case CB_INSERTSTRING:
            return InsertString(window, *state, wParam, TextOf(lParam));
        case CB_DELETESTRING:
            return DeleteString(*state, wParam);
        case CB_RESETCONTENT:
            return ResetContent(*state);
        case CB_GETCOUNT:
            return static_cast<LRESULT>(state->items.size());
        case CB_SETCURSEL:
            return SetSelection(*state, wParam);
        case CB_GETCURSEL:
            return state->selection;
        case CB_SETITEMDATA:
            return SetItemData(*state, wParam, lParam);
        case CB_GETITEMDATA:
            return Valid(*state, wParam) ? state->items[wParam].data : CB_ERR;
        case CB_GETLBTEXT:
            return GetItemText(*state, wParam, reinterpret_cast<char*>(lParam));
        case CB_GETLBTEXTLEN:
            return Valid(*state, wParam) ? static_cast<LRESULT>(state->items[wParam].text.size()) : CB_ERR;
        case CB_FINDSTRING:
            return Find(*state, wParam, TextOf(lParam), false);
        case CB_FINDSTRINGEXACT:
            return Find(*state, wParam, TextOf(lParam), true);
        case CB_SELECTSTRING:
            return SelectString(*state, wParam, TextOf(lParam));
        case CB_SHOWDROPDOWN:
            return ShowDropDown(window, *state, wParam != 0);
        case CB_GETDROPPEDSTATE:
            return state->dropped ? TRUE : FALSE;
        case CB_GETITEMHEIGHT:
            return static_cast<INT_PTR>(wParam) < 0 ? kFieldHeight : kItemHeight;
        case CB_SETITEMHEIGHT:
            return 0;
        case WM_GETTEXT:
            return CopyText(SelectedText(*state), reinterpret_cast<char*>(lParam), wParam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(SelectedText(*state).size());
        case WM_SETTEXT:
            return CB_ERR; // a drop-down list shows only its items
        case WM_LBUTTONDOWN:
            return OnButtonDown(window, PointOf(lParam));
        case WM_LBUTTONUP:
            return OnButtonUp(window, *state, PointOf(lParam));
        case WM_KEYDOWN:
            return OnKeyDown(window, *state, wParam);
        case WM_CHAR:
            return OnChar(window, *state, static_cast<char>(wParam));
        case WM_SETFOCUS:
            NotifyCommand(window, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            return OnKillFocus(window, *state);
        case WM_ENABLE:
            return OnEnable(window, *state, wParam != FALSE);
        case WM_GETDLGCODE:
            return DialogCode(*state, reinterpret_cast<const MSG*>(lParam));
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    });
}

} // namespace platform::detail
