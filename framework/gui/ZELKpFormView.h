// The base of the plug-in's pages in the host frame: a form view created by the form manager, with the page
// protocol and the context it was created for. Its window's destruction removes it from its manager and
// deletes it, once no handler of the plug-in's pages runs (ZELKpHandlerScope.h).
#pragma once

#include "framework/gui/ZELKpFormManager.h"
#include "platform/mfc/View.h"

class CZELKpDocument;

namespace GUI {

class CZELKpFormView : public CFormView {
    DECLARE_DYNAMIC(CZELKpFormView)

public:
    explicit CZELKpFormView(UINT templateId);
    ~CZELKpFormView() override;

    // Keeps the context's document; derived views also keep its index.
    virtual void SetContext(const ZELKP_VIEW_CONTEXT* context);
    virtual void SaveData();
    virtual void LoadData();
    virtual void InitFromMarkup();
    virtual void UpdateEnableState();

    BOOL PreCreateWindow(CREATESTRUCTA& create) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* message) override;
    // Every message is handled within a handler scope.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Leaves the manager (when it has one), then is deleted: at once, or when the last handler scope ends.
    void PostNcDestroy() override;

    HRESULT accHitTest(LONG left, LONG top, VARIANT* child) override;
    HRESULT accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
    HRESULT get_accName(VARIANT child, BSTR* name) override;
    HRESULT get_accChild(VARIANT child, IDispatch** dispatch) override;
    HRESULT get_accChildCount(LONG* count) override;

    CZELKpDocument* m_document = nullptr;   // not owned; from SetContext
    CZELKpFormManager* m_manager = nullptr; // not owned; set by the manager that created the view

protected:
    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;
    void OnActivateFrame(UINT state, CFrameWnd* frame) override;

    DECLARE_MESSAGE_MAP()
};

} // namespace GUI
