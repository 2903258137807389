// The base of the plug-in's property pages: the page protocol, and a page that can be made read-only as a
// whole. A page's controls are enabled or disabled together each time it becomes the active page and each
// time SetEditable is called; only an editable page then runs UpdateEnableState.
#pragma once

#include "platform/mfc/PropertySheet.h"

namespace GUI {

class CZELKpPropertyPage : public CMFCPropertyPage {
    DECLARE_DYNAMIC(CZELKpPropertyPage)

public:
    explicit CZELKpPropertyPage(UINT templateId);
    ~CZELKpPropertyPage() override;

    virtual void SaveData();
    virtual void LoadData();
    virtual void InitFromMarkup();
    virtual void UpdateEnableState();
    // Keeps the flag, enables or disables every direct child control, and when editable runs
    // UpdateEnableState (which may disable some again).
    virtual void SetEditable(BOOL editable);

    // Sets the initialised flag.
    BOOL OnInitDialog() override;
    // The controls as the editable flag says, then the base's activation.
    BOOL OnSetActive() override;
    // Every message is handled within a handler scope (ZELKpHandlerScope.h): the view that holds the page
    // outlives the handler.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // 0 until the page's window has been initialised; derived pages skip their data transfer until then.
    int m_initialized = 0;
    // Pages are editable until someone says otherwise.
    BOOL m_editable = TRUE;

    DECLARE_MESSAGE_MAP()
};

} // namespace GUI
