/*
 * Gives the standard Windows controls typed methods over window messages. A method packs its
 * arguments into WPARAM and LPARAM, sends them to its own window and casts the answer back, so the
 * state lives in the control and not in these objects. The window must therefore exist first, made
 * by Create or otherwise attached. The Create methods share CreateControl and differ in window
 * class and initial text. A few methods build on others or convert packed values, chiefly for
 * texts and 16-bit ranges.
 */
#include "platform/mfc/Controls.h"

#include <string>

// Each class is registered with CWnd as its direct base, which is what run-time class checks go
// by.
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace {

BOOL CreateControl(CWnd& control, LPCSTR className, LPCSTR text, DWORD style, const RECT& rect, CWnd* parent,
                   UINT id) {
    // WS_CHILD is added here, so callers need not pass it; WS_VISIBLE is theirs to give, or the
    // control starts hidden.
    return control.CreateEx(0, className, text, style | WS_CHILD, rect, parent, id);
}

} // namespace

CStatic::CStatic() = default;
CStatic::~CStatic() = default;

BOOL CStatic::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, WC_STATICA, text, style, rect, parent, id);
}

CButton::CButton() = default;
CButton::~CButton() = default;

BOOL CButton::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, WC_BUTTONA, text, style, rect, parent, id);
}

// Answers BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE (0, 1, 2); on a three-state button
// nonzero alone does not mean checked.
int CButton::GetCheck() const {
    return static_cast<int>(SendMessage(BM_GETCHECK));
}

void CButton::SetCheck(int check) {
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(check));
}

// A set of bits, not one value: a checked button with the focus answers BST_CHECKED | BST_FOCUS, 1
// | 8 = 9, so mask before comparing.
UINT CButton::GetState() const {
    return static_cast<UINT>(SendMessage(BM_GETSTATE));
}

// Changes only the pushed look; the check state stays as it was.
void CButton::SetState(BOOL pushed) {
    SendMessage(BM_SETSTATE, static_cast<WPARAM>(pushed));
}

UINT CButton::GetButtonStyle() const {
    // The button's own BS_ styles are in the low word, the general WS_ styles in the high one:
    // 0x50000003 (child, visible, auto check box) gives 3.
    return GetStyle() & 0xFFFF;
}

void CButton::SetButtonStyle(UINT style, BOOL redraw) {
    SendMessage(BM_SETSTYLE, style, redraw);
}

CEdit::CEdit() = default;
CEdit::~CEdit() = default;

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, WC_EDITA, nullptr, style, rect, parent, id);
}

// The limit holds for what the user enters, not for text the program sets. Zero asks for the
// control's own maximum.
void CEdit::SetLimitText(UINT limit) {
    SendMessage(EM_LIMITTEXT, limit);
}

void CEdit::LimitText(int limit) {
    SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(limit));
}

UINT CEdit::GetLimitText() const {
    return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT));
}

// 0 and -1 select the whole text; a start of -1 removes the selection.
void CEdit::SetSel(int start, int end, BOOL) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

void CEdit::SetSel(DWORD selection, BOOL noScroll) {
    // The low word is the start and the high word the end. Going through SHORT keeps the sign:
    // 0xFFFF0000 becomes 0 and -1, the whole text, where a plain word would give 65535.
    SetSel(static_cast<SHORT>(LOWORD(selection)), static_cast<SHORT>(HIWORD(selection)), noScroll);
}

// Start in the low word, end in the high word; positions above 65535 do not fit, and the overload
// with two ints is for those.
DWORD CEdit::GetSel() const {
    return static_cast<DWORD>(SendMessage(EM_GETSEL));
}

void CEdit::GetSel(int& start, int& end) const {
    DWORD first = 0;
    DWORD last = 0;
    // The control writes both positions in full 32 bits through these pointers, which are valid
    // because SendMessage returns only after the message is handled.
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    start = static_cast<int>(first);
    end = static_cast<int>(last);
}

// With nothing selected, the text is inserted at the caret.
void CEdit::ReplaceSel(LPCSTR text, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text));
}

// The answer tells whether the change succeeded, not what the state was before.
BOOL CEdit::SetReadOnly(BOOL readOnly) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(readOnly)));
}

