/*
 * Implements views, child windows that live inside a frame, and form views, whose window and
 * controls come from a dialog template. The frame reports activation to the view, which takes the
 * keyboard focus if its top-level window is in use; a form first looks for a control of its own
 * that has the focus and remembers it. A view deletes itself with its window, except while Create
 * runs, when a flag leaves the object to its creator. On destruction it also withdraws as the
 * frame's active view.
 */
#include "platform/mfc/View.h"

#include "platform/mfc/Dialog.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/Focus.h"

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CFormView, CView)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CFormView, CView)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

// There is no active window here: a view's top-level window counts as the one in use when it is shown,
// enabled, and holds the keyboard focus or nothing does.
bool TopLevelInUse(HWND view) {
    // IsWindowVisible also requires every parent to be visible, so a view in a hidden frame never
    // counts as in use.
    HWND root = GetAncestor(view, GA_ROOT);
    HWND focus = GetFocus();
    return IsWindowVisible(view) && IsWindowEnabled(root) &&
           (focus == nullptr || GetAncestor(focus, GA_ROOT) == root);
}

} // namespace

CView::CView() = default;
CView::~CView() = default;

BOOL CView::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                   CCreateContext* context) {
    // The flag must cover the whole call, because a window that fails partway can reach
    // PostNcDestroy before CWnd::Create returns.
    m_bCreating = true;
    BOOL created = CWnd::Create(className, windowName, style, rect, parent, id, context);
    m_bCreating = false;
    return created;
}

void CView::OnInitialUpdate() {}

BOOL CView::PreCreateWindow(CREATESTRUCTA& create) {
    // AFX_WS_DEFAULT_VIEW, for example, loses WS_BORDER here and comes out as a plain visible
    // child with WS_EX_CLIENTEDGE. A style without WS_BORDER passes unchanged.
    if ((create.style & WS_BORDER) != 0) {
        create.dwExStyle |= WS_EX_CLIENTEDGE;
        create.style &= ~static_cast<LONG>(WS_BORDER);
    }
    return CWnd::PreCreateWindow(create);
}

void CView::PostNcDestroy() {
    if (m_bCreating) {
        return; // the creator still holds the object and deletes it
    }
    delete this;
}

void CView::OnActivateView(BOOL activate, CView*, CView*) {
    if (activate && TopLevelInUse(m_hWnd)) {
        SetFocus();
    }
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

void CView::OnDestroy() {
    CFrameWnd* frame = GetParentFrame();
    // The object is deleted after its window is gone, so the frame must drop its pointer now.
    // Another view that is active stays so.
    if (frame != nullptr && frame->GetActiveView() == this) {
        frame->SetActiveView(nullptr);
    }
    CWnd::OnDestroy();
}

CFormView::CFormView(UINT templateId) : m_lpszTemplateName(MAKEINTRESOURCEA(templateId)) {}
CFormView::CFormView(LPCSTR templateName) : m_lpszTemplateName(templateName) {}
CFormView::~CFormView() = default;

BOOL CFormView::Create(LPCSTR, LPCSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       CCreateContext* context) {
    // This structure never creates a window. It only carries the style through PreCreateWindow, so
    // that overrides can adjust it; the border, caption and client edge bits are taken from it
    // further down.
    CREATESTRUCTA create{};
    create.style = static_cast<LONG>(style != 0 ? style : AFX_WS_DEFAULT_VIEW);
    if (!PreCreateWindow(create)) {
        return FALSE;
    }
    const platform::DialogTemplate* dialogTemplate = nullptr;
    HINSTANCE instance = nullptr;
    // Only a numeric template name is looked up; a string name leaves the template null and Create
    // returns FALSE.
    if (m_lpszTemplateName != nullptr && IS_INTRESOURCE(m_lpszTemplateName)) {
        instance = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
        dialogTemplate = platform::FindDialogTemplate(instance, platform::ResourceNumber(m_lpszTemplateName));
    }
    if (dialogTemplate == nullptr) {
        return FALSE;
    }

    m_bCreating = true;
    m_pCreateContext = context;
    AfxHookWindowCreate(this);
    HWND window = CreateDialogIndirectParamA(instance, dialogTemplate,
                                             parent != nullptr ? parent->m_hWnd : nullptr, &AfxDlgProc, 0);
    // m_bCreating is still true at this point, so this call does not delete the object and the
    // members below can be written.
    if (!AfxUnhookWindowCreate()) {
        PostNcDestroy(); // the window never came to be
    }
    m_pCreateContext = nullptr;
    m_bCreating = false;
    if (window == nullptr) {
        return FALSE;
    }

    // The template's style, with the border and caption bits and the client edge as requested.
    const DWORD frameBits = WS_BORDER | WS_CAPTION;
    // With the default view style, PreCreateWindow has turned the border into a client edge: the
    // first call clears the template's border and caption, the second adds WS_EX_CLIENTEDGE.
    ModifyStyle(frameBits, static_cast<DWORD>(create.style) & frameBits);
    ModifyStyleEx(WS_EX_CLIENTEDGE, create.dwExStyle & WS_EX_CLIENTEDGE);
    SetDlgCtrlID(static_cast<int>(id));
    SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The caller's own style is tested, not the adjusted one, and only after size and frame are
    // set, so the form is not shown here at its template position.
    if ((style & WS_VISIBLE) != 0) {
        ShowWindow(SW_SHOWNORMAL);
    }
    return TRUE;
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* message) {
    if (CView::PreTranslateMessage(message)) {
        return TRUE;
    }
    if (::GetWindow(m_hWnd, GW_CHILD) == nullptr) {
        return FALSE; // an empty form has nothing to navigate
    }
    return PreTranslateInput(message);
}

BOOL CFormView::SaveFocusControl() {
    // IsChild accepts descendants at any depth but not the form itself. When the focus is
    // elsewhere, the control remembered earlier is kept.
    HWND focus = ::GetFocus();
    if (focus != nullptr && ::IsChild(m_hWnd, focus)) {
        m_hWndFocus = focus;
        return TRUE;
    }
    return FALSE;
}

void CFormView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) {
    // This runs for gaining and losing the activation alike, so a form being left also remembers
    // its control here.
    if (SaveFocusControl()) {
        return; // the focus is on one of the form's controls already
    }
    CView::OnActivateView(activate, activateView, deactiveView);
}

void CFormView::OnActivateFrame(UINT state, CFrameWnd*) {
    if (state == WA_INACTIVE) {
        SaveFocusControl();
    }
}

void CFormView::OnSetFocus(CWnd*) {
    // The remembered control may have been destroyed since, or its handle reused by another
    // window, so both its existence and its place in this form are checked.
    if (!::IsWindow(m_hWndFocus) || !::IsChild(m_hWnd, m_hWndFocus)) {
        m_hWndFocus = nullptr;
        Default(); // the dialog hands the focus to its first control
        return;
    }
    ::SetFocus(m_hWndFocus);
}
