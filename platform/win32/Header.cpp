/*
 * Implements the header control as an ordered list of items kept for each window. HeaderProcedure
 * gets the window's HeaderState through WithState and hands each HDM_ message to a helper that
 * reads or edits the list; other messages go to DefWindowProcA. An item is known by its position
 * alone, so an insertion or deletion shifts the indexes behind it.
 */
#include "platform/win32/Header.h"

#include "platform/win32/ControlSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::detail::StateOf;

struct Item {
    std::string text;
    int width = 0;
    int format = 0;
};

struct HeaderState {
    std::vector<Item> items;
};

// Must pass before an index is used on the vector; insertion clamps its index instead.
bool ValidItem(const HeaderState& state, INT_PTR index) {
    return index >= 0 && index < static_cast<INT_PTR>(state.items.size());
}

// HDM_INSERTITEMA: the item at index (clamped to the ends) with what its mask names; its index.
LRESULT InsertItem(HeaderState& state, INT_PTR index, const HDITEMA* item) {
    Item added;
    // A null item still adds an entry, with empty text, width 0 and format 0.
    if (item != nullptr) {
        added.text = (item->mask & HDI_TEXT) != 0 && item->pszText != nullptr ? item->pszText : "";
        added.width = (item->mask & HDI_WIDTH) != 0 ? item->cxy : 0;
        added.format = (item->mask & HDI_FORMAT) != 0 ? item->fmt : 0;
    }
    // With three items, 9 becomes 3 and appends, while -1 becomes 0 and inserts at the front. The
    // caller gets the clamped index back, not the one it asked for.
    index = std::clamp<INT_PTR>(index, 0, static_cast<INT_PTR>(state.items.size()));
    state.items.insert(state.items.begin() + index, added);
    return index;
}

// HDM_DELETEITEM.
LRESULT DeleteItem(HeaderState& state, INT_PTR index) {
    if (!ValidItem(state, index)) {
        return FALSE;
    }
    state.items.erase(state.items.begin() + index);
    return TRUE;
}

// HDM_GETITEMA: the text (when asked, cut to the buffer), width and format of the item.
LRESULT GetItem(const HeaderState& state, INT_PTR index, HDITEMA* item) {
    if (!ValidItem(state, index) || item == nullptr) {
        return FALSE;
    }
    const Item& kept = state.items[static_cast<std::size_t>(index)];
    // cchTextMax has to be positive before the cast to size_t, which would turn -1 into a huge
    // buffer size.
    if ((item->mask & HDI_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0) {
        platform::detail::CopyText(kept.text, item->pszText, static_cast<std::size_t>(item->cchTextMax));
    }
    // Width and format are written whatever the mask says; the mask decides only about the text.
    item->cxy = kept.width;
    item->fmt = kept.format;
    return TRUE;
}

// HDM_SETITEMA: the text and the width when the mask names them; the format stays.
LRESULT SetItem(HeaderState& state, INT_PTR index, const HDITEMA* item) {
    if (!ValidItem(state, index) || item == nullptr) {
        return FALSE;
    }
    Item& kept = state.items[static_cast<std::size_t>(index)];
    // A null pszText keeps the old text here, whereas on insertion it gives an empty one.
    if ((item->mask & HDI_TEXT) != 0 && item->pszText != nullptr) {
        kept.text = item->pszText;
    }
    if ((item->mask & HDI_WIDTH) != 0) {
        kept.width = item->cxy;
    }
    return TRUE;
}

} // namespace

namespace platform::detail {

LRESULT CALLBACK HeaderProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return WithState<HeaderState>(window, message, wParam, lParam, [&](HeaderState* state) -> LRESULT {
        // The signed type keeps a wParam of -1 negative, which ValidItem refuses and InsertItem
        // clamps to 0.
        auto index = static_cast<INT_PTR>(wParam);
        switch (message) {
        case WM_NCDESTROY:
            return 0; // the state goes after this
        case HDM_GETITEMCOUNT:
            return static_cast<LRESULT>(state->items.size());
        case HDM_INSERTITEMA:
            return InsertItem(*state, index, reinterpret_cast<const HDITEMA*>(lParam));
        case HDM_DELETEITEM:
            return DeleteItem(*state, index);
        case HDM_GETITEMA:
            return GetItem(*state, index, reinterpret_cast<HDITEMA*>(lParam));
        case HDM_SETITEMA:
            return SetItem(*state, index, reinterpret_cast<const HDITEMA*>(lParam));
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    });
}

} // namespace platform::detail