BOOL CEdit::GetModify() const {
    return static_cast<BOOL>(SendMessage(EM_GETMODIFY));
}

void CEdit::SetModify(BOOL modified) {
    SendMessage(EM_SETMODIFY, static_cast<WPARAM>(modified));
}

// Deletes the selection without touching the clipboard, unlike Cut.
void CEdit::Clear() {
    SendMessage(WM_CLEAR);
}

void CEdit::Copy() {
    SendMessage(WM_COPY);
}

void CEdit::Cut() {
    SendMessage(WM_CUT);
}

void CEdit::Paste() {
    SendMessage(WM_PASTE);
}

CComboBox::CComboBox() = default;
CComboBox::~CComboBox() = default;

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, WC_COMBOBOXA, nullptr, style, rect, parent, id);
}

int CComboBox::GetCount() const {
    return static_cast<int>(SendMessage(CB_GETCOUNT));
}

// CB_ERR (-1) when nothing is selected.
int CComboBox::GetCurSel() const {
    return static_cast<int>(SendMessage(CB_GETCURSEL));
}

// An index of -1 clears the selection and also answers CB_ERR, so that answer is no failure there.
// The parent gets no CBN_SELCHANGE for a change made this way.
int CComboBox::SetCurSel(int index) {
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)));
}

// CB_ERR reports a bad index, so an item whose data is -1 cannot be told from a failure.
DWORD_PTR CComboBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(
        SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

// The buffer must have room for GetLBTextLen(index) + 1 bytes; the message carries no size to
// check against.
int CComboBox::GetLBText(int index, LPSTR buffer) const {
    return static_cast<int>(
        SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}

void CComboBox::GetLBText(int index, CString& text) const {
    int length = GetLBTextLen(index);
    // A bad index has length CB_ERR (-1); it must stop here, before the length is used as a size.
    if (length < 0) {
        text.Empty();
        return;
    }
    // The control also writes a terminating zero: for "COM1" the length is 4 and the buffer 5, and
    // the resize then drops the zero.
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    GetLBText(index, buffer.data());
    buffer.resize(static_cast<std::size_t>(length));
    text = buffer;
}

int CComboBox::GetLBTextLen(int index) const {
    return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}

// Answers the index where the text landed, which in a sorted box need not be the last; use it for
// SetItemData.
int CComboBox::AddString(LPCSTR text) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

// Puts the text at the index even in a sorted box; -1 appends it.
int CComboBox::InsertString(int index, LPCSTR text) {
    return static_cast<int>(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

// Answers how many items remain, not the index removed. Later items move up by one.
int CComboBox::DeleteString(UINT index) {
    return static_cast<int>(SendMessage(CB_DELETESTRING, index));
}

void CComboBox::ResetContent() {
    SendMessage(CB_RESETCONTENT);
}

// Finds an item that begins with text, ignoring case. The search starts after startAfter and wraps
// round; -1 starts at the top.
int CComboBox::FindString(int startAfter, LPCSTR text) const {
    return static_cast<int>(
        SendMessage(CB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

// Searches like FindString, but the whole item must match, still ignoring case.
int CComboBox::FindStringExact(int startAfter, LPCSTR text) const {
    return static_cast<int>(
        SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

// Matches by beginning, as FindString does, and selects the item found; with no match the
// selection stays and the answer is CB_ERR.
int CComboBox::SelectString(int startAfter, LPCSTR text) {
    return static_cast<int>(
        SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

void CComboBox::ShowDropDown(BOOL show) {
    SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(show));
}

BOOL CComboBox::GetDroppedState() const {
    return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE));
}

CSpinButtonCtrl::CSpinButtonCtrl() = default;
CSpinButtonCtrl::~CSpinButtonCtrl() = default;

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, UPDOWN_CLASSA, nullptr, style, rect, parent, id);
}

// The entries should be in rising order of nSec, the seconds after which each step size applies.
BOOL CSpinButtonCtrl::SetAccel(int count, UDACCEL* accels) {
    return static_cast<BOOL>(
        SendMessage(UDM_SETACCEL, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(accels)));
}

UINT CSpinButtonCtrl::GetAccel(int count, UDACCEL* accels) const {
    return static_cast<UINT>(
        SendMessage(UDM_GETACCEL, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(accels)));
}

// The base is 10 or 16; the answer is the previous base, or 0 when the new one is not valid.
int CSpinButtonCtrl::SetBase(int base) {
    return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(base)));
}

UINT CSpinButtonCtrl::GetBase() const {
    return static_cast<UINT>(SendMessage(UDM_GETBASE));
}

// A null buddy is sent as a null handle. The answer is the previous buddy.
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    return FromHandle(reinterpret_cast<HWND>(
        SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy != nullptr ? buddy->m_hWnd : nullptr))));
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY)));
}

