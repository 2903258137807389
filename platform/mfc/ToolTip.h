// CToolTipCtrl and the tooltip manager, as far as controls with a tooltip use them.
#pragma once

#include "platform/mfc/Controls.h"

inline constexpr UINT AFX_TOOLTIP_TYPE_DEFAULT = 0x0001;
inline constexpr UINT AFX_TOOLTIP_TYPE_TOOLBAR = 0x0002;
inline constexpr UINT AFX_TOOLTIP_TYPE_TAB = 0x0004;
inline constexpr UINT AFX_TOOLTIP_TYPE_EDIT = 0x0020;
inline constexpr UINT AFX_TOOLTIP_TYPE_BUTTON = 0x0040;
inline constexpr UINT AFX_TOOLTIP_TYPE_ALL = 0xFFFF;

// Sent to windows when the tooltips are to be made again; wParam holds the AFX_TOOLTIP_TYPE_ bits.
extern const UINT AFX_WM_UPDATETOOLTIPS;

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    CToolTipCtrl();
    ~CToolTipCtrl() override;
    using CWnd::Create;
    virtual BOOL Create(CWnd* parent, DWORD style = 0);

    // A tool for a whole window (id 0) or for an area with an id of the window.
    BOOL AddTool(CWnd* window, LPCSTR text, const RECT* toolRect = nullptr, UINT_PTR toolId = 0);
    void DelTool(CWnd* window, UINT_PTR toolId = 0);
    void UpdateTipText(LPCSTR text, CWnd* window, UINT_PTR toolId = 0);
    void GetText(CString& text, CWnd* window, UINT_PTR toolId = 0) const;
    int GetToolCount() const;
    void Activate(BOOL activate);
    void RelayEvent(MSG* message);
    int SetMaxTipWidth(int width);
};

class CTooltipManager {
public:
    // Makes a tooltip of the given type for the parent (a tooltip the pointer holds already is deleted
    // first). FALSE when it could not be made.
    static BOOL CreateToolTip(CToolTipCtrl*& toolTip, CWnd* parent, UINT type);
    static void DeleteToolTip(CToolTipCtrl*& toolTip);
};
