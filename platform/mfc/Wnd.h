// CWnd, the MFC object that wraps a window: it takes the window's messages through AfxWndProc (once
// created through it or subclassed), dispatches them through its message map and passes the rest to the
// window's former procedure.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/CmdTarget.h"
#include "platform/win32/Accessibility.h"
#include "platform/win32/MessageQueue.h"
#include "platform/win32/Window.h"

class CDataExchange;
class CDocument;
class CDocTemplate;
class CFrameWnd;
class CView;

// What a frame hands to the views it creates.
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)

public:
    CWnd();
    // A window still attached is destroyed with its object.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }

    // The object attached to a window; FromHandle makes a temporary one, kept until the window goes,
    // for a window that has none.
    static CWnd* FromHandle(HWND window);
    static CWnd* FromHandlePermanent(HWND window);
    BOOL Attach(HWND window);
    HWND Detach();
    // Attaches the object and routes the window's messages through it (the former procedure becomes the
    // default one). FALSE when the window has an object already.
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, CCreateContext* context = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                          int width, int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Changes the style bits; with flags, also SetWindowPos with them. FALSE when nothing changed.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    static BOOL ModifyStyle(HWND window, DWORD remove, DWORD add, UINT flags);
    static BOOL ModifyStyleEx(HWND window, DWORD remove, DWORD add, UINT flags);

    int GetDlgCtrlID() const;
    // The identifier before.
    int SetDlgCtrlID(int id);
    CWnd* GetDlgItem(int id) const;
    CWnd* GetParent() const;
    CWnd* GetWindow(UINT command) const;
    CWnd* GetTopLevelParent() const;
    // The first ancestor that is a frame window; NULL when there is none.
    CFrameWnd* GetParentFrame() const;
    BOOL IsChild(const CWnd* window) const;

    void SetWindowText(LPCSTR text);
    int GetWindowText(LPSTR buffer, int bufferMax) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, LPCSTR text);
    int GetDlgItemText(int id, CString& text) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const RECT* rect, BOOL repaint = TRUE);
    void GetWindowRect(RECT* rect) const;
    void GetClientRect(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;

    CWnd* SetFocus();
    static CWnd* GetFocus();

    // Runs DoDataExchange in the given direction.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    BOOL IsDialogMessage(MSG* message);

    // The window that owns the popups of parent: its first ancestor that is not a child.
    static HWND GetSafeOwner_(HWND parent);

    // Called for a message posted to this window or one of its descendants before it is translated and
    // dispatched; TRUE when it has been dealt with.
    virtual BOOL PreTranslateMessage(MSG* message);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreCreateWindow(CREATESTRUCTA& create);
    virtual void PreSubclassWindow();
    // Called last, once the window is gone and the object detached; classes that own themselves delete
    // themselves here.
    virtual void PostNcDestroy();
    virtual void DoDataExchange(CDataExchange* exchange);

    // Active Accessibility's queries, answered for the window itself (CHILDID_SELF) and its direct child
    // windows, numbered from 1 in Z order. Points and rectangles are in screen coordinates; a child has no
    // accessible object of its own (get_accChild answers S_FALSE).
    virtual HRESULT accHitTest(LONG left, LONG top, VARIANT* child);
    virtual HRESULT accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child);
    virtual HRESULT get_accName(VARIANT child, BSTR* name);
    virtual HRESULT get_accChild(VARIANT child, IDispatch** dispatch);
    virtual HRESULT get_accChildCount(LONG* count);

    // The message being handled, passed on to the window's former procedure.
    LRESULT Default();

    HWND m_hWnd = nullptr;
    WNDPROC m_pfnSuper = nullptr;

protected:
    BOOL PreTranslateInput(MSG* message);

    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnWindowPosChanging(WINDOWPOS* position);
    afx_msg void OnChar(UINT character, UINT repeatCount, UINT flags);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);

    DECLARE_MESSAGE_MAP()
};

// The procedure of every window that has an object.
LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The next window created belongs to this object: it is attached and subclassed before its first message.
void AfxHookWindowCreate(CWnd* window);
// FALSE when the hook was still waiting (the window was never created).
BOOL AfxUnhookWindowCreate();
