#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/A9PTimerView.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/A9Document.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/PageEditText.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/A9Configs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/A9Settings.h"
#include "model/quarn/ControlBinding.h"
#include "platform/mfc/DataExchange.h"

#include <cinttypes>
#include <cstdio>

namespace {

const char* const kUseId = "IDC_CHK_PTIMER_USE";
const char* const kLevelId = "IDC_ED_PTIMER_IMASK";
const char* const kClockId = "IDC_ED_PTIMER_CLK";

void EnablePair(CWnd& edit, CWnd& spin, bool enable) {
    edit.EnableWindow(enable ? TRUE : FALSE);
    spin.EnableWindow(enable ? TRUE : FALSE);
}

} // namespace

IMPLEMENT_DYNCREATE(CA9PTimerView, GUI::CZELKpFormView)

BEGIN_MESSAGE_MAP(CA9PTimerView, GUI::CZELKpFormView)
ON_EN_KILLFOCUS(IDC_PTIMER_LEVEL, &CA9PTimerView::OnEnKillfocusTimerLevel)
ON_BN_CLICKED(IDC_PTIMER_USE, &CA9PTimerView::OnBnClickedTimerUse)
ON_EN_CHANGE(IDC_PTIMER_LEVEL, &CA9PTimerView::OnEnChangeTimerLevel)
END_MESSAGE_MAP()

CA9PTimerView::CA9PTimerView() : CZELKpFormView(IDD_A9_PTIMER) {}
CA9PTimerView::~CA9PTimerView() = default;

CPTimer* CA9PTimerView::Record() const {
    if (m_document == nullptr || Controls() == nullptr) {
        return nullptr;
    }
    auto* configs = dynamic_cast<CA9Configs*>(m_document->GetConfigs());
    return configs != nullptr ? &configs->timer : nullptr;
}

QUARN::CZELKQuarnUIContainer* CA9PTimerView::Controls() const {
    if (m_document == nullptr) {
        return nullptr;
    }
    auto* settings = dynamic_cast<CA9Settings*>(m_document->GetSettings());
    QUARN::CZELKQuarnFerPTimer* timer = settings != nullptr ? settings->GetPTimer() : nullptr;
    return timer != nullptr ? &timer->GetControlMap() : nullptr;
}

void CA9PTimerView::DoDataExchange(CDataExchange* exchange) {
    CZELKpFormView::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PTIMER_USE, m_use);
    DDX_Control(exchange, IDC_PTIMER_LEVEL, m_level);
    DDX_Control(exchange, IDC_PTIMER_LEVEL_SPIN, m_levelSpin);
    DDX_Control(exchange, IDC_PTIMER_CLOCK, m_clock);
    DDX_Control(exchange, IDC_PTIMER_CLOCK_SPIN, m_clockSpin);
}

void CA9PTimerView::OnInitialUpdate() {
    CZELKpFormView::OnInitialUpdate();
    InitFromMarkup();
    m_initialized = true;
    LoadData();
}

void CA9PTimerView::SaveData() {
    CPTimer* record = Record();
    if (record == nullptr) {
        return;
    }
    record->use = m_use.GetCheck() == BST_CHECKED;
    record->interruptLevel = EditTextToUInt32(m_level);
    record->clock = EditTextToUInt64(m_clock);
}

void CA9PTimerView::LoadData() {
    CPTimer* record = Record();
    if (record == nullptr) {
        return;
    }
    m_use.SetCheck(record->use ? BST_CHECKED : BST_UNCHECKED);
    char text[32];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(record->interruptLevel));
    m_updating = true;
    m_level.SetWindowText(text);
    m_updating = false;
    std::snprintf(text, sizeof text, "%" PRIu64, record->clock);
    m_clock.SetWindowText(text);
    // The host may call back into the plug-in while it takes the announcement.
    const std::uint32_t level = record->interruptLevel;
    const bool use = record->use;
    CA9Document::NotifyTimerIsr(m_document, level, use);
    UpdateEnableState();
}

void CA9PTimerView::InitFromMarkup() {
    QUARN::CZELKQuarnUIContainer* controls = Controls();
    if (controls == nullptr) {
        return;
    }
    if (QUARN::CZELKQuarnCheckBox* use = controls->CheckBoxOf(kUseId)) {
        QUARN::ApplyCheckBox(m_use, use);
    }
    if (QUARN::CZELKQuarnSpinBox* level = controls->SpinBoxOf(kLevelId)) {
        m_updating = true;
        QUARN::ApplySpinBox(m_levelSpin, level, m_level);
        m_updating = false;
    }
    if (QUARN::CZELKQuarnSpinBox* clock = controls->SpinBoxOf(kClockId)) {
        QUARN::ApplySpinBox(m_clockSpin, clock, m_clock);
    }
}

void CA9PTimerView::UpdateEnableState() {
    QUARN::CZELKQuarnUIContainer* controls = Controls();
    if (controls == nullptr || Record() == nullptr) {
        return;
    }
    bool used = false;
    if (QUARN::CZELKQuarnCheckBox* use = controls->CheckBoxOf(kUseId)) {
        m_use.EnableWindow(use->enable ? TRUE : FALSE);
        used = use->enable && m_use.GetCheck() == BST_CHECKED;
    }
    if (!used) {
        EnablePair(m_level, m_levelSpin, false);
        EnablePair(m_clock, m_clockSpin, false);
        return;
    }
    // An element of another kind has no enable flag: its controls keep their state.
    if (QUARN::CZELKQuarnSpinBox* level = controls->SpinBoxOf(kLevelId)) {
        EnablePair(m_level, m_levelSpin, level->enable);
    }
    if (QUARN::CZELKQuarnSpinBox* clock = controls->SpinBoxOf(kClockId)) {
        EnablePair(m_clock, m_clockSpin, clock->enable);
    }
}

void CA9PTimerView::OnEnKillfocusTimerLevel() {
    QUARN::CZELKQuarnUIContainer* controls = Controls();
    if (controls == nullptr) {
        return;
    }
    if (QUARN::CZELKQuarnSpinBox* level = controls->SpinBoxOf(kLevelId)) {
        QUARN::NormalizeSpinEdit(&m_level, level);
    }
}

void CA9PTimerView::OnBnClickedTimerUse() {
    if (!m_initialized) {
        return;
    }
    SaveData();
    if (CPTimer* record = Record()) {
        const std::uint32_t level = record->interruptLevel;
        const bool use = record->use;
        CA9Document::NotifyTimerIsr(m_document, level, use);
    }
    UpdateEnableState();
}

void CA9PTimerView::OnEnChangeTimerLevel() {
    if (!m_initialized) {
        return;
    }
    const std::uint32_t value = EditTextToUInt32(m_level);
    QUARN::CZELKQuarnUIContainer* controls = Controls();
    QUARN::CZELKQuarnSpinBox* level = controls != nullptr ? controls->SpinBoxOf(kLevelId) : nullptr;
    CPTimer* record = Record();
    if (level == nullptr || record == nullptr) {
        return;
    }
    if (static_cast<std::uint32_t>(level->lower) <= value &&
        value <= static_cast<std::uint32_t>(level->upper) && !m_updating) {
        record->interruptLevel = value;
        CA9Document::UpdateTimerIsrLevel(m_document, value);
    }
}
