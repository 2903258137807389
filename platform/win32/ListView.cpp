#include "platform/win32/ListView.h"

#include "platform/win32/BlockSequence.h"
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
    platform::detail::BlockSequence<Row> rows;
    // The sort style (LVS_SORTASCENDING or LVS_SORTDESCENDING) in whose order the rows are known to stand,
    // 0 when that is not known: a sorted insertion then looks at the rows before it trusts their order.
    DWORD orderedFor = 0;
    DWORD extended = 0;
    HWND header = nullptr;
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

// A text given to the list; LPSTR_TEXTCALLBACKA asks the parent for the text later and is shown as empty.
const char* GivenText(LPCSTR text) {
    return text != nullptr && text != LPSTR_TEXTCALLBACKA ? text : "";
}

std::string ItemText(const LVITEMA* item) {
    if (item == nullptr || (item->mask & LVIF_TEXT) == 0) {
        return {};
    }
    return GivenText(item->pszText);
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

// A notification with nothing but its header.
LRESULT Notify(HWND window, UINT code) {
    NMHDR header{};
    platform::detail::NotifyParent(window, header, code);
    return 0;
}

// The label of a row: the text of its first column.
const std::string& Label(const Row& row) {
    static const std::string none;
    return row.texts.empty() ? none : row.texts.front();
}

// Whether a row labelled before stands in order with one labelled after, for the sort style.
bool InOrder(DWORD order, const std::string& before, const std::string& after) {
    int compared = platform::detail::CompareNoCase(before, after);
    return order == LVS_SORTASCENDING ? compared <= 0 : compared >= 0;
}

bool RowsInOrder(const ListState& state, DWORD order) {
    bool ordered = true;
    const std::string* previous = nullptr;
    state.rows.ForEach([&](const Row& row) {
        ordered = ordered && (previous == nullptr || InOrder(order, *previous, Label(row)));
        previous = &Label(row);
    });
    return ordered;
}

// A new label on a row keeps the rows' known order only when the row still stands in order with both
// neighbours.
void Relabelled(ListState& state, std::size_t index) {
    if (state.orderedFor == 0) {
        return;
    }
    const std::string& label = Label(state.rows[index]);
    if ((index > 0 && !InOrder(state.orderedFor, Label(state.rows[index - 1]), label)) ||
        (index + 1 < state.rows.size() && !InOrder(state.orderedFor, label, Label(state.rows[index + 1])))) {
        state.orderedFor = 0;
    }
}

// A sorted list places a row by its text after the rows that compare equal: before the first row that
// sorts after it (before it, descending). Rows in order are searched by halves. Rows out of order (a text
// changed after its row went in, rows put in while the list was not sorted, a change of style) are
// scanned from the top, and the first such row decides, as it always has.
std::size_t SortedPlace(ListState& state, DWORD order, const std::string& text) {
    auto inFront = [&](const Row& row) { return InOrder(order, Label(row), text); };
    if (state.orderedFor != order) {
        state.orderedFor = RowsInOrder(state, order) ? order : 0;
    }
    if (state.orderedFor == order) {
        return state.rows.PartitionPoint(inFront);
    }
    std::size_t index = 0;
    while (index < state.rows.size() && inFront(state.rows[index])) {
        ++index;
    }
    return index;
}

// LVM_INSERTITEMA: a new row at the item's place, or by its text in a sorted list; its index, or -1.
int InsertRow(HWND window, ListState& state, const LVITEMA* item) {
    if (item == nullptr || item->iSubItem != 0) {
        return -1;
    }
    std::string text = ItemText(item);
    auto count = static_cast<int>(state.rows.size());
    auto index = static_cast<std::size_t>(std::clamp(item->iItem, 0, count));
    DWORD style = StyleOf(window);
    DWORD order = (style & LVS_SORTASCENDING) != 0    ? LVS_SORTASCENDING
                  : (style & LVS_SORTDESCENDING) != 0 ? LVS_SORTDESCENDING
                                                      : 0;
    if (order != 0) {
        index = SortedPlace(state, order, text);
    }
    Row row;
    // Room for a text in every column, which the page usually fills next.
    row.texts.reserve(std::max<std::size_t>(state.columns.size(), 1));
    row.texts.push_back(std::move(text));
    if ((item->mask & LVIF_PARAM) != 0) {
        row.param = item->lParam;
    }
    if ((item->mask & LVIF_STATE) != 0) {
        row.state = item->state & item->stateMask;
    }
    state.rows.insert(index, std::move(row));
    // A sorted place keeps whatever order SortedPlace found; the caller's place may break it.
    if (order == 0) {
        state.orderedFor = 0;
    }
    return static_cast<int>(index);
}

// LVM_GETITEMA: what the mask asks of the row.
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

bool ValidColumn(const ListState& state, WPARAM index) {
    auto value = static_cast<INT_PTR>(index);
    return value >= 0 && value < static_cast<INT_PTR>(state.columns.size());
}

// LVM_INSERTCOLUMNA: the column at index (clamped to the ends), and its header item; its index, or -1.
LRESULT InsertColumn(ListState& state, INT_PTR index, const LVCOLUMNA* column) {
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

// LVM_DELETECOLUMN: the column, every row's text in it and its header item.
LRESULT DeleteColumn(ListState& state, WPARAM index) {
    if (!ValidColumn(state, index)) {
        return FALSE;
    }
    auto at = static_cast<INT_PTR>(index);
    state.columns.erase(state.columns.begin() + at);
    state.rows.ForEach([&](Row& row) {
        if (static_cast<INT_PTR>(row.texts.size()) > at) {
            row.texts.erase(row.texts.begin() + at);
        }
    });
    if (at == 0) {
        state.orderedFor = 0; // the next column's texts are the labels now
    }
    SyncHeader(state.header, HDM_DELETEITEM, index, nullptr);
    return TRUE;
}

// LVM_GETCOLUMNA: the text (when asked, cut to the buffer), width, format and sub-item of the column.
LRESULT GetColumn(const ListState& state, WPARAM index, LVCOLUMNA* column) {
    if (!ValidColumn(state, index) || column == nullptr) {
        return FALSE;
    }
    const Column& kept = state.columns[index];
    if ((column->mask & LVCF_TEXT) != 0 && column->pszText != nullptr && column->cchTextMax > 0) {
        platform::detail::CopyText(kept.text, column->pszText, static_cast<std::size_t>(column->cchTextMax));
    }
    column->cx = kept.width;
    column->fmt = kept.format;
    column->iSubItem = static_cast<int>(index);
    return TRUE;
}

// LVM_SETCOLUMNA: what the mask names, into the column and its header item.
LRESULT SetColumn(ListState& state, WPARAM index, const LVCOLUMNA* column) {
    if (!ValidColumn(state, index) || column == nullptr) {
        return FALSE;
    }
    Column& kept = state.columns[index];
    if ((column->mask & LVCF_TEXT) != 0 && column->pszText != nullptr) {
        kept.text = column->pszText;
    }
    if ((column->mask & LVCF_WIDTH) != 0) {
        kept.width = column->cx;
    }
    if ((column->mask & LVCF_FMT) != 0) {
        kept.format = column->fmt;
    }
    SyncHeader(state.header, HDM_SETITEMA, index, &kept);
    return TRUE;
}

// LVM_GETCOLUMNWIDTH: 0 for no such column.
LRESULT GetColumnWidth(const ListState& state, WPARAM index) {
    return ValidColumn(state, index) ? state.columns[index].width : 0;
}

// LVM_SETCOLUMNWIDTH: the width, into the column and its header item.
LRESULT SetColumnWidth(ListState& state, WPARAM index, int width) {
    if (!ValidColumn(state, index)) {
        return FALSE;
    }
    state.columns[index].width = width;
    SyncHeader(state.header, HDM_SETITEMA, index, &state.columns[index]);
    return TRUE;
}

// WM_CREATE: the header control across the top, visible in report view with column headers only.
LRESULT OnCreate(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    HWND header =
        CreateWindowExA(0, WC_HEADERA, "", WS_CHILD | (HeaderHeight(window) > 0 ? WS_VISIBLE : 0), 0, 0,
                        client.right, kHeaderHeight, window, nullptr,
                        reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)), nullptr);
    // The header's creation may have run anything: the state is looked up again.
    if (ListState* state = StateOf<ListState>(window)) {
        state->header = header;
    }
    return 0;
}