int CSpinButtonCtrl::SetPos(int position) {
    // The cast to WORD keeps a negative position out of the high word: -1 is sent as 0x0000FFFF.
    return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(position), 0)));
}

// The position is in the low word and a nonzero high word reports an error, so callers take the
// low word as a signed 16-bit value.
int CSpinButtonCtrl::GetPos() const {
    return static_cast<int>(SendMessage(UDM_GETPOS));
}

void CSpinButtonCtrl::SetRange(short lower, short upper) {
    // The message wants the upper limit in the low word, the reverse of the argument order:
    // SetRange(-5, 10) sends 0xFFFB000A.
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(upper), static_cast<WORD>(lower)));
}

DWORD CSpinButtonCtrl::GetRange() const {
    return static_cast<DWORD>(SendMessage(UDM_GETRANGE));
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    DWORD range = GetRange();
    // Undoes SetRange's packing; the SHORT casts restore the sign, so 0xFFFB000A gives -5 and 10.
    lower = static_cast<SHORT>(HIWORD(range));
    upper = static_cast<SHORT>(LOWORD(range));
}

// Full 32-bit limits, each in its own parameter, so here the lower one comes first.
void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

// Answers the previous position.
int CSpinButtonCtrl::SetPos32(int position) {
    return static_cast<int>(SendMessage(UDM_SETPOS32, 0, static_cast<LPARAM>(position)));
}

// The control sets *error to nonzero when it could not read a valid position; with null the
// failure goes unreported.
int CSpinButtonCtrl::GetPos32(BOOL* error) const {
    return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}

CHeaderCtrl::CHeaderCtrl() = default;
CHeaderCtrl::~CHeaderCtrl() = default;

int CHeaderCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(HDM_GETITEMCOUNT));
}

CTabCtrl::CTabCtrl() = default;
CTabCtrl::~CTabCtrl() = default;

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, WC_TABCONTROLA, nullptr, style, rect, parent, id);
}

int CTabCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(TCM_GETITEMCOUNT));
}

LONG CTabCtrl::InsertItem(int index, LPCSTR text) {
    // pszText is not const, so the text goes in as a writable copy, which has to live only until
    // SendMessage returns.
    std::string copy = text != nullptr ? text : "";
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = copy.data();
    return InsertItem(index, &item);
}

// item->mask says which members count. The answer is the new tab's index, or -1 on failure.
LONG CTabCtrl::InsertItem(int index, TCITEMA* item) {
    return static_cast<LONG>(
        SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

// The caller sets mask first, and for the text also pszText and cchTextMax, since the control
// writes into that buffer.
BOOL CTabCtrl::GetItem(int index, TCITEMA* item) const {
    return static_cast<BOOL>(
        SendMessage(TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CTabCtrl::SetItem(int index, TCITEMA* item) {
    return static_cast<BOOL>(
        SendMessage(TCM_SETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CTabCtrl::DeleteItem(int index) {
    return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(index)));
}

BOOL CTabCtrl::DeleteAllItems() {
    return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS));
}

int CTabCtrl::GetCurSel() const {
    return static_cast<int>(SendMessage(TCM_GETCURSEL));
}

// Answers the previously selected index, or -1. No TCN_SELCHANGE is sent for it, so the caller
// must switch the shown page itself.
int CTabCtrl::SetCurSel(int index) {
    return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index)));
}

BOOL CTabCtrl::GetItemRect(int index, RECT* rect) const {
    return static_cast<BOOL>(
        SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

// Converts rect in place: TRUE turns a display area into the window rectangle it needs, FALSE
// turns a window rectangle into the area left below or beside the tabs.
void CTabCtrl::AdjustRect(BOOL larger, RECT* rect) {
    SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(larger), reinterpret_cast<LPARAM>(rect));
}
