/*
 * Edits the configuration record of one Ethernet controller in a form whose ranges, options and
 * defaults come from the markup category of the same channel. Tables of member pointers tie markup
 * names, controls and record fields together, and loops over them fill, show and save. On showing,
 * the markup defaults come first, then the record's values, then the task values asked from the
 * host. The limits act while an edit is typed in and again when it is left. After the host has
 * been asked, the record is looked up again, because the old pointer may no longer hold.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/EtherView.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/ItemDataToInt.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/PageEditText.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"
#include "framework/host/ZELKpApp.h"
#include "framework/host/ZELKpDocument.h"
#include "framework/host/ZELKpStaticModuleResource.h"
#include "framework/util/NumberText.h"
#include "model/kernel/Ferro/ZELKTask.h"
#include "model/quarn/ControlBinding.h"
#include "model/quarn/ZELKQuarnUIContainer.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win32/Edit.h"
#include "platform/win32/Imm.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

using Limited = CEtherView::LimitedEdit;

// The edits held to their markup limits while typed and when left, in the order of the message map.
constexpr Limited kLimited[] = {
    {&CEtherView::m_levelEdit, "CFG_ETHER_INTLVL", "IDC_ED_INTLVL", false},
    {&CEtherView::m_phyIdEdit, "CFG_ETHER_PHYID", "IDC_ED_PHYID", false},
    {&CEtherView::m_txBufferEdit, "CFG_ETHER_TXBUFFERCNT", "IDC_ED_TX_BUFFER", false},
    {&CEtherView::m_rxBufferEdit, "CFG_ETHER_RXBUFFERCNT", "IDC_ED_RX_BUFFER", false},
    {&CEtherView::m_bufferSizeEdit, "CFG_ETHER_BUFFERSIZE", "IDC_ED_BUFFER_SIZE", false},
    {&CEtherView::m_ctlPriorityEdit, "CFG_ETHER_CTLTASKPRI", "IDC_ED_CTL_TASK_PRI", false},
    {&CEtherView::m_sndPriorityEdit, "CFG_ETHER_SNDTASKPRI", "IDC_ED_SND_TASK_PRI", false},
    {&CEtherView::m_rcvPriorityEdit, "CFG_ETHER_RCVTASKPRI", "IDC_ED_RCV_TASK_PRI", false},
    {&CEtherView::m_ctlStackEdit, "CFG_ETHER_CTLTASKSTK", "IDC_ED_CTL_TASK_STK", true},
    {&CEtherView::m_sndStackEdit, "CFG_ETHER_SNDTASKSTK", "IDC_ED_SND_TASK_STK", true},
    {&CEtherView::m_rcvStackEdit, "CFG_ETHER_RCVTASKSTK", "IDC_ED_RCV_TASK_STK", true},
};

// The spin boxes the markup sets up, in that order. The control task's are only limits.
struct SpinBinding {
    // The two names are looked up as child and grandchild of the channel's category: the parameter
    // first, the control element below it.
    const char* parameter;
    const char* control;
    // Pointers to members, not to objects, let one constant table serve any instance of the view;
    // they are applied with this->*.
    CSpinButtonCtrl CEtherView::*spin;
    CEdit CEtherView::*edit;
};

constexpr SpinBinding kLevelSpins[] = {
    {"CFG_ETHER_INTLVL", "IDC_ED_INTLVL", &CEtherView::m_levelSpin, &CEtherView::m_levelEdit},
    {"CFG_ETHER_PHYID", "IDC_ED_PHYID", &CEtherView::m_phyIdSpin, &CEtherView::m_phyIdEdit},
};

// The control task has no row here, so neither a showing nor the reset button puts markup defaults
// into its priority and stack edits. Their texts come from FillTaskEdits.
constexpr SpinBinding kBufferAndTaskSpins[] = {
    {"CFG_ETHER_TXBUFFERCNT", "IDC_ED_TX_BUFFER", &CEtherView::m_txBufferSpin, &CEtherView::m_txBufferEdit},
    {"CFG_ETHER_RXBUFFERCNT", "IDC_ED_RX_BUFFER", &CEtherView::m_rxBufferSpin, &CEtherView::m_rxBufferEdit},
    {"CFG_ETHER_BUFFERSIZE", "IDC_ED_BUFFER_SIZE", &CEtherView::m_bufferSizeSpin,
     &CEtherView::m_bufferSizeEdit},
    {"CFG_ETHER_SNDTASKPRI", "IDC_ED_SND_TASK_PRI", &CEtherView::m_sndPrioritySpin,
     &CEtherView::m_sndPriorityEdit},
    {"CFG_ETHER_RCVTASKPRI", "IDC_ED_RCV_TASK_PRI", &CEtherView::m_rcvPrioritySpin,
     &CEtherView::m_rcvPriorityEdit},
    {"CFG_ETHER_SNDTASKSTK", "IDC_ED_SND_TASK_STK", &CEtherView::m_sndStackSpin, &CEtherView::m_sndStackEdit},
    {"CFG_ETHER_RCVTASKSTK", "IDC_ED_RCV_TASK_STK", &CEtherView::m_rcvStackSpin, &CEtherView::m_rcvStackEdit},
};

// The option combos and the record fields that hold the chosen option's value. The MDC clock is last: it
// is saved into the first two records rather than the page's own.
struct ComboBinding {
    const char* parameter;
    const char* control;
    CComboBox CEtherView::*combo;
    // Holds the data of the chosen item, not its position in the combo.
    int CEther::*field;
};

constexpr ComboBinding kCombos[] = {
    {"CFG_ETHER_PHYTYPE", "IDC_CB_PHY_TYPE", &CEtherView::m_phyType, &CEther::phyType},
    {"CFG_ETHER_PHYMODE", "IDC_CB_PHY_MODE", &CEtherView::m_phyMode, &CEther::phyMode},
    {"CFG_ETHER_FILTERMODE", "IDC_CB_FILTER_MODE", &CEtherView::m_filterMode, &CEther::filterMode},
    {"CFG_ETHER_CSUM_MODE", "IDC_CB_CSUM_MODE", &CEtherView::m_checksumMode, &CEther::checksumMode},
    {"CFG_ETHER_MDC_CLK", "IDC_CB_MDC_CLK", &CEtherView::m_mdcClock, &CEther::mdcClock},
};
// The index of the last row, 4 with the five rows above. SaveData treats this index specially, so
// a new combo has to be inserted before the MDC clock row.
constexpr std::size_t kMdcClock = std::size(kCombos) - 1;

// The buffer edits as the record holds them.
struct CountBinding {
    CEdit CEtherView::*edit;
    int CEther::*field;
};

// These rows are used in both directions, by ShowRecord and by SaveData. The task rows below serve
// only the save, since their edits get their texts from the host and not from the record.
constexpr CountBinding kCounts[] = {
    {&CEtherView::m_txBufferEdit, &CEther::txBufferCount},
    {&CEtherView::m_rxBufferEdit, &CEther::rxBufferCount},
    {&CEtherView::m_bufferSizeEdit, &CEther::bufferSize},
};

// The hidden task edits that the save copies into the record.
constexpr CountBinding kTaskValues[] = {
    {&CEtherView::m_sndPriorityEdit, &CEther::sndTaskPriority},
    {&CEtherView::m_rcvPriorityEdit, &CEther::rcvTaskPriority},
    {&CEtherView::m_sndStackEdit, &CEther::sndTaskStack},
    {&CEtherView::m_rcvStackEdit, &CEther::rcvTaskStack},
};

// The kernel plug-in's tasks of the network driver and the edits of their priority and stack size.
struct TaskEdits {
    // Compared with the id of every task the host reports; a task with another id changes no edit.
    const char* id;
    CEdit CEtherView::*priority;
    CEdit CEtherView::*stack;
};

// The control task is displayed like the other two but has no row in kTaskValues, so its values
// are not copied into the record.
constexpr TaskEdits kTasks[] = {
    {"ID_ETH_CTL_TSK", &CEtherView::m_ctlPriorityEdit, &CEtherView::m_ctlStackEdit},
    {"ID_ETH_SND_TSK", &CEtherView::m_sndPriorityEdit, &CEtherView::m_sndStackEdit},
    {"ID_ETH_RCV_TSK", &CEtherView::m_rcvPriorityEdit, &CEtherView::m_rcvStackEdit},
};

// What the record's use flag enables, in this order; the jumbo-frame check box, the interrupt number and
// the group box keep their state.
constexpr UINT kUsedControls[] = {
    IDC_ETHER_LEVEL,
    IDC_ETHER_LEVEL_SPIN,
    IDC_ETHER_PHY_ID,
    IDC_ETHER_PHY_ID_SPIN,
    IDC_ETHER_PHY_TYPE,
    IDC_ETHER_PHY_MODE,
    IDC_ETHER_FILTER_MODE,
    IDC_ETHER_CSUM_MODE,
    IDC_ETHER_MDC_CLOCK,
    IDC_ETHER_TX_BUFFER,
    IDC_ETHER_TX_BUFFER_SPIN,
    IDC_ETHER_RX_BUFFER,
    IDC_ETHER_RX_BUFFER_SPIN,
    IDC_ETHER_BUFFER_SIZE,
    IDC_ETHER_BUFFER_SIZE_SPIN,
    IDC_ETHER_CTL_TASK_PRI,
    IDC_ETHER_CTL_TASK_PRI_SPIN,
    IDC_ETHER_SND_TASK_PRI,
    IDC_ETHER_SND_TASK_PRI_SPIN,
    IDC_ETHER_RCV_TASK_PRI,
    IDC_ETHER_RCV_TASK_PRI_SPIN,
    IDC_ETHER_RESET,
    IDC_ETHER_CTL_TASK_STK,
    IDC_ETHER_CTL_TASK_STK_SPIN,
    IDC_ETHER_SND_TASK_STK,
    IDC_ETHER_SND_TASK_STK_SPIN,
    IDC_ETHER_RCV_TASK_STK,
    IDC_ETHER_RCV_TASK_STK_SPIN,
};

CString Decimal(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace

IMPLEMENT_DYNCREATE(CEtherView, GUI::CZELKpFormView)

#define KS7_LIMITED_EDIT_HANDLERS(row, id)                                                                   \
    ON_EN_SETFOCUS(id, &CEtherView::OnLimitedSetFocus<row>)                                                  \
    ON_EN_CHANGE(id, &CEtherView::OnLimitedChange<row>)                                                      \
    ON_EN_KILLFOCUS(id, &CEtherView::OnLimitedKillFocus<row>)

BEGIN_MESSAGE_MAP(CEtherView, GUI::CZELKpFormView)
KS7_LIMITED_EDIT_HANDLERS(0, IDC_ETHER_LEVEL)
KS7_LIMITED_EDIT_HANDLERS(1, IDC_ETHER_PHY_ID)
KS7_LIMITED_EDIT_HANDLERS(2, IDC_ETHER_TX_BUFFER)
KS7_LIMITED_EDIT_HANDLERS(3, IDC_ETHER_RX_BUFFER)
KS7_LIMITED_EDIT_HANDLERS(4, IDC_ETHER_BUFFER_SIZE)
KS7_LIMITED_EDIT_HANDLERS(5, IDC_ETHER_CTL_TASK_PRI)
KS7_LIMITED_EDIT_HANDLERS(6, IDC_ETHER_SND_TASK_PRI)
KS7_LIMITED_EDIT_HANDLERS(7, IDC_ETHER_RCV_TASK_PRI)
KS7_LIMITED_EDIT_HANDLERS(8, IDC_ETHER_CTL_TASK_STK)
KS7_LIMITED_EDIT_HANDLERS(9, IDC_ETHER_SND_TASK_STK)
KS7_LIMITED_EDIT_HANDLERS(10, IDC_ETHER_RCV_TASK_STK)
ON_BN_CLICKED(IDC_ETHER_RESET, &CEtherView::OnBnClickedReset)
END_MESSAGE_MAP()

#undef KS7_LIMITED_EDIT_HANDLERS

CEtherView::CEtherView() : CZELKpFormView(IDD_ETHER_VIEW) {}
CEtherView::~CEtherView() = default;

void CEtherView::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_ETHER_GROUP, m_group);
    DDX_Control(exchange, IDC_ETHER_JUMBO_FRAME, m_jumboFrame);
    DDX_Control(exchange, IDC_ETHER_INT_NO, m_intNoEdit);
    DDX_Control(exchange, IDC_ETHER_INT_NO_SPIN, m_intNoSpin);
    DDX_Control(exchange, IDC_ETHER_LEVEL, m_levelEdit);
    DDX_Control(exchange, IDC_ETHER_LEVEL_SPIN, m_levelSpin);
    DDX_Control(exchange, IDC_ETHER_PHY_ID, m_phyIdEdit);
    DDX_Control(exchange, IDC_ETHER_PHY_ID_SPIN, m_phyIdSpin);
    DDX_Control(exchange, IDC_ETHER_PHY_TYPE, m_phyType);
    DDX_Control(exchange, IDC_ETHER_PHY_MODE, m_phyMode);
    DDX_Control(exchange, IDC_ETHER_FILTER_MODE, m_filterMode);
    DDX_Control(exchange, IDC_ETHER_CSUM_MODE, m_checksumMode);
    DDX_Control(exchange, IDC_ETHER_MDC_CLOCK, m_mdcClock);
    DDX_Control(exchange, IDC_ETHER_TX_BUFFER, m_txBufferEdit);
    DDX_Control(exchange, IDC_ETHER_TX_BUFFER_SPIN, m_txBufferSpin);
    DDX_Control(exchange, IDC_ETHER_RX_BUFFER, m_rxBufferEdit);
    DDX_Control(exchange, IDC_ETHER_RX_BUFFER_SPIN, m_rxBufferSpin);
    DDX_Control(exchange, IDC_ETHER_BUFFER_SIZE, m_bufferSizeEdit);
    DDX_Control(exchange, IDC_ETHER_BUFFER_SIZE_SPIN, m_bufferSizeSpin);
    DDX_Control(exchange, IDC_ETHER_CTL_TASK_PRI, m_ctlPriorityEdit);
    DDX_Control(exchange, IDC_ETHER_CTL_TASK_PRI_SPIN, m_ctlPrioritySpin);
    DDX_Control(exchange, IDC_ETHER_SND_TASK_PRI, m_sndPriorityEdit);
    DDX_Control(exchange, IDC_ETHER_SND_TASK_PRI_SPIN, m_sndPrioritySpin);
    DDX_Control(exchange, IDC_ETHER_RCV_TASK_PRI, m_rcvPriorityEdit);
    DDX_Control(exchange, IDC_ETHER_RCV_TASK_PRI_SPIN, m_rcvPrioritySpin);
    DDX_Control(exchange, IDC_ETHER_RESET, m_reset);
    DDX_Control(exchange, IDC_ETHER_CTL_TASK_STK, m_ctlStackEdit);
    DDX_Control(exchange, IDC_ETHER_SND_TASK_STK, m_sndStackEdit);
    DDX_Control(exchange, IDC_ETHER_RCV_TASK_STK, m_rcvStackEdit);
    DDX_Control(exchange, IDC_ETHER_CTL_TASK_STK_SPIN, m_ctlStackSpin);
    DDX_Control(exchange, IDC_ETHER_SND_TASK_STK_SPIN, m_sndStackSpin);
    DDX_Control(exchange, IDC_ETHER_RCV_TASK_STK_SPIN, m_rcvStackSpin);
}

void CEtherView::OnInitialUpdate() {
    // The base class runs the data exchange that attaches the control members to their windows, so
    // it has to come before any step that uses them.
    CFormView::OnInitialUpdate();
    if (!m_initialized) {
        SetCaption();
    }
    InitFromMarkup();
    // Set only after the first filling. Until then LimitedChange ignores the change notifications
    // which that filling causes, so the markup's texts are not corrected while the page is being
    // built.
    m_initialized = true;
    LoadData();
}

void CEtherView::SetContext(const ZELKP_VIEW_CONTEXT* context) {
    CZELKpFormView::SetContext(context);
    // The channel counts from 0 and selects three things: 1 stands for the second record, the
    // markup category Ethernet1 and the number 1 in the caption. It must be set before the first
    // showing, which is when the caption is written.
    m_channel = context->index;
}

void CEtherView::SetCaption() {
    CString caption;
    {
        CZELKpStaticModuleResource resources;
        caption.LoadString(IDS_ETHERNET);
    }
    caption += IntToString(m_channel).c_str();
    m_group.SetWindowText(caption);
}

CEther* CEtherView::Record() const {
    auto* configs =
        m_document != nullptr ? dynamic_cast<CCycloneVConfigs*>(m_document->GetConfigs()) : nullptr;
    // A channel outside the list gives null: with two records, 0 and 1 pass and 2 does not. The
    // pointer returned below points into that list, so it lasts only as long as the list is
    // unchanged.
    if (configs == nullptr || m_channel < 0 ||
        static_cast<std::size_t>(m_channel) >= configs->ethers.size()) {
        return nullptr;
    }
    return &configs->ethers[static_cast<std::size_t>(m_channel)];
}

QUARN::CZELKQuarnEther* CEtherView::Category() const {
    auto* settings =
        m_document != nullptr ? dynamic_cast<CCycloneVSettings*>(m_document->GetSettings()) : nullptr;
    if (settings == nullptr) {
        return nullptr;
    }
    // The longest possible name fits: 8 letters, up to 11 characters for an int and the
    // terminating zero make 20 bytes.
    char name[32];
    std::snprintf(name, sizeof name, "Ethernet%d", m_channel);
    // A child of that name but of another type counts as missing, because the cast then gives
    // null.
    return dynamic_cast<QUARN::CZELKQuarnEther*>(settings->etherSettings.FindChild(name));
}

bool CEtherView::HasChannel() const {
    return Record() != nullptr && Category() != nullptr;
}

// The category is looked up for each element, so the loops that call this need no markup pointer
// of their own. A missing category gives null, and callers then skip the control.
QUARN::CZELKQuarnElement* CEtherView::ElementOf(const char* parameter, const char* control) const {
    QUARN::CZELKQuarnEther* category = Category();
    return category != nullptr ? QUARN::FindGrandchild(category, parameter, control) : nullptr;
}

void CEtherView::InitFromMarkup() {
    QUARN::CZELKQuarnEther* category = Category();
    if (category == nullptr) {
        return;
    }
    if (QUARN::CZELKQuarnCheckBox* jumbo =
            QUARN::CheckBoxOf(ElementOf("CFG_ETHER_JUMBOFRAME", "IDC_CHK_JUMBOFRAME"))) {
        QUARN::ApplyCheckBox(m_jumboFrame, jumbo);
    } else {
        // Without a markup element the tick is cleared explicitly; otherwise a reset would leave
        // the tick of the record shown before.
        m_jumboFrame.SetCheck(BST_UNCHECKED);
    }
    // The number shown is that of the first interrupt service routine in the markup. It is for
    // display only, as SaveData does not read this edit.
    if (!category->isrs.empty()) {
        m_intNoEdit.SetWindowText(UIntToString(category->isrs.front().intNo).c_str());
    }
    for (const SpinBinding& spin : kLevelSpins) {
        if (auto* element = QUARN::SpinBoxOf(ElementOf(spin.parameter, spin.control))) {
            QUARN::ApplySpinBox(this->*spin.spin, element, this->*spin.edit);
        }
    }
    for (const ComboBinding& combo : kCombos) {
        if (auto* element = QUARN::ComboBoxOf(ElementOf(combo.parameter, combo.control))) {
            QUARN::ApplyComboBox(this->*combo.combo, element, false);
        }
    }
    for (const SpinBinding& spin : kBufferAndTaskSpins) {
        if (auto* element = QUARN::SpinBoxOf(ElementOf(spin.parameter, spin.control))) {
            QUARN::ApplySpinBox(this->*spin.spin, element, this->*spin.edit);
        }
    }
}

// Writes a record's values over what the controls hold. The task edits are left out, because
// FillTaskEdits gets their values from the host.
void CEtherView::ShowRecord(const CEther& record) {
    m_jumboFrame.SetCheck(record.jumboFrame ? BST_CHECKED : BST_UNCHECKED);
    m_levelEdit.SetWindowText(Decimal(record.interruptLevel));
    m_phyIdEdit.SetWindowText(Decimal(record.phyId));
    for (const ComboBinding& combo : kCombos) {
        QUARN::CZELKQuarnComboBox* element = QUARN::ComboBoxOf(ElementOf(combo.parameter, combo.control));
        if (element == nullptr) {
            continue;
        }
        // The record holds item data while the combo works with positions, so the value is
        // translated through the markup's items: with items carrying 0, 1 and 3, a field of 3
        // selects position 2. A value that no item carries leaves the selection as it was.
        auto item = element->FindItemByData(record.*combo.field);
        if (item != element->items.end()) {
            (this->*combo.combo).SetCurSel(static_cast<int>(std::distance(element->items.cbegin(), item)));
        }
    }
    for (const CountBinding& count : kCounts) {
        (this->*count.edit).SetWindowText(Decimal(record.*count.field));
    }
}

void CEtherView::LoadData() {
    CEther* record = Record();
    if (record == nullptr || Category() == nullptr) {
        // A project file with fewer controllers than the chip, or a side markup without this one: the page
        // shows what a new record holds and takes no input.
        ShowRecord(CEther());
        EnableInputs(false);
        // EnableInputs does not cover the jumbo-frame box, so it is disabled separately.
        m_jumboFrame.EnableWindow(FALSE);
        return;
    }
    ShowRecord(*record);
    FillTaskEdits();
    // The host may have answered with anything; the record is looked up again.
    if ((record = Record()) == nullptr) {
        return;
    }
    // Called for an unused controller as well, with the use flag passed along. The level comes
    // from the record, not from the edit.
    CCycloneVDocument::RegisterEtherObjects(m_document, m_channel, record->interruptLevel, record->use);
    UpdateEnableState();
}

void CEtherView::SaveData() {
    CEther* record = Record();
    // Without a record or its markup the page shows the values of a new CEther, which must not be
    // stored as if they had been entered.
    if (record == nullptr || Category() == nullptr) {
        return;
    }
    record->jumboFrame = m_jumboFrame.GetCheck() == BST_CHECKED;
    // The text is taken as it stands; keeping it within the markup's range is the work of
    // LimitedChange and LimitedKillFocus.
    record->interruptLevel = StringToLong(TrimmedWindowText(m_levelEdit));
    record->phyId = StringToLong(TrimmedWindowText(m_phyIdEdit));
    for (std::size_t i = 0; i < std::size(kCombos); ++i) {
        const ComboBinding& combo = kCombos[i];
        QUARN::CZELKQuarnComboBox* element = QUARN::ComboBoxOf(ElementOf(combo.parameter, combo.control));
        int selection = (this->*combo.combo).GetCurSel();
        // A combo without a selection reports -1. In that case, as with a missing element or a
        // position beyond the items, the field keeps its value.
        if (element == nullptr || selection < 0 ||
            static_cast<std::size_t>(selection) >= element->items.size()) {
            continue;
        }
        // The reverse of the lookup in ShowRecord: the selected position is turned back into the
        // item's data.
        int value = ItemDataToInt(element->items[static_cast<std::size_t>(selection)]);
        if (i != kMdcClock) {
            record->*combo.field = value;
            continue;
        }
        // The controllers share one MDC clock setting, held by the first two records.
        auto& ethers = dynamic_cast<CCycloneVConfigs*>(m_document->GetConfigs())->ethers;
        // Both bounds are needed: with a single record only ethers[0] is written, and with three
        // ethers[2] is left alone.
        for (std::size_t shared = 0; shared < 2 && shared < ethers.size(); ++shared) {
            ethers[shared].mdcClock = value;
        }
    }
    for (const CountBinding& count : kCounts) {
        record->*count.field = static_cast<int>(DigitsToUInt32(TrimmedWindowText(this->*count.edit)));
    }
    // The host is asked again just before the copy, so the record receives the kernel's present
    // task values and not the texts from the last showing. The edits of a task the host does not
    // report keep their text, and that text is what gets stored.
    FillTaskEdits();
    if ((record = Record()) == nullptr) {
        return;
    }
    for (const CountBinding& task : kTaskValues) {
        record->*task.field = static_cast<int>(DigitsToUInt32(TrimmedWindowText(this->*task.edit)));
    }
    // Comes last, when the record already holds the new level and all other values from the page.
    CCycloneVDocument::UpdateEtherIsrLevels(m_document, m_channel, *record);
}

void CEtherView::EnableInputs(bool enable) {
    for (UINT id : kUsedControls) {
        ::EnableWindow(::GetDlgItem(GetSafeHwnd(), static_cast<int>(id)), enable ? TRUE : FALSE);
    }
}

void CEtherView::UpdateEnableState() {
    CEther* record = Record();
    if (record == nullptr || Category() == nullptr) {
        EnableInputs(false);
        m_jumboFrame.EnableWindow(FALSE);
        return;
    }
    EnableInputs(record->use);
}

void CEtherView::FillTaskEdits() {
    CZELKpApp* app = GetPluginApp();
    if (app == nullptr) {
        return;
    }
    // Starts at 0 because the reply to the count question is not tested: if the host leaves the
    // variable alone, the loop below makes no turn and the edits keep their texts.
    int count = 0;
    ZELKP_PARAM_QUERY countQuery{"CFG_TSK_COUNT", ZELKP_PARAM_INT, 0, 0, &count, nullptr};
    app->SendToHost(ZELKP_MSG_QUERY_PARAM, ZELKP_KIND_KERNEL, reinterpret_cast<LPARAM>(&countQuery));
    // A count beyond the positions a question tells apart would only ask the same tasks again, for as long
    // as the host's count says.
    count = std::min(count, kQuestionPositions);
    for (int i = 0; i < count; ++i) {
        // A fresh object for each question, so that nothing from the previous answer can be taken
        // for part of this one.
        Kernel::Ferro::CZELKTask task;
        // The position is cut to 16 bits: 65535 goes through unchanged, while 65536 would become 0
        // and ask for the first task again.
        ZELKP_PARAM_QUERY taskQuery{"CFG_TSK_OBJECT", ZELKP_PARAM_INT, i & 0xFFFF, 0, &task, nullptr};
        // Only a reply of 1 counts as an answer. Any other skips this position alone, so a gap in
        // the host's list does not hide the tasks behind it.
        if (app->SendToHost(ZELKP_MSG_QUERY_PARAM, ZELKP_KIND_KERNEL, reinterpret_cast<LPARAM>(&taskQuery)) !=
            1) {
            continue;
        }
        for (const TaskEdits& edits : kTasks) {
            if (task.id == edits.id) {
                (this->*edits.priority).SetWindowText(Decimal(static_cast<int>(task.priority)));
                (this->*edits.stack).SetWindowText(Decimal(static_cast<int>(task.stackSize)));
            }
        }
    }
}

// With the whole text selected, the next typed digit replaces the corrected value instead of being
// appended to it. Setting the text raises a change notification, so LimitedChange runs again
// within this call; a value between the limits ends the repetition there.
void CEtherView::SetAndSelect(CEdit& edit, int value) {
    edit.SetWindowText(IntToString(value).c_str());
    edit.SendMessage(EM_SETSEL, 0, -1);
    edit.SendMessage(EM_SCROLLCARET);
}

// The row comes from the message map as a template argument, so the order there must match
// kLimited: row 4 is the buffer size in both. A mismatch would apply one edit's limits to another.
void CEtherView::LimitedSetFocus(int row) {
    CEdit& edit = this->*kLimited[row].edit;
    // Without an input context no input method can compose characters in this edit.
    // LimitedKillFocus gives the default context back.
    ImmAssociateContext(edit.GetSafeHwnd(), nullptr);
    // Once the focus has moved in, the whole text is selected.
    edit.PostMessage(EM_SETSEL, 0, -1);
}

// Corrects an empty text and one above the upper limit at once, but tolerates a value that is too
// small. With limits 10 to 200, typing 150 starts with 1, which must be allowed to stand; 300
// becomes 200 immediately, and an emptied edit shows 10.
void CEtherView::LimitedChange(int row) {
    const Limited& limited = kLimited[row];
    QUARN::CZELKQuarnSpinBox* spin =
        m_initialized ? QUARN::SpinBoxOf(ElementOf(limited.parameter, limited.control)) : nullptr;
    if (spin == nullptr) {
        return;
    }
    CEdit& edit = this->*limited.edit;
    CString text;
    edit.GetWindowText(text);
    if (text.str().empty()) {
        SetAndSelect(edit, spin->lower);
    } else if (StringToLong(TrimmedWindowText(edit)) > spin->upper) {
        SetAndSelect(edit, spin->upper);
    }
}

void CEtherView::LimitedKillFocus(int row) {
    const Limited& limited = kLimited[row];
    CEdit& edit = this->*limited.edit;
    // Done before the early return below, so that the edit gets its input context back even when
    // the markup has no limits for it.
    ImmAssociateContextEx(edit.GetSafeHwnd(), nullptr, IACE_DEFAULT);
    QUARN::CZELKQuarnSpinBox* spin =
        m_initialized ? QUARN::SpinBoxOf(ElementOf(limited.parameter, limited.control)) : nullptr;
    if (spin == nullptr) {
        return;
    }
    // The lower limit can be enforced now that typing is over: with a lower limit of 10, a 1 left
    // in the edit becomes 10.
    if (StringToLong(TrimmedWindowText(edit)) < spin->lower) {
        SetAndSelect(edit, spin->lower);
    } else if (limited.normalizeOnLeave) {
        // Reached only by the three stack sizes, rows 8 to 10, and only when the value is not
        // below the lower limit.
        QUARN::NormalizeSpinEdit(&edit, spin);
    }
}

void CEtherView::OnBnClickedReset() {
    // Only the controls go back to the markup's defaults; the record keeps its values until the
    // next SaveData. That save asks the host for the task values again, so defaults shown for a
    // task the host reports are replaced before they are stored.
    InitFromMarkup();
}
