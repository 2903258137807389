// The base of the plug-in's property sheets: every page is a CZELKpPropertyPage, and the sheet saves,
// loads and enables them all at once. The sheet takes part in the keyboard navigation of the dialog or
// form that holds it.
#pragma once

#include "platform/mfc/PropertySheet.h"

namespace GUI {

class CZELKpPropertySheet : public CMFCPropertySheet {
    DECLARE_DYNAMIC(CZELKpPropertySheet)

public:
    CZELKpPropertySheet();
    ~CZELKpPropertySheet() override;

    // SaveData, respectively LoadData, of every page in page order.
    virtual void SaveAllPages();
    virtual void LoadAllPages();
    // SetEditable(TRUE) of every page in page order.
    void EnableAllPages();

    // The sheet becomes a control parent with a tab stop, so that Tab enters it and its pages.
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCTA& create) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* message) override;
    // Every message is handled within a handler scope (ZELKpHandlerScope.h): the pages it switches, and the
    // view that holds them, outlive the handler.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()
};

} // namespace GUI
