#include "framework/gui/ZELKpPropertyPage.h"

#include "framework/gui/EnableChildControls.h"
#include "framework/gui/ZELKpHandlerScope.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CZELKpPropertyPage, CMFCPropertyPage)

BEGIN_MESSAGE_MAP(CZELKpPropertyPage, CMFCPropertyPage)
END_MESSAGE_MAP()

CZELKpPropertyPage::CZELKpPropertyPage(UINT templateId) : CMFCPropertyPage(templateId) {}
CZELKpPropertyPage::~CZELKpPropertyPage() = default;

void CZELKpPropertyPage::SaveData() {}
void CZELKpPropertyPage::LoadData() {}
void CZELKpPropertyPage::InitFromMarkup() {}
void CZELKpPropertyPage::UpdateEnableState() {}

void CZELKpPropertyPage::SetEditable(BOOL editable) {
    m_editable = editable;
    EnableChildControls(this, editable);
    // A read-only page stops here, since UpdateEnableState could enable controls again.
    if (editable) {
        UpdateEnableState();
    }
}

BOOL CZELKpPropertyPage::OnInitDialog() {
    CMFCPropertyPage::OnInitDialog();
    m_initialized = 1;
    return TRUE;
}

BOOL CZELKpPropertyPage::OnSetActive() {
    // Applied again on activation, so a flag set while the page had no window yet still takes
    // effect.
    EnableChildControls(this, m_editable);
    if (m_editable) {
        UpdateEnableState();
    }
    return CMFCPropertyPage::OnSetActive();
}

LRESULT CZELKpPropertyPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    CZELKpHandlerScope scope;
    return CMFCPropertyPage::WindowProc(message, wParam, lParam);
}

} // namespace GUI
