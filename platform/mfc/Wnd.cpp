/*
 * Implements the window object the other controls, views and dialogs derive from: it creates and
 * destroys the system window, routes its messages and wraps common window calls. During creation a
 * hook ties the object to the new handle. WindowProc offers a message to the handlers first and
 * passes what they leave to the default procedure; commands and notifications go through OnCmdMsg,
 * other messages through the message map. The cleanup hook PostNcDestroy may delete the object, so
 * code that can reach it works from local copies afterwards. The wrappers use m_hWnd as it stands.
 */
#include "platform/mfc/Wnd.h"

#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Focus.h"

#include <string>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace {

constexpr const char* kDefaultClass = "AfxWnd";

// The static flag limits registration to the first window that needs the default class.
void RegisterDefaultClass() {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &AfxWndProc;
        windowClass.lpszClassName = kDefaultClass;
        RegisterClassA(&windowClass);
        registered = true;
    }
}

// Bits are removed before others are added, so a bit in both masks ends up set. Removing WS_BORDER
// (0x00800000) from 0x50800000 gives 0x50000000 and TRUE; a second call finds no change, skips the
// repositioning and returns FALSE. Non-zero flags, such as SWP_FRAMECHANGED, go to SetWindowPos
// without moving or resizing the window.
BOOL ChangeStyle(HWND window, int index, DWORD remove, DWORD add, UINT flags) {
    auto style = static_cast<DWORD>(GetWindowLongPtrA(window, index));
    DWORD changed = (style & ~remove) | add;
    if (changed == style) {
        return FALSE;
    }
    SetWindowLongPtrA(window, index, static_cast<LONG_PTR>(changed));
    if (flags != 0) {
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    }
    return TRUE;
}

} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (m_hWnd != nullptr && IsWindow(m_hWnd)) {
        // Derived parts are gone already: the window's last messages reach CWnd's handling only.
        DestroyWindow();
    }
    Detach();
}

