// CFrameWnd: a main frame window whose view pane is the child with the identifier AFX_IDW_PANE_FIRST.
// It keeps the active view and tells views when they are activated, and when the frame is. A frame made
// on the heap deletes itself when its window goes, as MFC's frames do; one that lives elsewhere overrides
// PostNcDestroy.
#pragma once

#include "platform/mfc/Wnd.h"

// The control identifier of the view that fills the frame's client area.
inline constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
inline constexpr UINT AFX_IDW_PANE_LAST = 0xE9FF;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const RECT rectDefault;

    using CWnd::Create;
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCSTR menuName = nullptr,
                        DWORD exStyle = 0, CCreateContext* context = nullptr);

    CView* GetActiveView() const;
    // The view loses (OnActivateView FALSE) and the new one gains (OnActivateView TRUE, with notify) the
    // activation; nothing happens for the view that is active already. An old view that activates another
    // view while it is told keeps that one active.
    virtual void SetActiveView(CView* view, BOOL notify = TRUE);
    // Lays out the client area: the view pane fills it (the frame has no control bars). notify is for
    // embedded items, which frames have none of here.
    virtual void RecalcLayout(BOOL notify = TRUE);

    // Frames have a client edge unless someone takes it away.
    BOOL PreCreateWindow(CREATESTRUCTA& create) override;
    void PostNcDestroy() override;

protected:
    // The active view hears of the frame's activation (OnActivateFrame), and is activated again when the
    // frame becomes active.
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);

    CView* m_pViewActive = nullptr;
    bool m_bInRecalcLayout = false;

    DECLARE_MESSAGE_MAP()
};
