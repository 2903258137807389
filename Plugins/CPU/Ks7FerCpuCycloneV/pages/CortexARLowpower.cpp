/*
 * Moves one check box to and from the sleep flag of the core's record, while its enabling comes
 * from the markup. On opening, the markup's tick is applied first and the record's value then
 * replaces it, so the markup's tick remains only when the load finds no record or does not run.
 * Record and markup element are looked up at each use, and a step whose source is missing is
 * skipped.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARLowpower.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARPageData.h"
#include "model/cpu/Ferro/ZELKCpuCortexA.h"
#include "model/quarn/ControlBinding.h"
#include "platform/mfc/DataExchange.h"

IMPLEMENT_DYNAMIC(CCortexARLowpower, GUI::CZELKpPropertyPage)

BEGIN_MESSAGE_MAP(CCortexARLowpower, GUI::CZELKpPropertyPage)
END_MESSAGE_MAP()

CCortexARLowpower::CCortexARLowpower(int coreIndex)
    : CZELKpPropertyPage(IDD_CORTEXAR_LOWPOWER), m_coreIndex(coreIndex) {}
CCortexARLowpower::~CCortexARLowpower() = default;

void CCortexARLowpower::DoDataExchange(CDataExchange* exchange) {
    CZELKpPropertyPage::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_LOWPOWER_SLEEP, m_sleep);
}

BOOL CCortexARLowpower::OnInitDialog() {
    CZELKpPropertyPage::OnInitDialog();
    m_firstInitialized = true;
    InitFromMarkup();
    LoadData();
    return TRUE;
}

BOOL CCortexARLowpower::OnSetActive() {
    LoadData();
    return CZELKpPropertyPage::OnSetActive();
}

BOOL CCortexARLowpower::OnKillActive() {
    // The tick reaches the record before the base class handles the leaving of the page.
    SaveData();
    return CZELKpPropertyPage::OnKillActive();
}

void CCortexARLowpower::SaveData() {
    if (m_initialized == 0) {
        return;
    }
    if (CPU::Ferro::CZELKCpuCortexA* core = CortexARPageCore(m_coreIndex)) {
        core->sleep = m_sleep.GetCheck() == BST_CHECKED;
    }
}

void CCortexARLowpower::LoadData() {
    if (m_initialized == 0) {
        return;
    }
    if (CPU::Ferro::CZELKCpuCortexA* core = CortexARPageCore(m_coreIndex)) {
        m_sleep.SetCheck(core->sleep ? BST_CHECKED : BST_UNCHECKED);
    }
    // This runs without a core record too, since the enabling depends on the markup alone.
    UpdateEnableState();
}

void CCortexARLowpower::InitFromMarkup() {
    if (QUARN::CZELKQuarnCheckBox* sleep = CortexARPageSleepBox(m_coreIndex)) {
        QUARN::ApplyCheckBox(m_sleep, sleep);
    }
}

void CCortexARLowpower::UpdateEnableState() {
    if (m_initialized == 0) {
        return;
    }
    // Without a markup element the box keeps the enable state it has.
    if (QUARN::CZELKQuarnCheckBox* sleep = CortexARPageSleepBox(m_coreIndex)) {
        m_sleep.EnableWindow(sleep->enable ? TRUE : FALSE);
    }
}
