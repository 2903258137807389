#include "framework/gui/ZELKpPropertySheet.h"

#include "framework/gui/ZELKpHandlerScope.h"
#include "framework/gui/ZELKpPropertyPage.h"

namespace GUI {

namespace {

// Pages are taken by index: an index outside the page array raises CInvalidArgException, which goes to the
// caller.
CZELKpPropertyPage* PageAt(CPropertySheet& sheet, int index) {
    // The cast gives null for a page of another class, which the loops below then skip.
    return dynamic_cast<CZELKpPropertyPage*>(sheet.GetPage(index));
}

} // namespace

IMPLEMENT_DYNAMIC(CZELKpPropertySheet, CMFCPropertySheet)

BEGIN_MESSAGE_MAP(CZELKpPropertySheet, CMFCPropertySheet)
END_MESSAGE_MAP()

CZELKpPropertySheet::CZELKpPropertySheet() = default;
CZELKpPropertySheet::~CZELKpPropertySheet() = default;

void CZELKpPropertySheet::SaveAllPages() {
    // The count is read again on each turn, so the index stays within the sheet even if a page's
    // SaveData changes the number of pages.
    for (int i = 0; i < GetPageCount(); ++i) {
        if (CZELKpPropertyPage* page = PageAt(*this, i)) {
            page->SaveData();
        }
    }
}

void CZELKpPropertySheet::LoadAllPages() {
    for (int i = 0; i < GetPageCount(); ++i) {
        if (CZELKpPropertyPage* page = PageAt(*this, i)) {
            page->LoadData();
        }
    }
}

void CZELKpPropertySheet::EnableAllPages() {
    for (int i = 0; i < GetPageCount(); ++i) {
        if (CZELKpPropertyPage* page = PageAt(*this, i)) {
            page->SetEditable(TRUE);
        }
    }
}

void CZELKpPropertySheet::PreSubclassWindow() {
    // Without the control-parent style the dialog manager would treat the sheet as one control and
    // not step into its children.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    ModifyStyle(0, WS_TABSTOP);
    CWnd::PreSubclassWindow();
}

BOOL CZELKpPropertySheet::PreCreateWindow(CREATESTRUCTA& create) {
    return CWnd::PreCreateWindow(create);
}

BOOL CZELKpPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Goes straight to CWnd, past any notification handling of the property sheet classes.
    return CWnd::OnNotify(wParam, lParam, result);
}

BOOL CZELKpPropertySheet::PreTranslateMessage(MSG* message) {
    return CMFCPropertySheet::PreTranslateMessage(message);
}

LRESULT CZELKpPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    CZELKpHandlerScope scope;
    return CMFCPropertySheet::WindowProc(message, wParam, lParam);
}

} // namespace GUI
