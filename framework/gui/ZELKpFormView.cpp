#include "framework/gui/ZELKpFormView.h"

#include "framework/gui/ZELKpHandlerScope.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CZELKpFormView, CFormView)

BEGIN_MESSAGE_MAP(CZELKpFormView, CFormView)
ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

CZELKpFormView::CZELKpFormView(UINT templateId) : CFormView(templateId) {}
CZELKpFormView::~CZELKpFormView() = default;

void CZELKpFormView::SetContext(const ZELKP_VIEW_CONTEXT* context) {
    // The context must not be null; only the document pointer is copied, not the structure.
    m_document = context->document;
}

void CZELKpFormView::SaveData() {}
void CZELKpFormView::LoadData() {}
void CZELKpFormView::InitFromMarkup() {}
void CZELKpFormView::UpdateEnableState() {}

// Calls CView directly, so CFormView's own PreCreateWindow step does not run.
BOOL CZELKpFormView::PreCreateWindow(CREATESTRUCTA& create) {
    return CView::PreCreateWindow(create);
}

BOOL CZELKpFormView::OnCommand(WPARAM wParam, LPARAM lParam) {
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CZELKpFormView::PreTranslateMessage(MSG* message) {
    return CFormView::PreTranslateMessage(message);
}

void CZELKpFormView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) {
    CFormView::OnActivateView(activate, activateView, deactiveView);
}

void CZELKpFormView::OnActivateFrame(UINT state, CFrameWnd* frame) {
    CFormView::OnActivateFrame(state, frame);
}

LRESULT CZELKpFormView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The scope may delete the view as it ends: nothing of it is touched after.
    CZELKpHandlerScope scope;
    return CFormView::WindowProc(message, wParam, lParam);
}

void CZELKpFormView::PostNcDestroy() {
    // A view whose creation failed never had a manager.
    if (m_manager != nullptr) {
        m_manager->RemoveView(this);
    }
    // As CView does, but a handler may still be running in the view: its deletion may wait.
    if (m_bCreating) {
        return; // the creator still holds the object and deletes it
    }
    CZELKpHandlerScope::DeleteView(this);
}

HRESULT CZELKpFormView::accHitTest(LONG left, LONG top, VARIANT* child) {
    return CWnd::accHitTest(left, top, child);
}

HRESULT CZELKpFormView::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    return CWnd::accLocation(left, top, width, height, child);
}

HRESULT CZELKpFormView::get_accName(VARIANT child, BSTR* name) {
    return CWnd::get_accName(child, name);
}

HRESULT CZELKpFormView::get_accChild(VARIANT child, IDispatch** dispatch) {
    return CWnd::get_accChild(child, dispatch);
}

HRESULT CZELKpFormView::get_accChildCount(LONG* count) {
    return CWnd::get_accChildCount(count);
}

} // namespace GUI
