// CView, a child window of a frame that shows something, and CFormView, a view made from a dialog
// template. A view lives on the heap and deletes itself when its window goes (PostNcDestroy). A view
// whose Create fails is left without a window and is not deleted, even when its window came and went
// during the creation: whoever made the object deletes it.
#pragma once

#include "platform/mfc/FrameWnd.h"

// The style a frame gives the views it makes.
inline constexpr DWORD AFX_WS_DEFAULT_VIEW = WS_CHILD | WS_VISIBLE | WS_BORDER;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
    friend class CFrameWnd;

public:
    CView();
    ~CView() override;

    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr) override;
    // Called once the view and its frame are set up, and whenever the view is to show its data afresh.
    virtual void OnInitialUpdate();

    // A view's border is drawn as a client edge: WS_BORDER becomes WS_EX_CLIENTEDGE.
    BOOL PreCreateWindow(CREATESTRUCTA& create) override;
    void PostNcDestroy() override;

protected:
    // The frame tells the view that it gains (activate) or loses the activation, naming both views. A view
    // that gains it takes the keyboard focus when its top-level window is the one in use (it, or nothing,
    // has the focus).
    virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
    // The frame's own activation (WA_INACTIVE, WA_ACTIVE, WA_CLICKACTIVE).
    virtual void OnActivateFrame(UINT state, CFrameWnd* frame);

    // A view being destroyed is no longer its frame's active view.
    afx_msg void OnDestroy();

    // True while Create runs: a failed creation does not delete the object.
    bool m_bCreating = false;

    DECLARE_MESSAGE_MAP()
};

class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)

public:
    explicit CFormView(UINT templateId);
    explicit CFormView(LPCSTR templateName);
    ~CFormView() override;

    // Makes the window from the template (found through the resource handle and the extension libraries),
    // with the border and client edge of the style as PreCreateWindow leaves it, the identifier and the
    // rectangle given, and shown when the style asks for it. The class name and window name are not used.
    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr) override;
    // Fills the controls: UpdateData(FALSE).
    void OnInitialUpdate() override;
    // The dialog manager's keyboard interface for the form's controls (Tab, Enter, Escape).
    BOOL PreTranslateMessage(MSG* message) override;

    LPCSTR m_lpszTemplateName;

protected:
    // A form that loses the activation while one of its controls has the focus remembers that control and
    // gives it the focus back when the form gets the focus again.
    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;
    void OnActivateFrame(UINT state, CFrameWnd* frame) override;
    BOOL SaveFocusControl();

    afx_msg void OnSetFocus(CWnd* previous);

    CCreateContext* m_pCreateContext = nullptr; // while Create runs
    HWND m_hWndFocus = nullptr;

    DECLARE_MESSAGE_MAP()
};