// WS_CHILD is always added, which makes the system read the menu argument as the control
// identifier. The rectangle becomes position and size: {10, 20, 110, 70} is a window of 100 by 50
// at (10, 20).
BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent != nullptr ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, LPVOID param) {
    // The values follow the field order of CREATESTRUCTA, in which height comes before width and y
    // before x.
    CREATESTRUCTA create{param, AfxGetInstanceHandle(),   idOrMenu,   parent,    height, width, y,
                         x,     static_cast<LONG>(style), windowName, className, exStyle};
    // An override may change any creation value or refuse. A refusal still runs PostNcDestroy, so
    // a self-deleting object is released, and the object must not be touched after it.
    if (!PreCreateWindow(create)) {
        PostNcDestroy();
        return FALSE;
    }
    // The hook is set directly before the call because messages arrive while CreateWindowExA is
    // still running, and the object has to receive them.
    AfxHookWindowCreate(this);
    HWND window =
        ::CreateWindowExA(create.dwExStyle, create.lpszClass, create.lpszName,
                          static_cast<DWORD>(create.style), create.x, create.y, create.cx, create.cy,
                          create.hwndParent, create.hMenu, create.hInstance, create.lpCreateParams);
    if (!AfxUnhookWindowCreate()) {
        PostNcDestroy(); // the window never came to be, so its object's cleanup has not run
    }
    // Only the local handle is read, since the object may have been deleted by now.
    return window != nullptr ? TRUE : FALSE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent != nullptr ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::DestroyWindow() {
    // The handle is copied because the object may not outlive the call to ::DestroyWindow.
    HWND window = m_hWnd;
    if (window == nullptr) {
        return FALSE;
    }
    // This has to be asked while the window exists. An object that merely refers to the handle
    // gets no final message, so it must be detached by hand below.
    bool takesMessages = FromHandlePermanent(window) == this;
    BOOL result = ::DestroyWindow(window);
    // An object that took the window's messages was detached on the way (and may be deleted already).
    if (!takesMessages) {
        Detach();
    }
    return result;
}

// A caller that passes no class name gets the default class, registered on first use. An override
// that skips this base version must supply a class itself.
BOOL CWnd::PreCreateWindow(CREATESTRUCTA& create) {
    if (create.lpszClass == nullptr) {
        RegisterDefaultClass();
        create.lpszClass = kDefaultClass;
    }
    return TRUE;
}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// Only keyboard and mouse messages reach the dialog manager. WM_KEYDOWN (0x0100) is passed on,
// while WM_TIMER (0x0113) lies outside both ranges and returns FALSE, leaving it to normal
// dispatch.
BOOL CWnd::PreTranslateInput(MSG* message) {
    bool key = message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
    bool mouse = message->message >= WM_MOUSEFIRST && message->message <= WM_MOUSELAST;
    return key || mouse ? IsDialogMessage(message) : FALSE;
}

BOOL CWnd::IsDialogMessage(MSG* message) {
    return ::IsDialogMessageA(m_hWnd, message);
}

// The result of a handled message is kept in a local, so returning it needs nothing from an object
// its handler may have deleted.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

// The handler may destroy the window and delete this object: nothing of it is used afterwards.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    LRESULT handled = 0;
    // Commands and notifications are matched by control id and code, so they take their own
    // routes; other messages are looked up by number alone. FALSE means nobody handled the message
    // and leaves the result unwritten.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) {
            return FALSE;
        }
        handled = 1;
    } else if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // A notification without a header or sender is not routed; the check comes first because
        // OnNotify reads the header unconditionally.
        if (header == nullptr || header->hwndFrom == nullptr || !OnNotify(wParam, lParam, &handled)) {
            return FALSE;
        }
    } else {
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), message, 0, 0);
        if (entry == nullptr) {
            return FALSE;
        }
        handled = entry->pfnCall(*this, AFX_MSGARGS{message, wParam, lParam, nullptr});
    }
    if (result != nullptr) {
        *result = handled;
    }
    return TRUE;
}

// The low word of wParam is the id, the high word the notification code. An accelerator sends
// 0x00010065 with lParam 0: the id is 101, and the code 1 is replaced by CN_COMMAND, so menu and
// accelerator share one handler. With a control's handle in lParam the code stays as sent.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    int code = HIWORD(wParam);
    if (lParam == 0) {
        code = CN_COMMAND; // a menu or accelerator command
    }
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // The handler writes its answer through this structure. The answer is cleared first, so a
    // handler that sets nothing returns 0; result must therefore not be null.
    AFX_NOTIFY notify{result, header};
    *result = 0;
    auto id = static_cast<UINT>(header->idFrom);
    // WM_NOTIFY in the high word keeps these codes apart from the 16-bit codes of WM_COMMAND.
    // NM_CLICK (-2) becomes 0x004EFFFE.
    int code = static_cast<int>(MAKELONG(LOWORD(header->code), WM_NOTIFY));
    return OnCmdMsg(id, code, &notify, nullptr);
}

// This and the handlers below let the message take its default processing, so an override that
// calls the base version keeps the system's behaviour.
void CWnd::OnDestroy() {
    Default();
}

void CWnd::OnWindowPosChanging(WINDOWPOS*) {
    Default();
}

void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}

void CWnd::OnSetFocus(CWnd*) {
    Default();
}

void CWnd::OnActivate(UINT, CWnd*, BOOL) {
    Default();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::EnableWindow(BOOL enable) {
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::ShowWindow(int command) {
    return ::ShowWindow(m_hWnd, command);
}

BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE));
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    return ModifyStyle(m_hWnd, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
    return ModifyStyleEx(m_hWnd, remove, add, flags);
}

