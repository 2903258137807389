/*
 * Models a drop-down list: items, a selected index and an open flag, kept per window. Messages
 * from the program edit the items and the selection silently, while mouse and keyboard input goes
 * through Choose, Drop and CloseUp, which notify the parent. A notification may destroy the
 * window, so these helpers leave the state alone after sending one, and a caller with more to do
 * fetches it again. The selection is either -1 or a valid index; each change to the items must
 * preserve that, since the text messages index by it without a check.
 */
#include "platform/win32/ComboBox.h"

#include "platform/win32/ControlSupport.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Keyboard.h"

#include <algorithm>
#include <vector>

namespace {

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

} // namespace

namespace platform::detail {

LRESULT CALLBACK ComboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return WithState<ComboState>(window, message, wParam, lParam, [&](ComboState* state) -> LRESULT {
        switch (message) {
        case WM_CREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            // The height given at creation covers field and list together. With cy 120, listHeight
            // becomes 100 and the window shrinks to 20, so clicks on the list carry a y beyond the
            // window's own height.
            state->listHeight = create != nullptr ? std::max(create->cy - kFieldHeight, kItemHeight) : 0;
            SetWindowPos(window, nullptr, 0, 0, create != nullptr ? create->cx : 0, kFieldHeight,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_NCDESTROY:
            return 0; // the state goes after this
        case CB_ADDSTRING:
            return Insert(window, *state, TextOf(lParam), -1);
        case CB_INSERTSTRING: {
            auto index = static_cast<INT_PTR>(wParam);
            // A negative index is turned into the end here, before Insert could take it as a
            // request to sort. CB_INSERTSTRING therefore ignores CBS_SORT.
            return Insert(window, *state, TextOf(lParam),
                          index < 0 ? static_cast<INT_PTR>(state->items.size()) : index);
        }
        case CB_DELETESTRING: {
            if (!Valid(*state, wParam)) {
                return CB_ERR;
            }
            auto index = static_cast<int>(wParam);
            state->items.erase(state->items.begin() + index);
            // Deleting the selected item leaves none selected; deleting an earlier one moves the
            // index down. With item 3 selected, deleting 1 gives 2.
            if (state->selection == index) {
                state->selection = -1;
            } else if (state->selection > index) {
                --state->selection;
            }
            return static_cast<LRESULT>(state->items.size());
        }
        case CB_RESETCONTENT:
            state->items.clear();
            state->selection = -1;
            return CB_OKAY;
        case CB_GETCOUNT:
            return static_cast<LRESULT>(state->items.size());
        case CB_SETCURSEL:
            // An index outside the list, -1 among them, leaves no item selected.
            if (!Valid(*state, wParam)) {
                state->selection = -1;
                return CB_ERR;
            }
            state->selection = static_cast<int>(wParam);
            return state->selection;
        case CB_GETCURSEL:
            return state->selection;
        case CB_SETITEMDATA:
            if (!Valid(*state, wParam)) {
                return CB_ERR;
            }
            state->items[wParam].data = lParam;
            return TRUE;
        case CB_GETITEMDATA:
            return Valid(*state, wParam) ? state->items[wParam].data : CB_ERR;
        case CB_GETLBTEXT:
            // The limit comes from the item and not from the caller, whose buffer must hold
            // CB_GETLBTEXTLEN + 1 characters.
            return Valid(*state, wParam)
                       ? CopyText(state->items[wParam].text, reinterpret_cast<char*>(lParam),
                                  state->items[wParam].text.size() + 1)
                       : CB_ERR;
        case CB_GETLBTEXTLEN:
            return Valid(*state, wParam) ? static_cast<LRESULT>(state->items[wParam].text.size()) : CB_ERR;
        case CB_FINDSTRING:
            return Find(*state, wParam, TextOf(lParam), false);
        case CB_FINDSTRINGEXACT:
            return Find(*state, wParam, TextOf(lParam), true);
        case CB_SELECTSTRING: {
            // Matches by prefix. Without a match the old selection stays.
            int index = Find(*state, wParam, TextOf(lParam), false);
            if (index != CB_ERR) {
                state->selection = index;
            }
            return index;
        }
        case CB_SHOWDROPDOWN:
            if (wParam != 0) {
                Drop(window, *state);
            } else {
                CloseUp(window, *state, false);
            }
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return state->dropped ? TRUE : FALSE;
        case CB_GETITEMHEIGHT:
            // An index of -1 asks for the height of the field, others for that of a list item.
            return static_cast<INT_PTR>(wParam) < 0 ? kFieldHeight : kItemHeight;
        case CB_SETITEMHEIGHT:
            return 0;
        case WM_GETTEXT:
            return CopyText(state->selection >= 0
                                ? state->items[static_cast<std::size_t>(state->selection)].text
                                : std::string(),
                            reinterpret_cast<char*>(lParam), wParam);
        case WM_GETTEXTLENGTH:
            return state->selection >= 0
                       ? static_cast<LRESULT>(
                             state->items[static_cast<std::size_t>(state->selection)].text.size())
                       : 0;
        case WM_SETTEXT:
            return CB_ERR; // a drop-down list shows only its items
        case WM_LBUTTONDOWN: {
            POINT point = PointOf(lParam);
            if (point.y < kFieldHeight) {
                SetFocus(window);
                // The focus change can run handlers that destroy this window, so the state is
                // fetched anew.
                if ((state = StateOf<ComboState>(window)) == nullptr) {
                    return 0;
                }
                if (state->dropped) {
                    CloseUp(window, *state, false);
                } else {
                    Drop(window, *state);
                }
            }
            return 0;
        }
        case WM_LBUTTONUP: {
            POINT point = PointOf(lParam);
            if (state->dropped && point.y >= kFieldHeight) {
                // Rows start right below the field: y 55 gives (55 - 20) / 16 = 2. A release below
                // the last item leaves the list open.
                int index = (point.y - kFieldHeight) / kItemHeight;
                if (index < static_cast<int>(state->items.size())) {
                    Choose(window, *state, index);
                    // CBN_SELCHANGE has gone out before this, and its handler may have destroyed
                    // the window.
                    if ((state = StateOf<ComboState>(window)) != nullptr) {
                        CloseUp(window, *state, true);
                    }
                }
            }
            return 0;
        }
        case WM_KEYDOWN: {
            auto count = static_cast<int>(state->items.size());
            int target = state->selection;
            switch (wParam) {
            case VK_DOWN:
                // From no selection this goes to item 0, and at the last item it stays. In an
                // empty list it gives -1.
                target = std::min(state->selection + 1, count - 1);
                break;
            case VK_UP:
                target = state->selection < 0 ? 0 : std::max(state->selection - 1, 0);
                break;
            case VK_HOME:
                target = 0;
                break;
            case VK_END:
                target = count - 1;
                break;
            case VK_RETURN:
                CloseUp(window, *state, true);
                return 0;
            case VK_ESCAPE:
                CloseUp(window, *state, false);
                return 0;
            default:
                return 0;
            }
            // The count test matters for VK_HOME and VK_UP, which give target 0 even in an empty
            // list.
            if (count > 0 && target != state->selection) {
                Choose(window, *state, target);
            }
            return 0;
        }
        case WM_CHAR: {
            // A typed character moves to the next item that begins with it.
            int index = Find(*state, static_cast<WPARAM>(state->selection),
                             std::string(1, static_cast<char>(wParam)), false);
            if (index != CB_ERR && index != state->selection) {
                Choose(window, *state, index);
            }
            return 0;
        }
        case WM_SETFOCUS:
            NotifyCommand(window, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            // Closing comes first, so the parent gets CBN_SELENDCANCEL and CBN_CLOSEUP before
            // CBN_KILLFOCUS.
            CloseUp(window, *state, false);
            NotifyCommand(window, CBN_KILLFOCUS);
            return 0;
        case WM_ENABLE:
            if (wParam == FALSE) {
                CloseUp(window, *state, false);
            }
            return 0;
        case WM_GETDLGCODE: {
            // An open list takes Enter and Escape itself.
            const auto* pending = reinterpret_cast<const MSG*>(lParam);
            // IsDialogMessageA passes the pending message in lParam. Unless it is claimed here,
            // Enter would press the default button and Escape would send IDCANCEL while the list
            // stays open. Other senders pass 0, hence the null test.
            bool listKey = pending != nullptr && pending->message == WM_KEYDOWN &&
                           (pending->wParam == VK_RETURN || pending->wParam == VK_ESCAPE);
            return DLGC_WANTARROWS | DLGC_WANTCHARS | (state->dropped && listKey ? DLGC_WANTMESSAGE : 0);
        }
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    });
}

} // namespace platform::detail
