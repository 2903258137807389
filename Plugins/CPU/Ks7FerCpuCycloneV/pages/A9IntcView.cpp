#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/A9IntcView.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/PageEditText.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/A9Configs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/A9Settings.h"
#include "framework/host/ZELKpDocument.h"
#include "model/quarn/ControlBinding.h"
#include "platform/mfc/DataExchange.h"

#include <cstdio>

namespace {

const char* const kUseId = "IDC_CHK_INTC_USE";
const char* const kBitsId = "IDC_ED_BITS";

} // namespace

IMPLEMENT_DYNCREATE(CA9IntcView, GUI::CZELKpFormView)

BEGIN_MESSAGE_MAP(CA9IntcView, GUI::CZELKpFormView)
ON_EN_KILLFOCUS(IDC_INTC_BITS, &CA9IntcView::OnEnKillfocusBits)
ON_BN_CLICKED(IDC_INTC_USE, &CA9IntcView::OnBnClickedIntcUse)
ON_EN_CHANGE(IDC_INTC_BITS, &CA9IntcView::OnEnChangeBits)
END_MESSAGE_MAP()

CA9IntcView::CA9IntcView() : CZELKpFormView(IDD_A9_INTC) {}
CA9IntcView::~CA9IntcView() = default;

std::string CA9IntcView::PriorityMaskText(std::uint32_t bits) {
    // Above 8 bits the shift, taken modulo 32, would come round to small counts again; such a count has no
    // priority value in 8 bits, and the mask is 0 as the parameter answers give it.
    const std::uint32_t mask = bits <= 8 ? (0xFFu << (8u - bits)) & 0xFFu : 0u;
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", mask);
    return text;
}

CIntc* CA9IntcView::Record() const {
    if (m_document == nullptr || Controls() == nullptr) {
        return nullptr;
    }
    auto* configs = dynamic_cast<CA9Configs*>(m_document->GetConfigs());
    return configs != nullptr ? &configs->intc : nullptr;
}

QUARN::CZELKQuarnUIContainer* CA9IntcView::Controls() const {
    if (m_document == nullptr) {
        return nullptr;
    }
    auto* settings = dynamic_cast<CA9Settings*>(m_document->GetSettings());
    QUARN::CZELKQuarnFerINTC* intc = settings != nullptr ? settings->GetIntc() : nullptr;
    return intc != nullptr ? &intc->GetControlMap() : nullptr;
}

void CA9IntcView::DoDataExchange(CDataExchange* exchange) {
    CZELKpFormView::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_INTC_USE, m_use);
    DDX_Control(exchange, IDC_INTC_BITS, m_bits);
    DDX_Control(exchange, IDC_INTC_BITS_SPIN, m_bitsSpin);
    DDX_Control(exchange, IDC_INTC_MASK, m_mask);
}

void CA9IntcView::OnInitialUpdate() {
    CZELKpFormView::OnInitialUpdate();
    InitFromMarkup();
    m_initialized = true;
    LoadData();
}

void CA9IntcView::SaveData() {
    CIntc* record = Record();
    if (record == nullptr) {
        return;
    }
    record->use = m_use.GetCheck() == BST_CHECKED;
    record->priorityBits = static_cast<std::int32_t>(EditTextToUInt32(m_bits));
}

void CA9IntcView::LoadData() {
    CIntc* record = Record();
    if (record == nullptr) {
        return;
    }
    m_use.SetCheck(record->use ? BST_CHECKED : BST_UNCHECKED);
    char text[16];
    std::snprintf(text, sizeof text, "%d", record->priorityBits);
    m_updating = true;
    m_bits.SetWindowText(text);
    m_updating = false;
    m_mask.SetWindowText(PriorityMaskText(static_cast<std::uint32_t>(record->priorityBits)).c_str());
    UpdateEnableState();
}

void CA9IntcView::InitFromMarkup() {
    QUARN::CZELKQuarnUIContainer* controls = Controls();
    if (controls == nullptr) {
        return;
    }
    if (QUARN::CZELKQuarnCheckBox* use = controls->CheckBoxOf(kUseId)) {
        QUARN::ApplyCheckBox(m_use, use);
    }
    if (QUARN::CZELKQuarnSpinBox* bits = controls->SpinBoxOf(kBitsId)) {
        m_updating = true;
        QUARN::ApplySpinBox(m_bitsSpin, bits, m_bits);
        m_updating = false;
    }
}

void CA9IntcView::UpdateEnableState() {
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
        m_bits.EnableWindow(FALSE);
        m_bitsSpin.EnableWindow(FALSE);
        return;
    }
    // A bits element of another kind has no enable flag: the controls keep their state.
    if (QUARN::CZELKQuarnSpinBox* bits = controls->SpinBoxOf(kBitsId)) {
        m_bits.EnableWindow(bits->enable ? TRUE : FALSE);
        m_bitsSpin.EnableWindow(bits->enable ? TRUE : FALSE);
    }
}

void CA9IntcView::OnEnKillfocusBits() {
    QUARN::CZELKQuarnUIContainer* controls = Controls();
    if (controls == nullptr) {
        return;
    }
    if (QUARN::CZELKQuarnSpinBox* bits = controls->SpinBoxOf(kBitsId)) {
        QUARN::NormalizeSpinEdit(&m_bits, bits);
    }
}

void CA9IntcView::OnBnClickedIntcUse() {
    if (!m_initialized) {
        return;
    }
    SaveData();
    UpdateEnableState();
}

void CA9IntcView::OnEnChangeBits() {
    if (!m_initialized) {
        return;
    }
    const std::uint32_t value = EditTextToUInt32(m_bits);
    QUARN::CZELKQuarnUIContainer* controls = Controls();
    QUARN::CZELKQuarnSpinBox* bits = controls != nullptr ? controls->SpinBoxOf(kBitsId) : nullptr;
    CIntc* record = Record();
    if (bits == nullptr || record == nullptr) {
        return;
    }
    if (static_cast<std::uint32_t>(bits->lower) <= value &&
        value <= static_cast<std::uint32_t>(bits->upper) && !m_updating) {
        record->priorityBits = static_cast<std::int32_t>(value);
        m_mask.SetWindowText(PriorityMaskText(value).c_str());
    }
}