// LVM_DELETEITEM.
LRESULT DeleteRow(ListState& state, WPARAM index) {
    if (!ValidRow(state, index)) {
        return FALSE;
    }
    state.rows.erase(index);
    return TRUE;
}

// LVM_SETITEMA: the sub-item's text; for sub-item 0 also the parameter and the state (told to the parent).
LRESULT SetItem(HWND window, ListState& state, const LVITEMA* item) {
    if (item == nullptr || !ValidRow(state, static_cast<WPARAM>(item->iItem))) {
        return FALSE;
    }
    Row& row = state.rows[static_cast<std::size_t>(item->iItem)];
    if ((item->mask & LVIF_TEXT) != 0) {
        RowText(row, item->iSubItem) = ItemText(item);
        if (item->iSubItem <= 0) {
            Relabelled(state, static_cast<std::size_t>(item->iItem));
        }
    }
    if (item->iSubItem == 0 && (item->mask & LVIF_PARAM) != 0) {
        row.param = item->lParam;
    }
    if (item->iSubItem == 0 && (item->mask & LVIF_STATE) != 0) {
        SetState(window, item->iItem, item->state, item->stateMask);
    }
    return TRUE;
}

// LVM_GETITEMTEXTA: the sub-item's text cut to the buffer, and its length; "" and 0 for no such row.
LRESULT GetItemText(ListState& state, WPARAM index, LVITEMA* item) {
    if (item == nullptr || item->pszText == nullptr || item->cchTextMax <= 0) {
        return 0;
    }
    if (!ValidRow(state, index)) {
        item->pszText[0] = '\0';
        return 0;
    }
    return platform::detail::CopyText(RowText(state.rows[index], item->iSubItem), item->pszText,
                                      static_cast<std::size_t>(item->cchTextMax));
}

