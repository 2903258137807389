/*
 * Hosts the two pages of one core in a property sheet and hands loading, saving and enabling on to
 * that sheet. SetContext must come before the first OnInitialUpdate, because the pages receive the
 * core index when they are constructed.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARView.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARException.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARLowpower.h"

IMPLEMENT_DYNCREATE(CCortexARView, GUI::CZELKpFormView)

BEGIN_MESSAGE_MAP(CCortexARView, GUI::CZELKpFormView)
END_MESSAGE_MAP()

CCortexARView::CCortexARView() : CZELKpFormView(IDD_CORTEXAR_VIEW) {}

CCortexARView::~CCortexARView() {
    // The view owns both pages. If it was never shown the pointers are still null, and deleting
    // null does nothing.
    delete m_lowpowerPage;
    delete m_exceptionPage;
}

void CCortexARView::SetContext(const ZELKP_VIEW_CONTEXT* context) {
    CZELKpFormView::SetContext(context);
    m_coreIndex = context->index;
}

void CCortexARView::OnInitialUpdate() {
    CZELKpFormView::OnInitialUpdate();
    if (!m_pagesBuilt) {
        CreatePages();
    }
    InitFromMarkup();
    LoadData();
}

void CCortexARView::CreatePages() {
    m_exceptionPage = new CCortexARException(m_coreIndex);
    m_lowpowerPage = new CCortexARLowpower(m_coreIndex);
    m_sheet.AddPage(m_exceptionPage);
    m_sheet.AddPage(m_lowpowerPage);
    m_sheet.Create(this, WS_CHILD | WS_VISIBLE, 0);
    if (CWnd* placeholder = GetDlgItem(IDC_CORTEXAR_PLACEHOLDER)) {
        RECT place{};
        placeholder->GetWindowRect(&place);
        // GetWindowRect gives screen coordinates, but a child is placed in its parent's client
        // area. A placeholder at 300,200 in a view whose client origin is at 250,150 becomes
        // 50,50, and the sheet goes to 43,50.
        ScreenToClient(&place);
        m_sheet.SetWindowPos(nullptr, place.left - 7, place.top, place.right - place.left,
                             place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_pagesBuilt = true;
}

void CCortexARView::SaveData() {
    m_sheet.SaveAllPages();
}

void CCortexARView::LoadData() {
    m_sheet.LoadAllPages();
    UpdateEnableState();
}

void CCortexARView::UpdateEnableState() {
    // Before the first showing the sheet has no window to enable.
    if (m_sheet.GetSafeHwnd() != nullptr) {
        m_sheet.EnableWindow(TRUE);
    }
    m_sheet.EnableAllPages();
}
