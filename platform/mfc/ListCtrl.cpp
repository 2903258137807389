/*
 * Turns the list object's calls into list-view messages for its window, which holds the columns,
 * items, texts and selection; the object adds only a cached wrapper for the header control. Text
 * passed in is first copied to a local string, because the message structures take a writable
 * pointer, and a null text becomes an empty one. Selected items are walked with a POSITION that
 * encodes an item index, so no state is kept in the object between calls.
 */
#include "platform/mfc/ListCtrl.h"

#include <string>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CMFCListCtrl, CListCtrl)

namespace {

// Shifts the index by one so that item 0 does not become a null POSITION, which means the end of
// the walk: item 0 is stored as 1, item 4 as 5.
POSITION PositionOf(int item) {
    return reinterpret_cast<POSITION>(static_cast<UINT_PTR>(item + 1));
}

// Undoes PositionOf: 5 gives item 4. A null position gives -1, which is no item.
int ItemOf(POSITION position) {
    return static_cast<int>(reinterpret_cast<UINT_PTR>(position)) - 1;
}

} // namespace

CListCtrl::CListCtrl() = default;

CListCtrl::~CListCtrl() {
    // The header belongs to the list's window, not to this object.
    m_header.Detach();
}

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, WC_LISTVIEWA, nullptr, style | WS_CHILD, rect, parent, id);
}

// A width or subItem of -1 means not given: its mask bit stays clear, so the control ignores the
// field and uses its own default.
int CListCtrl::InsertColumn(int column, LPCSTR heading, int format, int width, int subItem) {
    std::string text = heading != nullptr ? heading : "";
    LVCOLUMNA info{};
    info.mask = LVCF_TEXT | LVCF_FMT;
    info.fmt = format;
    info.pszText = text.data();
    if (width != -1) {
        info.mask |= LVCF_WIDTH;
        info.cx = width;
    }
    if (subItem != -1) {
        info.mask |= LVCF_SUBITEM;
        info.iSubItem = subItem;
    }
    return static_cast<int>(
        SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info)));
}

BOOL CListCtrl::DeleteColumn(int column) {
    return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column)));
}

int CListCtrl::GetColumnWidth(int column) const {
    return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
}

// The width travels in the low 16 bits of lParam, so LVSCW_AUTOSIZE (-1) is sent as 0xFFFF.
BOOL CListCtrl::SetColumnWidth(int column, int width) {
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column),
                                         MAKELPARAM(static_cast<WORD>(width), 0)));
}

// Asks the window for its header on each call and rebinds the wrapper only when the handle has
// changed. The pointer returned is to a member of this object, so callers must not delete it or
// keep it longer than the list.
CHeaderCtrl* CListCtrl::GetHeaderCtrl() {
    auto header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    if (header == nullptr) {
        return nullptr;
    }
    if (m_header.m_hWnd != header) {
        m_header.Detach();
        if (!m_header.Attach(header)) {
            return nullptr;
        }
    }
    return &m_header;
}

int CListCtrl::InsertItem(int item, LPCSTR label) {
    std::string text = label != nullptr ? label : "";
    LVITEMA info{};
    info.mask = LVIF_TEXT;
    info.iItem = item;
    info.pszText = text.data();
    return InsertItem(&info);
}

int CListCtrl::InsertItem(const LVITEMA* item) {
    return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(item)));
}

// The item index goes in wParam and the message always sets text, so neither iItem nor mask is
// filled in.
BOOL CListCtrl::SetItemText(int item, int subItem, LPCSTR text) {
    std::string copy = text != nullptr ? text : "";
    LVITEMA info{};
    info.iSubItem = subItem;
    info.pszText = copy.data();
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}

CString CListCtrl::GetItemText(int item, int subItem) const {
    // Grows the buffer until the text fits, as the list copies what fits and no more.
    for (std::size_t size = 256;; size *= 2) {
        std::string buffer(size, '\0');
        int length = GetItemText(item, subItem, buffer.data(), static_cast<int>(size));
        // A length of size - 1 may be a full fit or a cut text, so it counts as too long. With 256
        // bytes, 254 characters are accepted, while 255 lead to another try with 512.
        if (static_cast<std::size_t>(length) < size - 1) {
            buffer.resize(static_cast<std::size_t>(length));
            return CString(buffer);
        }
    }
}

int CListCtrl::GetItemText(int item, int subItem, LPSTR buffer, int bufferMax) const {
    LVITEMA info{};
    info.iSubItem = subItem;
    info.pszText = buffer;
    info.cchTextMax = bufferMax;
    return static_cast<int>(
        SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
    LVITEMA info{};
    info.mask = LVIF_PARAM;
    info.iItem = item;
    info.lParam = static_cast<LPARAM>(data);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&info)));
}

// The zeroed structure makes the result 0 when the control fills nothing in, which a caller cannot
// tell from stored data of 0.
DWORD_PTR CListCtrl::GetItemData(int item) const {
    LVITEMA info{};
    info.mask = LVIF_PARAM;
    info.iItem = item;
    SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info));
    return static_cast<DWORD_PTR>(info.lParam);
}

BOOL CListCtrl::DeleteItem(int item) {
    return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(item)));
}

BOOL CListCtrl::DeleteAllItems() {
    return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS));
}

int CListCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(LVM_GETITEMCOUNT));
}

// The search starts after item, so -1 includes item 0; the result is -1 when nothing matches.
int CListCtrl::GetNextItem(int item, int flags) const {
    return static_cast<int>(
        SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(item), MAKELPARAM(static_cast<WORD>(flags), 0)));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int first = GetNextItem(-1, LVNI_SELECTED);
    return first >= 0 ? PositionOf(first) : nullptr;
}

// Returns the item in position and moves position on to the next selected one, or to null after
// the last. With items 2 and 5 selected, position goes from 3 to 6 to null while 2 and 5 are
// returned. The position must not be null on entry. It holds a plain index, so inserting or
// deleting items during the walk can make it point to a different row.
int CListCtrl::GetNextSelectedItem(POSITION& position) const {
    int item = ItemOf(position);
    int next = GetNextItem(item, LVNI_SELECTED);
    position = next >= 0 ? PositionOf(next) : nullptr;
    return item;
}

UINT CListCtrl::GetSelectedCount() const {
    return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT));
}

// Only the bits in mask change; an item of -1 applies the change to all items.
BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    LVITEMA info{};
    info.state = state;
    info.stateMask = mask;
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
    return static_cast<UINT>(
        SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(item), static_cast<LPARAM>(mask)));
}

// The zero wParam is the mask, and zero means that style replaces the whole set of extended
// styles. To add one, combine it with GetExtendedStyle first.
DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
}

DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}

BOOL CListCtrl::EnsureVisible(int item, BOOL partialOk) {
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), partialOk));
}

BOOL CListCtrl::GetItemRect(int item, RECT* rect, UINT code) const {
    if (rect == nullptr) {
        return FALSE;
    }
    // The message reads which part of the item is wanted from left before it overwrites the
    // rectangle, so this must be set before sending.
    rect->left = static_cast<LONG>(code);
    return static_cast<BOOL>(
        SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
}

CMFCListCtrl::CMFCListCtrl() = default;
CMFCListCtrl::~CMFCListCtrl() = default;
