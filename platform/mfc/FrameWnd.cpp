/*
 * Runs a frame window around one active view and one pane. SetActiveView passes the activation
 * from view to view, OnActivate repeats it when the frame itself becomes active, and RecalcLayout
 * stretches the pane over the client area. The first and last can be re-entered through the calls
 * they make, so m_pViewActive and m_bInRecalcLayout are set before those calls and tested to
 * detect it.
 */
#include "platform/mfc/FrameWnd.h"

#include "platform/mfc/View.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

const RECT CFrameWnd::rectDefault{CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                       LPCSTR, DWORD exStyle, CCreateContext* context) {
    // CW_USEDEFAULT is passed on as it is, because 0 - CW_USEDEFAULT does not fit an int. An
    // ordinary rectangle from 10 to 110 gives a width of 100.
    int width = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
    int height = rect.top == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, width, height,
                    parent != nullptr ? parent->m_hWnd : nullptr, nullptr, context);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTA& create) {
    create.dwExStyle |= WS_EX_CLIENTEDGE;
    return CWnd::PreCreateWindow(create);
}

void CFrameWnd::PostNcDestroy() {
    delete this;
}

CView* CFrameWnd::GetActiveView() const {
    return m_pViewActive;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
    CView* old = m_pViewActive;
    if (view == old) {
        return;
    }
    m_pViewActive = nullptr; // none while the old one is told
    if (old != nullptr) {
        old->OnActivateView(FALSE, view, old);
    }
    if (m_pViewActive != nullptr) {
        return; // the old view made another one active meanwhile
    }
    m_pViewActive = view;
    // The notify flag silences just this call; the old view has been told already, whatever its
    // value.
    if (view != nullptr && notify) {
        view->OnActivateView(TRUE, view, old);
    }
}

void CFrameWnd::RecalcLayout(BOOL) {
    if (m_bInRecalcLayout) {
        return; // moving the pane may come back here
    }
    m_bInRecalcLayout = true;
    if (HWND pane = ::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_PANE_FIRST))) {
        RECT client{};
        ::GetClientRect(m_hWnd, &client);
        ::SetWindowPos(pane, nullptr, client.left, client.top, client.right - client.left,
                       client.bottom - client.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_bInRecalcLayout = false;
}

void CFrameWnd::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CWnd::OnActivate(state, other, minimized);
    if (CView* view = GetActiveView()) {
        if (state != WA_INACTIVE && !minimized) {
            // The same view stands for both sides because no other view lost the activation.
            view->OnActivateView(TRUE, view, view);
        }
        view->OnActivateFrame(state, this);
    }
}

// Part of CWnd, here because it needs to know frames.
CFrameWnd* CWnd::GetParentFrame() const {
    if (m_hWnd == nullptr) {
        return nullptr;
    }
    // Begins at the parent, so a frame does not find itself. Windows without a permanent object
    // are passed over, and since ::GetParent gives the owner of a popup, an owned dialog can find
    // its frame too.
    for (HWND parent = ::GetParent(m_hWnd); parent != nullptr; parent = ::GetParent(parent)) {
        CWnd* object = FromHandlePermanent(parent);
        if (object != nullptr && object->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
            return static_cast<CFrameWnd*>(object);
        }
    }
    return nullptr;
}