// LVM_SETITEMTEXTA.
LRESULT SetItemText(ListState& state, WPARAM index, const LVITEMA* item) {
    if (item == nullptr || !ValidRow(state, index)) {
        return FALSE;
    }
    RowText(state.rows[index], item->iSubItem).assign(GivenText(item->pszText));
    if (item->iSubItem <= 0) {
        Relabelled(state, index);
    }
    return TRUE;
}

// LVM_GETNEXTITEM: the first row after start that has every state bit of flags; -1 when none.
LRESULT GetNextItem(const ListState& state, int start, UINT flags) {
    for (int i = std::max(start + 1, 0); i < static_cast<int>(state.rows.size()); ++i) {
        if ((state.rows[static_cast<std::size_t>(i)].state & flags) == flags) {
            return i;
        }
    }
    return -1;
}

// LVM_SETITEMSTATE: the state bits of one row, or of every row for index -1.
LRESULT SetItemState(HWND window, INT_PTR index, const LVITEMA* item) {
    if (item == nullptr) {
        return FALSE;
    }
    if (index == -1) {
        // The parent hears of each change and may change the list meanwhile.
        for (int i = 0;; ++i) {
            ListState* state = StateOf<ListState>(window);
            if (state == nullptr || i >= static_cast<int>(state->rows.size())) {
                break;
            }
            ChangeState(window, i, item->state, item->stateMask);
        }
        return TRUE;
    }
    ListState* state = StateOf<ListState>(window);
    if (state == nullptr || !ValidRow(*state, static_cast<WPARAM>(index))) {
        return FALSE;
    }
    SetState(window, static_cast<int>(index), item->state, item->stateMask);
    return TRUE;
}

// LVM_GETITEMSTATE: the row's state bits of mask; 0 for no such row.
LRESULT GetItemState(const ListState& state, WPARAM index, UINT mask) {
    return ValidRow(state, index) ? static_cast<LRESULT>(state.rows[index].state & mask) : 0;
}

// LVM_GETSELECTEDCOUNT.
LRESULT SelectedCount(const ListState& state) {
    LRESULT count = 0;
    state.rows.ForEach([&](const Row& row) { count += (row.state & LVIS_SELECTED) != 0 ? 1 : 0; });
    return count;
}

// LVM_GETITEMRECT: the row's band across the client area below the header.
LRESULT GetItemRect(HWND window, const ListState& state, WPARAM index, RECT* rect) {
    if (rect == nullptr || !ValidRow(state, index)) {
        return FALSE;
    }
    RECT client{};
    GetClientRect(window, &client);
    LONG top = HeaderHeight(window) + static_cast<LONG>(index) * kRowHeight;
    *rect = RECT{0, top, client.right, top + kRowHeight};
    return TRUE;
}

// LVM_SETEXTENDEDLISTVIEWSTYLE: the bits of mask (every bit for mask 0); the styles before.
LRESULT SetExtendedStyle(ListState& state, DWORD mask, DWORD bits) {
    DWORD previous = state.extended;
    DWORD changed = mask == 0 ? 0xFFFFFFFF : mask;
    state.extended = (previous & ~changed) | (bits & changed);
    return static_cast<LRESULT>(previous);
}

// WM_LBUTTONDOWN: the list takes the focus, then the click selects the row under the point.
LRESULT OnButtonDown(HWND window, POINT point) {
    SetFocus(window);
    // Taking the focus tells the parent, which may change the list.
    if (ListState* state = StateOf<ListState>(window)) {
        ClickRow(window, RowAt(window, *state, point));
    }
    return 0;
}

// WM_LBUTTONUP and WM_LBUTTONDBLCLK: the parent hears NM_CLICK or NM_DBLCLK with the row and column.
LRESULT OnClick(HWND window, const ListState& state, UINT code, POINT point) {
    NotifyActivate(window, code, RowAt(window, state, point), ColumnAt(state, point), point);
    return 0;
}