BOOL CWnd::ModifyStyle(HWND window, DWORD remove, DWORD add, UINT flags) {
    return ChangeStyle(window, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(HWND window, DWORD remove, DWORD add, UINT flags) {
    return ChangeStyle(window, GWL_EXSTYLE, remove, add, flags);
}

int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

// Returns the previous identifier.
int CWnd::SetDlgCtrlID(int id) {
    return static_cast<int>(SetWindowLongPtrA(m_hWnd, GWLP_ID, id));
}

CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::GetWindow(UINT command) const {
    return FromHandle(::GetWindow(m_hWnd, command));
}

// GA_ROOT follows parents, not owners: for a control in a popup dialog this is the dialog, not the
// window that owns it.
CWnd* CWnd::GetTopLevelParent() const {
    return FromHandle(GetAncestor(m_hWnd, GA_ROOT));
}

BOOL CWnd::IsChild(const CWnd* window) const {
    return window != nullptr ? ::IsChild(m_hWnd, window->m_hWnd) : FALSE;
}

void CWnd::SetWindowText(LPCSTR text) {
    ::SetWindowTextA(m_hWnd, text);
}

int CWnd::GetWindowText(LPSTR buffer, int bufferMax) const {
    return ::GetWindowTextA(m_hWnd, buffer, bufferMax);
}

void CWnd::GetWindowText(CString& text) const {
    text = platform::WindowText(m_hWnd);
}

int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLengthA(m_hWnd);
}

void CWnd::SetDlgItemText(int id, LPCSTR text) {
    ::SetDlgItemTextA(m_hWnd, id, text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    // Emptying first means a missing control gives empty text and length 0 rather than the
    // caller's old contents.
    text.Empty();
    if (CWnd* item = GetDlgItem(id)) {
        item->GetWindowText(text);
    }
    return text.GetLength();
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
}

// A null insertAfter is the same value as HWND_TOP, so the window moves to the top of the Z order
// unless flags contain SWP_NOZORDER.
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags) {
    return ::SetWindowPos(m_hWnd, insertAfter != nullptr ? insertAfter->m_hWnd : nullptr, x, y, width, height,
                          flags);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(const RECT* rect, BOOL repaint) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::GetWindowRect(RECT* rect) const {
    ::GetWindowRect(m_hWnd, rect);
}

void CWnd::GetClientRect(RECT* rect) const {
    ::GetClientRect(m_hWnd, rect);
}

void CWnd::ScreenToClient(POINT* point) const {
    ::ScreenToClient(m_hWnd, point);
}

void CWnd::ScreenToClient(RECT* rect) const {
    // The system call converts points, so the two corners are converted separately. With the
    // client area's origin at screen (100, 50), {110, 60, 150, 90} becomes {10, 10, 50, 40}.
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    ::ScreenToClient(m_hWnd, &corners[0]);
    ::ScreenToClient(m_hWnd, &corners[1]);
    *rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void CWnd::ClientToScreen(POINT* point) const {
    ::ClientToScreen(m_hWnd, point);
}

void CWnd::ClientToScreen(RECT* rect) const {
    // The reverse conversion: with the same origin, {10, 10, 50, 40} becomes {110, 60, 150, 90}.
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    ::ClientToScreen(m_hWnd, &corners[0]);
    ::ClientToScreen(m_hWnd, &corners[1]);
    *rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

CWnd* CWnd::SetFocus() {
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}

// The direction travels in the exchange object, so a single DoDataExchange override serves both
// filling the controls (FALSE) and reading them (TRUE). The base version transfers nothing.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

// A child window cannot own a popup, so the search climbs until it meets a window without
// WS_CHILD. From a button in a view in a frame it passes the view and ends at the frame; a parent
// that is no child is returned as it is, and null stays null.
HWND CWnd::GetSafeOwner_(HWND parent) {
    HWND owner = parent;
    while (owner != nullptr && (GetWindowLongPtrA(owner, GWL_STYLE) & WS_CHILD) != 0) {
        owner = ::GetParent(owner);
    }
    return owner;
}
