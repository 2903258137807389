/*
 * Edits one UART channel by moving values between three places: the chip markup (ranges, options,
 * defaults), the channel's record in the project, and the controls. The markup is applied first
 * and the record is shown over it; saving copies the controls back. The interrupt level also takes
 * a faster path, since a valid change goes to the record and the kernel objects while the user
 * types. Both the record and the markup channel must exist for the page to take input, and they
 * are looked up again at each use. Two flags, m_initialized and m_updating, keep the page's own
 * writes from being taken for the user's.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/UartView.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/PageEditText.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"
#include "framework/host/ZELKpDocument.h"
#include "framework/host/ZELKpStaticModuleResource.h"
#include "framework/util/NumberText.h"
#include "model/quarn/ControlBinding.h"
#include "platform/mfc/DataExchange.h"

#include <cstdint>
#include <iterator>

namespace {

// Names of controls in the markup, not window ids. When the channel's control map has no entry for
// a name, the steps that need it are skipped.
constexpr const char* kUseId = "IDC_CHK_UART_USE";
constexpr const char* kLevelId = "IDC_ED_UART_IMASK";
constexpr const char* kFifoId = "IDC_CHK_FIFO";
constexpr const char* kRxTriggerId = "IDC_CB_RTRG";
constexpr const char* kTxTriggerId = "IDC_CB_TTRG";
constexpr const char* kClockId = "IDC_ED_UART_CLK";

// The buffer and flow-control edits: markup control, edit and spin, record field.
struct SizeBinding {
    // Key into the channel's control map.
    const char* markupId;
    CEdit CUartView::*edit;
    CSpinButtonCtrl CUartView::*spin;
    // Signed in the record but shown and read back as unsigned 32-bit.
    int CUart::*field;
};

// A row here covers range, display, save and enabling at once. The data exchange and the message
// map still need their own entries for a new edit.
constexpr SizeBinding kSizes[] = {
    {"IDC_ED_BUFSZ_TX", &CUartView::m_txBufferEdit, &CUartView::m_txBufferSpin, &CUart::txBufferSize},
    {"IDC_ED_BUFSZ_RX", &CUartView::m_rxBufferEdit, &CUartView::m_rxBufferSpin, &CUart::rxBufferSize},
    {"IDC_ED_XOFF_LVL", &CUartView::m_xoffEdit, &CUartView::m_xoffSpin, &CUart::xoffLevel},
    {"IDC_ED_XON_LVL", &CUartView::m_xonEdit, &CUartView::m_xonSpin, &CUart::xonLevel},
};

// The trigger combos: markup control, combo, record field holding the option's data value.
struct TriggerBinding {
    const char* markupId;
    CComboBox CUartView::*combo;
    // Holds the option's data value, not its position in the list.
    int CUart::*field;
};

constexpr TriggerBinding kTriggers[] = {
    {kRxTriggerId, &CUartView::m_rxTrigger, &CUart::rxTrigger},
    {kTxTriggerId, &CUartView::m_txTrigger, &CUart::txTrigger},
};

// The device id becomes a C identifier of the generated sources, with hyphens.
constexpr const char* kDeviceIdCharacters =
    "-_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The value passes through a variable argument list, so its type must match the format exactly;
// this is why callers cast to unsigned long for %lu and to unsigned long long for %llu.
CString Formatted(const char* format, auto value) {
    CString text;
    text.Format(format, value);
    return text;
}

} // namespace

IMPLEMENT_DYNCREATE(CUartView, GUI::CZELKpFormView)

BEGIN_MESSAGE_MAP(CUartView, GUI::CZELKpFormView)
ON_BN_CLICKED(IDC_UART_USE, &CUartView::OnBnClickedUartUse)
ON_EN_KILLFOCUS(IDC_UART_LEVEL, &CUartView::OnEnKillfocusUartLevel)
ON_EN_KILLFOCUS(IDC_UART_TX_BUFFER, &CUartView::OnEnKillfocusKeepText)
ON_EN_KILLFOCUS(IDC_UART_RX_BUFFER, &CUartView::OnEnKillfocusKeepText)
ON_EN_KILLFOCUS(IDC_UART_XOFF, &CUartView::OnEnKillfocusKeepText)
ON_EN_KILLFOCUS(IDC_UART_XON, &CUartView::OnEnKillfocusKeepText)
ON_EN_CHANGE(IDC_UART_LEVEL, &CUartView::OnEnChangeUartLevel)
ON_BN_CLICKED(IDC_UART_FIFO, &CUartView::OnBnClickedFifo)
END_MESSAGE_MAP()

CUartView::CUartView() : CZELKpFormView(IDD_UART_VIEW) {}
CUartView::~CUartView() = default;

// Ties the members to the template's windows. It runs from the base class's initial update, and
// until then the members have no window to act on.
void CUartView::DoDataExchange(CDataExchange* exchange) {
    CZELKpFormView::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_UART_USE, m_use);
    DDX_Control(exchange, IDC_UART_DEVICE_ID, m_deviceId);
    DDX_Control(exchange, IDC_UART_LEVEL, m_levelEdit);
    DDX_Control(exchange, IDC_UART_LEVEL_SPIN, m_levelSpin);
    DDX_Control(exchange, IDC_UART_TX_BUFFER, m_txBufferEdit);
    DDX_Control(exchange, IDC_UART_TX_BUFFER_SPIN, m_txBufferSpin);
    DDX_Control(exchange, IDC_UART_RX_BUFFER, m_rxBufferEdit);
    DDX_Control(exchange, IDC_UART_RX_BUFFER_SPIN, m_rxBufferSpin);
    DDX_Control(exchange, IDC_UART_XOFF, m_xoffEdit);
    DDX_Control(exchange, IDC_UART_XOFF_SPIN, m_xoffSpin);
    DDX_Control(exchange, IDC_UART_XON, m_xonEdit);
    DDX_Control(exchange, IDC_UART_XON_SPIN, m_xonSpin);
    DDX_Control(exchange, IDC_UART_GROUP, m_group);
    DDX_Control(exchange, IDC_UART_RX_TRIGGER, m_rxTrigger);
    DDX_Control(exchange, IDC_UART_TX_TRIGGER, m_txTrigger);
    DDX_Control(exchange, IDC_UART_FIFO, m_fifo);
    DDX_Control(exchange, IDC_UART_CLOCK, m_clockEdit);
    DDX_Control(exchange, IDC_UART_CLOCK_SPIN, m_clockSpin);
}

void CUartView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    if (!m_initialized) {
        SetupControls();
    }
    // The markup goes first because it also writes default values, which LoadData then replaces
    // with the record's. During the first pass m_initialized is still false, so change messages
    // from these writes are ignored.
    InitFromMarkup();
    m_initialized = true;
    LoadData();
}

// Must run before the initial update, since the caption, the record and the markup channel all
// depend on the index. The context must not be null.
void CUartView::SetContext(const ZELKP_VIEW_CONTEXT* context) {
    CZELKpFormView::SetContext(context);
    m_channel = context->index;
}

void CUartView::SetupControls() {
    m_deviceId.m_allowed = kDeviceIdCharacters;
    CString caption;
    {
        // The inner block ends this object's life as soon as the string is loaded.
        CZELKpStaticModuleResource resources;
        caption.LoadString(IDS_UART);
    }
    // The number follows the string directly, so channel 0 appends just "0".
    caption += IntToString(m_channel).c_str();
    m_group.SetWindowText(caption);
}

// Points into the document's own list, so callers fetch it anew instead of keeping it. With two
// records, index 2 gives null.
CUart* CUartView::Record() const {
    auto* configs =
        m_document != nullptr ? dynamic_cast<CCycloneVConfigs*>(m_document->GetConfigs()) : nullptr;
    if (configs == nullptr || m_channel < 0 || static_cast<std::size_t>(m_channel) >= configs->uarts.size()) {
        return nullptr;
    }
    return &configs->uarts[static_cast<std::size_t>(m_channel)];
}

QUARN::CZELKQuarnFerUart::Channel* CUartView::MarkupChannel() const {
    auto* settings =
        m_document != nullptr ? dynamic_cast<CCycloneVSettings*>(m_document->GetSettings()) : nullptr;
    QUARN::CZELKQuarnFerUart* uart = settings != nullptr ? settings->GetUart() : nullptr;
    if (uart == nullptr || m_channel < 0 || static_cast<std::size_t>(m_channel) >= uart->channels.size()) {
        return nullptr;
    }
    return uart->channels[static_cast<std::size_t>(m_channel)];
}

bool CUartView::HasChannel() const {
    return Record() != nullptr && MarkupChannel() != nullptr;
}

// The fallback to the shared empty container lets callers chain a lookup without testing for
// settings first; they test the element they get.
const QUARN::CZELKQuarnUIContainer& CUartView::Controls() const {
    auto* settings =
        m_document != nullptr ? dynamic_cast<CCycloneVSettings*>(m_document->GetSettings()) : nullptr;
    return settings != nullptr ? settings->GetUartControlMap(m_channel) : QUARN::EmptyUIContainer;
}

void CUartView::InitFromMarkup() {
    QUARN::CZELKQuarnFerUart::Channel* channel = MarkupChannel();
    if (channel == nullptr) {
        return;
    }
    if (auto* use = Controls().CheckBoxOf(kUseId)) {
        QUARN::ApplyCheckBox(m_use, use);
    }
    m_deviceId.SetWindowText(channel->GetUartId().c_str());
    // Filling the level edit raises its change message. When the markup is applied again
    // m_initialized is already true, and without this flag the markup's default would be stored as
    // the record's level.
    m_updating = true;
    if (auto* level = Controls().SpinBoxOf(kLevelId)) {
        QUARN::ApplySpinBox(m_levelSpin, level, m_levelEdit);
    }
    m_updating = false;
    for (const SizeBinding& size : kSizes) {
        if (auto* element = Controls().SpinBoxOf(size.markupId)) {
            QUARN::ApplySpinBox(this->*size.spin, element, this->*size.edit);
        }
    }
    for (const TriggerBinding& trigger : kTriggers) {
        if (auto* element = Controls().ComboBoxOf(trigger.markupId)) {
            QUARN::ApplyComboBox(this->*trigger.combo, element, true);
        }
    }
    if (auto* fifo = Controls().CheckBoxOf(kFifoId)) {
        QUARN::ApplyCheckBox(m_fifo, fifo);
    }
    if (auto* clock = Controls().SpinBoxOf(kClockId)) {
        QUARN::ApplySpinBox(m_clockSpin, clock, m_clockEdit);
    }
}

void CUartView::ShowRecord(const CUart& record) {
    m_use.SetCheck(record.use ? BST_CHECKED : BST_UNCHECKED);
    m_deviceId.SetWindowText(record.id.c_str());
    // Setting the text raises the change message at once; the flag stops the handler from writing
    // the value back and announcing it a second time.
    m_updating = true;
    m_levelEdit.SetWindowText(Formatted("%d", record.interruptLevel));
    m_updating = false;
    // Unsigned both ways, so unusual values survive: a field of -1 shows as 4294967295, and
    // SaveData turns that back into -1.
    for (const SizeBinding& size : kSizes) {
        (this->*size.edit)
            .SetWindowText(
                Formatted("%lu", static_cast<unsigned long>(static_cast<std::uint32_t>(record.*size.field))));
    }
    for (const TriggerBinding& trigger : kTriggers) {
        QUARN::CZELKQuarnComboBox* element = Controls().ComboBoxOf(trigger.markupId);
        if (element == nullptr) {
            continue;
        }
        // The option's position among the markup items is used as the combo index, so the combo
        // must list them in the same order. A value that matches no option leaves the selection as
        // it was.
        auto option = element->FindItemByData(record.*trigger.field);
        if (option != element->items.end()) {
            (this->*trigger.combo)
                .SetCurSel(static_cast<int>(std::distance(element->items.cbegin(), option)));
        }
    }
    m_fifo.SetCheck(record.fifo ? BST_CHECKED : BST_UNCHECKED);
    m_clockEdit.SetWindowText(Formatted("%llu", static_cast<unsigned long long>(record.clock)));
}

void CUartView::LoadData() {
    CUart* record = Record();
    if (record == nullptr || MarkupChannel() == nullptr) {
        // A project file with fewer channels than the chip, or a chip markup without this channel: the page
        // shows what a new record holds and takes no input.
        ShowRecord(CUart());
        // Disabled separately because EnableInputs leaves the use box out.
        m_use.EnableWindow(FALSE);
        EnableInputs(false);
        return;
    }
    // Comes before UpdateEnableState, which reads the use and FIFO boxes from the screen rather
    // than from the record.
    ShowRecord(*record);
    CCycloneVDocument::RegisterUartObjects(m_channel, m_document, record->interruptLevel, record->use);
    UpdateEnableState();
}

void CUartView::SaveData() {
    CUart* record = Record();
    // Without the markup channel the controls show a new record's values, so saving them would
    // overwrite the project's real ones.
    if (record == nullptr || MarkupChannel() == nullptr) {
        return;
    }
    record->use = m_use.GetCheck() == BST_CHECKED;
    record->id = TrimmedWindowText(m_deviceId);
    // Text that does not start with a digit is stored as 0, and the markup range is not checked
    // here.
    record->interruptLevel = static_cast<int>(DigitsToUInt32(TrimmedWindowText(m_levelEdit)));
    for (const SizeBinding& size : kSizes) {
        record->*size.field = static_cast<int>(DigitsToUInt32(TrimmedWindowText(this->*size.edit)));
    }
    // A combo without a selection keeps the record's value: the combo's error value is no option's.
    for (const TriggerBinding& trigger : kTriggers) {
        CComboBox& combo = this->*trigger.combo;
        int selection = combo.GetCurSel();
        if (selection != CB_ERR) {
            // Stores the item's data, by which ShowRecord finds the option again.
            record->*trigger.field = static_cast<int>(combo.GetItemData(selection));
        }
    }
    record->fifo = m_fifo.GetCheck() == BST_CHECKED;
    record->clock = StringToUInt64(TrimmedWindowText(m_clockEdit));
}

void CUartView::EnableInputs(bool enable) {
    const BOOL state = enable ? TRUE : FALSE;
    m_deviceId.EnableWindow(state);
    m_levelEdit.EnableWindow(state);
    m_levelSpin.EnableWindow(state);
    for (const SizeBinding& size : kSizes) {
        (this->*size.edit).EnableWindow(state);
        (this->*size.spin).EnableWindow(state);
    }
    m_fifo.EnableWindow(state);
    m_rxTrigger.EnableWindow(state);
    m_txTrigger.EnableWindow(state);
    m_clockEdit.EnableWindow(state);
    m_clockSpin.EnableWindow(state);
}

// Works as a cascade: the use box governs all other inputs, and the FIFO box in turn governs the
// two trigger combos. With use cleared the triggers are disabled even if FIFO is checked.
void CUartView::UpdateEnableState() {
    if (!HasChannel()) {
        m_use.EnableWindow(FALSE);
        EnableInputs(false);
        return;
    }
    // Stays false when the markup has no use box, so the page then takes no input.
    bool used = false;
    if (auto* use = Controls().CheckBoxOf(kUseId)) {
        m_use.EnableWindow(use->enable ? TRUE : FALSE);
        used = use->enable && m_use.GetCheck() == BST_CHECKED;
    }
    if (!used) {
        EnableInputs(false);
        return;
    }
    // A control without a markup element keeps its present state.
    auto enableSpin = [](CEdit& edit, CSpinButtonCtrl& spin, const QUARN::CZELKQuarnSpinBox* element) {
        if (element != nullptr) {
            edit.EnableWindow(element->enable ? TRUE : FALSE);
            spin.EnableWindow(element->enable ? TRUE : FALSE);
        }
    };
    enableSpin(m_levelEdit, m_levelSpin, Controls().SpinBoxOf(kLevelId));
    for (const SizeBinding& size : kSizes) {
        enableSpin(this->*size.edit, this->*size.spin, Controls().SpinBoxOf(size.markupId));
    }
    bool fifoOn = false;
    if (auto* fifo = Controls().CheckBoxOf(kFifoId)) {
        m_fifo.EnableWindow(fifo->enable ? TRUE : FALSE);
        fifoOn = fifo->enable && m_fifo.GetCheck() == BST_CHECKED;
    }
    for (const TriggerBinding& trigger : kTriggers) {
        if (auto* element = Controls().ComboBoxOf(trigger.markupId)) {
            (this->*trigger.combo).EnableWindow(element->enable && fifoOn ? TRUE : FALSE);
        }
    }
    enableSpin(m_clockEdit, m_clockSpin, Controls().SpinBoxOf(kClockId));
    // The device id has no markup switch in this method, so it follows the use box alone.
    m_deviceId.EnableWindow(TRUE);
}

void CUartView::OnBnClickedUartUse() {
    if (!m_initialized || !HasChannel()) {
        return;
    }
    // Takes the level from the edit, which may hold text not yet in the record. The record's use
    // flag itself changes with SaveData.
    auto level = static_cast<std::int32_t>(DigitsToUInt32(TrimmedWindowText(m_levelEdit)));
    CCycloneVDocument::RegisterUartObjects(m_channel, m_document, level, m_use.GetCheck() == BST_CHECKED);
    UpdateEnableState();
}

void CUartView::OnEnKillfocusUartLevel() {
    if (!m_initialized || MarkupChannel() == nullptr) {
        return;
    }
    // Done on leaving the edit rather than while typing, so that a half-typed number is not
    // altered.
    if (auto* level = Controls().SpinBoxOf(kLevelId)) {
        QUARN::NormalizeSpinEdit(&m_levelEdit, level);
    }
}

// The four size edits share this handler, which leaves their text as typed until SaveData reads
// it.
void CUartView::OnEnKillfocusKeepText() {}

// Runs at each keystroke. With a range of 16 to 240, typing 160 passes through 1, which is
// ignored, then 16 and 160, which are both stored and announced. An empty edit counts as 0.
void CUartView::OnEnChangeUartLevel() {
    if (!m_initialized) {
        return;
    }
    std::uint32_t value = DigitsToUInt32(TrimmedWindowText(m_levelEdit));
    CUart* record = Record();
    auto* level = MarkupChannel() != nullptr ? Controls().SpinBoxOf(kLevelId) : nullptr;
    if (record == nullptr || level == nullptr) {
        return;
    }
    if (static_cast<std::uint32_t>(level->lower) <= value &&
        value <= static_cast<std::uint32_t>(level->upper) && !m_updating) {
        record->interruptLevel = static_cast<int>(value);
        CCycloneVDocument::UpdateUartObjects(m_channel, m_document, record->interruptLevel);
    }
}

// The new check state affects just the enabling here; the record receives it with the next save.
void CUartView::OnBnClickedFifo() {
    UpdateEnableState();
}