// WM_KEYDOWN: the arrows, Home and End move the focused selection; Return tells the parent NM_RETURN.
LRESULT OnKeyDown(HWND window, const ListState& state, WPARAM key) {
    auto count = static_cast<int>(state.rows.size());
    int current = static_cast<int>(
        SendMessageA(window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), MAKELPARAM(LVNI_FOCUSED, 0)));
    int target = current;
    if (key == VK_DOWN) {
        target = std::min(current + 1, count - 1);
    } else if (key == VK_UP) {
        target = std::max(current - 1, 0);
    } else if (key == VK_HOME) {
        target = 0;
    } else if (key == VK_END) {
        target = count - 1;
    } else if (key == VK_RETURN) {
        return Notify(window, NM_RETURN);
    }
    if (count > 0 && target >= 0 && target != current) {
        ClickRow(window, target);
    }
    return 0;
}

} // namespace

namespace platform::detail {

LRESULT CALLBACK ListViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return WithState<ListState>(window, message, wParam, lParam, [&](ListState* state) -> LRESULT {
        switch (message) {
        case WM_CREATE:
            return OnCreate(window);
        case WM_NCDESTROY:
            return 0; // the state goes after this
        case LVM_GETITEMCOUNT:
            return static_cast<LRESULT>(state->rows.size());
        case LVM_INSERTITEMA:
            return InsertRow(window, *state, reinterpret_cast<const LVITEMA*>(lParam));
        case LVM_DELETEITEM:
            return DeleteRow(*state, wParam);
        case LVM_DELETEALLITEMS:
            state->rows.clear();
            state->orderedFor = 0;
            return TRUE;
        case LVM_GETITEMA:
            return GetItem(*state, reinterpret_cast<LVITEMA*>(lParam));
        case LVM_SETITEMA:
            return SetItem(window, *state, reinterpret_cast<const LVITEMA*>(lParam));
        case LVM_GETITEMTEXTA:
            return GetItemText(*state, wParam, reinterpret_cast<LVITEMA*>(lParam));
        case LVM_SETITEMTEXTA:
            return SetItemText(*state, wParam, reinterpret_cast<const LVITEMA*>(lParam));
        case LVM_GETNEXTITEM:
            return GetNextItem(*state, static_cast<int>(static_cast<INT_PTR>(wParam)),
                               LOWORD(static_cast<DWORD_PTR>(lParam)) & (LVNI_SELECTED | LVNI_FOCUSED));
        case LVM_SETITEMSTATE:
            return SetItemState(window, static_cast<INT_PTR>(wParam),
                                reinterpret_cast<const LVITEMA*>(lParam));
        case LVM_GETITEMSTATE:
            return GetItemState(*state, wParam, static_cast<UINT>(lParam));
        case LVM_GETSELECTEDCOUNT:
            return SelectedCount(*state);
        case LVM_GETITEMRECT:
            return GetItemRect(window, *state, wParam, reinterpret_cast<RECT*>(lParam));
        case LVM_ENSUREVISIBLE:
            return TRUE; // every row is always in view
        case LVM_INSERTCOLUMNA:
            return InsertColumn(*state, static_cast<INT_PTR>(wParam),
                                reinterpret_cast<const LVCOLUMNA*>(lParam));
        case LVM_DELETECOLUMN:
            return DeleteColumn(*state, wParam);
        case LVM_GETCOLUMNA:
            return GetColumn(*state, wParam, reinterpret_cast<LVCOLUMNA*>(lParam));
        case LVM_SETCOLUMNA:
            return SetColumn(*state, wParam, reinterpret_cast<const LVCOLUMNA*>(lParam));
        case LVM_GETCOLUMNWIDTH:
            return GetColumnWidth(*state, wParam);
        case LVM_SETCOLUMNWIDTH:
            return SetColumnWidth(*state, wParam, static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam))));
        case LVM_GETHEADER:
            return reinterpret_cast<LRESULT>(state->header);
        case LVM_SETEXTENDEDLISTVIEWSTYLE:
            return SetExtendedStyle(*state, static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
        case LVM_GETEXTENDEDLISTVIEWSTYLE:
            return static_cast<LRESULT>(state->extended);
        case WM_LBUTTONDOWN:
            return OnButtonDown(window, PointOf(lParam));
        case WM_LBUTTONUP:
            return OnClick(window, *state, NM_CLICK, PointOf(lParam));
        case WM_LBUTTONDBLCLK:
            return OnClick(window, *state, NM_DBLCLK, PointOf(lParam));
        case WM_KEYDOWN:
            return OnKeyDown(window, *state, wParam);
        case WM_SETFOCUS:
            return Notify(window, NM_SETFOCUS);
        case WM_KILLFOCUS:
            return Notify(window, NM_KILLFOCUS);
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    });
}

} // namespace platform::detail
