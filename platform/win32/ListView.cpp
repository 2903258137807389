#include "platform/win32/ListView.h"

#include "platform/win32/ControlSupport.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Keyboard.h"

#include <algorithm>
#include <vector>

namespace {

using platform::detail::StateOf;

constexpr int kHeaderHeight = 20;
constexpr int kRowHeight = 17;

struct Column {
    std::string text;
    int width = 0;
    int format = LVCFMT_LEFT;
};

struct Row {
    std::vector<std::string> texts; // by sub-item
    UINT state = 0;
    LPARAM param = 0;
};

struct ListState {
    std::vector<Column> columns;
    std::vector<Row> rows;
    DWORD extended = 0;
    HWND header = nullptr;
};

struct HeaderState {
    std::vector<Column> items;
};

DWORD StyleOf(HWND window) {
    return static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
}

int HeaderHeight(HWND window) {
    DWORD style = StyleOf(window);
    return (style & LVS_REPORT) != 0 && (style & LVS_NOCOLUMNHEADER) == 0 ? kHeaderHeight : 0;
}

bool ValidRow(const ListState& state, WPARAM index) {
    auto value = static_cast<INT_PTR>(index);
    return value >= 0 && value < static_cast<INT_PTR>(state.rows.size());
}

std::string& RowText(Row& row, int subItem) {
    auto index = static_cast<std::size_t>(std::max(subItem, 0));
    if (row.texts.size() <= index) {
        row.texts.resize(index + 1);
    }
    return row.texts[index];
}

std::string ItemText(const LVITEMA* item) {
    // LPSTR_TEXTCALLBACK ((LPSTR)-1) asks the parent for the text later; it is shown as empty here.
    if (item == nullptr || (item->mask & LVIF_TEXT) == 0 || item->pszText == nullptr ||
        item->pszText == reinterpret_cast<LPSTR>(-1)) {
        return {};
    }
    return item->pszText;
}

// Changes the state bits of one row and tells the parent; the parent may change the list meanwhile.
void ChangeState(HWND window, int index, UINT newBits, UINT mask) {
    ListState* state = StateOf<ListState>(window);
    if (state == nullptr || !ValidRow(*state, static_cast<WPARAM>(index))) {
        return;
    }
    Row& row = state->rows[static_cast<std::size_t>(index)];
    UINT old = row.state;
    UINT updated = (old & ~mask) | (newBits & mask);
    if (updated == old) {
        return;
    }
    row.state = updated;
    NMLISTVIEW change{};
    change.iItem = index;
    change.uNewState = updated;
    change.uOldState = old;
    change.uChanged = LVIF_STATE;
    change.lParam = row.param;
    platform::detail::NotifyParent(window, change.hdr, LVN_ITEMCHANGED);
}

// Selecting one row under LVS_SINGLESEL, or focusing one, takes the bit from every other row.
void SetState(HWND window, int index, UINT newBits, UINT mask) {
    UINT exclusive = 0;
    if ((mask & newBits & LVIS_SELECTED) != 0 && (StyleOf(window) & LVS_SINGLESEL) != 0) {
        exclusive |= LVIS_SELECTED;
    }
    if ((mask & newBits & LVIS_FOCUSED) != 0) {
        exclusive |= LVIS_FOCUSED;
    }
    for (int other = 0; exclusive != 0; ++other) {
        ListState* state = StateOf<ListState>(window);
        if (state == nullptr || other >= static_cast<int>(state->rows.size())) {
            break;
        }
        if (other != index) {
            ChangeState(window, other, 0, exclusive);
        }
    }
    ChangeState(window, index, newBits, mask);
}

// A person's click on a row, or on the empty space below the rows (-1): only that row stays selected.
void ClickRow(HWND window, int index) {
    for (int other = 0;; ++other) {
        ListState* state = StateOf<ListState>(window);
        if (state == nullptr || other >= static_cast<int>(state->rows.size())) {
            break;
        }
        if (other != index) {
            ChangeState(window, other, 0, LVIS_SELECTED | (index >= 0 ? LVIS_FOCUSED : 0));
        }
    }
    if (index >= 0) {
        ChangeState(window, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
}

int RowAt(HWND window, const ListState& state, POINT point) {
    int top = HeaderHeight(window);
    if (point.y < top) {
        return -1;
    }
    int row = (point.y - top) / kRowHeight;
    return row < static_cast<int>(state.rows.size()) ? row : -1;
}

int ColumnAt(const ListState& state, POINT point) {
    int left = 0;
    for (std::size_t i = 0; i < state.columns.size(); ++i) {
        left += state.columns[i].width;
        if (point.x < left) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void NotifyActivate(HWND window, UINT code, int row, int column, POINT point) {
    NMITEMACTIVATE activate{};
    activate.iItem = row;
    activate.iSubItem = column;
    activate.ptAction = point;
    platform::detail::NotifyParent(window, activate.hdr, code);
}

int InsertRow(HWND window, ListState& state, const LVITEMA* item) {
    if (item == nullptr || item->iSubItem != 0) {
        return -1;
    }
    std::string text = ItemText(item);
    auto count = static_cast<int>(state.rows.size());
    int index = std::clamp(item->iItem, 0, count);
    DWORD style = StyleOf(window);
    if ((style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) != 0) {
        // A sorted list places the row by its text, after the rows that compare equal.
        bool ascending = (style & LVS_SORTASCENDING) != 0;
        index = 0;
        while (index < count) {
            int order = platform::detail::CompareNoCase(
                RowText(state.rows[static_cast<std::size_t>(index)], 0), text);
            if (ascending ? order > 0 : order < 0) {
                break;
            }
            ++index;
        }
    }
    Row row;
    row.texts.push_back(text);
    if ((item->mask & LVIF_PARAM) != 0) {
        row.param = item->lParam;
    }
    if ((item->mask & LVIF_STATE) != 0) {
        row.state = item->state & item->stateMask;
    }
    state.rows.insert(state.rows.begin() + index, std::move(row));
    return index;
}

LRESULT GetItem(ListState& state, LVITEMA* item) {
    if (item == nullptr || !ValidRow(state, static_cast<WPARAM>(item->iItem))) {
        return FALSE;
    }
    Row& row = state.rows[static_cast<std::size_t>(item->iItem)];
    if ((item->mask & LVIF_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0) {
        platform::detail::CopyText(RowText(row, item->iSubItem), item->pszText,
                                   static_cast<std::size_t>(item->cchTextMax));
    }
    if ((item->mask & LVIF_STATE) != 0) {
        item->state = row.state & item->stateMask;
    }
    if ((item->mask & LVIF_PARAM) != 0) {
        item->lParam = row.param;
    }
    return TRUE;
}

void SyncHeader(HWND header, UINT message, WPARAM index, const Column* column) {
    HDITEMA item{};
    std::string text = column != nullptr ? column->text : std::string();
    if (column != nullptr) {
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.pszText = text.data();
        item.cxy = column->width;
        item.fmt = column->format;
    }
    SendMessageA(header, message, index, reinterpret_cast<LPARAM>(&item));
}

LRESULT ColumnMessage(ListState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    auto index = static_cast<INT_PTR>(wParam);
    bool valid = index >= 0 && index < static_cast<INT_PTR>(state.columns.size());
    auto* column = reinterpret_cast<LVCOLUMNA*>(lParam);
    switch (message) {
    case LVM_INSERTCOLUMNA: {
        if (column == nullptr) {
            return -1;
        }
        Column added;
        if ((column->mask & LVCF_TEXT) != 0 && column->pszText != nullptr) {
            added.text = column->pszText;
        }
        if ((column->mask & LVCF_WIDTH) != 0) {
            added.width = column->cx;
        }
        if ((column->mask & LVCF_FMT) != 0) {
            added.format = column->fmt;
        }
        index = std::clamp<INT_PTR>(index, 0, static_cast<INT_PTR>(state.columns.size()));
        state.columns.insert(state.columns.begin() + index, added);
        SyncHeader(state.header, HDM_INSERTITEMA, static_cast<WPARAM>(index), &added);
        return index;
    }
    case LVM_DELETECOLUMN:
        if (!valid) {
            return FALSE;
        }
        state.columns.erase(state.columns.begin() + index);
        for (Row& row : state.rows) {
            if (static_cast<INT_PTR>(row.texts.size()) > index) {
                row.texts.erase(row.texts.begin() + index);
            }
        }
        SyncHeader(state.header, HDM_DELETEITEM, wParam, nullptr);
        return TRUE;
    case LVM_GETCOLUMNA:
        if (!valid || column == nullptr) {
            return FALSE;
        }
        if ((column->mask & LVCF_TEXT) != 0 && column->pszText != nullptr && column->cchTextMax > 0) {
            platform::detail::CopyText(state.columns[wParam].text, column->pszText,
                                       static_cast<std::size_t>(column->cchTextMax));
        }
        column->cx = state.columns[wParam].width;
        column->fmt = state.columns[wParam].format;
        column->iSubItem = static_cast<int>(index);
        return TRUE;
    case LVM_SETCOLUMNA:
        if (!valid || column == nullptr) {
            return FALSE;
        }
        if ((column->mask & LVCF_TEXT) != 0 && column->pszText != nullptr) {
            state.columns[wParam].text = column->pszText;
        }
        if ((column->mask & LVCF_WIDTH) != 0) {
            state.columns[wParam].width = column->cx;
        }
        if ((column->mask & LVCF_FMT) != 0) {
            state.columns[wParam].format = column->fmt;
        }
        SyncHeader(state.header, HDM_SETITEMA, wParam, &state.columns[wParam]);
        return TRUE;
    case LVM_GETCOLUMNWIDTH:
        return valid ? state.columns[wParam].width : 0;
    case LVM_SETCOLUMNWIDTH:
        if (!valid) {
            return FALSE;
        }
        state.columns[wParam].width = static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)));
        SyncHeader(state.header, HDM_SETITEMA, wParam, &state.columns[wParam]);
        return TRUE;
    default:
        return 0;
    }
}

} // namespace

namespace platform::detail {

LRESULT CALLBACK ListViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        CreateState<ListState>(window);
        return TRUE;
    }
    ListState* state = StateOf<ListState>(window);
    if (state == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_CREATE: {
        RECT client{};
        GetClientRect(window, &client);
        HWND header =
            CreateWindowExA(0, WC_HEADERA, "", WS_CHILD | (HeaderHeight(window) > 0 ? WS_VISIBLE : 0), 0, 0,
                            client.right, kHeaderHeight, window, nullptr,
                            reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)), nullptr);
        if ((state = StateOf<ListState>(window)) != nullptr) {
            state->header = header;
        }
        return 0;
    }
    case WM_NCDESTROY:
        DeleteState<ListState>(window);
        return 0;
    case LVM_GETITEMCOUNT:
        return static_cast<LRESULT>(state->rows.size());
    case LVM_INSERTITEMA:
        return InsertRow(window, *state, reinterpret_cast<const LVITEMA*>(lParam));
    case LVM_DELETEITEM:
        if (!ValidRow(*state, wParam)) {
            return FALSE;
        }
        state->rows.erase(state->rows.begin() + static_cast<INT_PTR>(wParam));
        return TRUE;
    case LVM_DELETEALLITEMS:
        state->rows.clear();
        return TRUE;
    case LVM_GETITEMA:
        return GetItem(*state, reinterpret_cast<LVITEMA*>(lParam));
    case LVM_SETITEMA: {
        auto* item = reinterpret_cast<LVITEMA*>(lParam);
        if (item == nullptr || !ValidRow(*state, static_cast<WPARAM>(item->iItem))) {
            return FALSE;
        }
        Row& row = state->rows[static_cast<std::size_t>(item->iItem)];
        if ((item->mask & LVIF_TEXT) != 0) {
            RowText(row, item->iSubItem) = ItemText(item);
        }
        if (item->iSubItem == 0 && (item->mask & LVIF_PARAM) != 0) {
            row.param = item->lParam;
        }
        if (item->iSubItem == 0 && (item->mask & LVIF_STATE) != 0) {
            SetState(window, item->iItem, item->state, item->stateMask);
        }
        return TRUE;
    }
    case LVM_GETITEMTEXTA: {
        auto* item = reinterpret_cast<LVITEMA*>(lParam);
        if (item == nullptr || item->pszText == nullptr || item->cchTextMax <= 0) {
            return 0;
        }
        if (!ValidRow(*state, wParam)) {
            item->pszText[0] = '\0';
            return 0;
        }
        return CopyText(RowText(state->rows[wParam], item->iSubItem), item->pszText,
                        static_cast<std::size_t>(item->cchTextMax));
    }
    case LVM_SETITEMTEXTA: {
        auto* item = reinterpret_cast<LVITEMA*>(lParam);
        if (item == nullptr || !ValidRow(*state, wParam)) {
            return FALSE;
        }
        RowText(state->rows[wParam], item->iSubItem) =
            item->pszText != nullptr && item->pszText != reinterpret_cast<LPSTR>(-1) ? item->pszText : "";
        return TRUE;
    }
    case LVM_GETNEXTITEM: {
        UINT flags = LOWORD(static_cast<DWORD_PTR>(lParam)) & (LVNI_SELECTED | LVNI_FOCUSED);
        auto start = static_cast<int>(static_cast<INT_PTR>(wParam));
        for (int i = std::max(start + 1, 0); i < static_cast<int>(state->rows.size()); ++i) {
            if ((state->rows[static_cast<std::size_t>(i)].state & flags) == flags) {
                return i;
            }
        }
        return -1;
    }
    case LVM_SETITEMSTATE: {
        const auto* item = reinterpret_cast<const LVITEMA*>(lParam);
        if (item == nullptr) {
            return FALSE;
        }
        auto index = static_cast<INT_PTR>(wParam);
        if (index == -1) {
            for (int i = 0;
                 (state = StateOf<ListState>(window)) != nullptr && i < static_cast<int>(state->rows.size());
                 ++i) {
                ChangeState(window, i, item->state, item->stateMask);
            }
            return TRUE;
        }
        if (!ValidRow(*state, wParam)) {
            return FALSE;
        }
        SetState(window, static_cast<int>(index), item->state, item->stateMask);
        return TRUE;
    }
    case LVM_GETITEMSTATE:
        return ValidRow(*state, wParam) ? static_cast<LRESULT>(state->rows[wParam].state & lParam) : 0;
    case LVM_GETSELECTEDCOUNT:
        return std::count_if(state->rows.begin(), state->rows.end(),
                             [](const Row& row) { return (row.state & LVIS_SELECTED) != 0; });
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (rect == nullptr || !ValidRow(*state, wParam)) {
            return FALSE;
        }
        RECT client{};
        GetClientRect(window, &client);
        LONG top = HeaderHeight(window) + static_cast<LONG>(wParam) * kRowHeight;
        *rect = RECT{0, top, client.right, top + kRowHeight};
        return TRUE;
    }
    case LVM_ENSUREVISIBLE:
        return TRUE;
    case LVM_INSERTCOLUMNA:
    case LVM_DELETECOLUMN:
    case LVM_GETCOLUMNA:
    case LVM_SETCOLUMNA:
    case LVM_GETCOLUMNWIDTH:
    case LVM_SETCOLUMNWIDTH:
        return ColumnMessage(*state, message, wParam, lParam);
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(state->header);
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        DWORD previous = state->extended;
        DWORD mask = wParam == 0 ? 0xFFFFFFFF : static_cast<DWORD>(wParam);
        state->extended = (previous & ~mask) | (static_cast<DWORD>(lParam) & mask);
        return static_cast<LRESULT>(previous);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return static_cast<LRESULT>(state->extended);
    case WM_LBUTTONDOWN: {
        POINT point = PointOf(lParam);
        SetFocus(window);
        if ((state = StateOf<ListState>(window)) != nullptr) {
            ClickRow(window, RowAt(window, *state, point));
        }
        return 0;
    }
    case WM_LBUTTONUP: {
        POINT point = PointOf(lParam);
        NotifyActivate(window, NM_CLICK, RowAt(window, *state, point), ColumnAt(*state, point), point);
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        POINT point = PointOf(lParam);
        NotifyActivate(window, NM_DBLCLK, RowAt(window, *state, point), ColumnAt(*state, point), point);
        return 0;
    }
    case WM_KEYDOWN: {
        auto count = static_cast<int>(state->rows.size());
        int current = static_cast<int>(
            SendMessageA(window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), MAKELPARAM(LVNI_FOCUSED, 0)));
        int target = current;
        if (wParam == VK_DOWN) {
            target = std::min(current + 1, count - 1);
        } else if (wParam == VK_UP) {
            target = std::max(current - 1, 0);
        } else if (wParam == VK_HOME) {
            target = 0;
        } else if (wParam == VK_END) {
            target = count - 1;
        } else if (wParam == VK_RETURN) {
            NMHDR header{};
            NotifyParent(window, header, NM_RETURN);
            return 0;
        }
        if (count > 0 && target >= 0 && target != current) {
            ClickRow(window, target);
        }
        return 0;
    }
    case WM_SETFOCUS: {
        NMHDR header{};
        NotifyParent(window, header, NM_SETFOCUS);
        return 0;
    }
    case WM_KILLFOCUS: {
        NMHDR header{};
        NotifyParent(window, header, NM_KILLFOCUS);
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK HeaderProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        CreateState<HeaderState>(window);
        return TRUE;
    }
    HeaderState* state = StateOf<HeaderState>(window);
    if (state == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    auto index = static_cast<INT_PTR>(wParam);
    auto count = static_cast<INT_PTR>(state->items.size());
    auto* item = reinterpret_cast<HDITEMA*>(lParam);
    switch (message) {
    case WM_NCDESTROY:
        DeleteState<HeaderState>(window);
        return 0;
    case HDM_GETITEMCOUNT:
        return count;
    case HDM_INSERTITEMA: {
        Column column;
        if (item != nullptr) {
            column.text = (item->mask & HDI_TEXT) != 0 && item->pszText != nullptr ? item->pszText : "";
            column.width = (item->mask & HDI_WIDTH) != 0 ? item->cxy : 0;
            column.format = (item->mask & HDI_FORMAT) != 0 ? item->fmt : 0;
        }
        index = std::clamp<INT_PTR>(index, 0, count);
        state->items.insert(state->items.begin() + index, column);
        return index;
    }
    case HDM_DELETEITEM:
        if (index < 0 || index >= count) {
            return FALSE;
        }
        state->items.erase(state->items.begin() + index);
        return TRUE;
    case HDM_GETITEMA:
    case HDM_SETITEMA:
        if (index < 0 || index >= count || item == nullptr) {
            return FALSE;
        }
        if (message == HDM_SETITEMA) {
            if ((item->mask & HDI_TEXT) != 0 && item->pszText != nullptr) {
                state->items[wParam].text = item->pszText;
            }
            if ((item->mask & HDI_WIDTH) != 0) {
                state->items[wParam].width = item->cxy;
            }
            return TRUE;
        }
        if ((item->mask & HDI_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0) {
            CopyText(state->items[wParam].text, item->pszText, static_cast<std::size_t>(item->cchTextMax));
        }
        item->cxy = state->items[wParam].width;
        item->fmt = state->items[wParam].format;
        return TRUE;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace platform::detail
