/*
 * Shows one core's exceptions as list rows and carries changed handler names back to the records
 * and the host. Loading runs from host to records to rows, saving from rows to records to host.
 * The item data links a row to its record in both directions. Because the host may change the core
 * list while it is called or while the dialog runs, the core is looked up again afterwards instead
 * of keeping the old pointer.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARException.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CortexARDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARExcEdit.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARPageData.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/PageEditText.h"
#include "framework/util/NumberText.h"
#include "model/cpu/Ferro/ZELKCpuCortexA.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win32/MessageBox.h"

#include <string>

namespace {

constexpr int kTypeColumn = 1;
constexpr int kHandlerColumn = 2;

struct ColumnRow {
    UINT title;
    int width;
};
// The position in this table becomes the column index in the list, so kTypeColumn and
// kHandlerColumn must follow any change of order. Column 0, the number, needs no constant because
// InsertItem sets it as the item's own text.
const ColumnRow kColumns[] = {
    {IDS_HANDLER_NUMBER, 100},
    {IDS_EXCEPTION_TYPE, 200},
    {IDS_START_ADDRESS, 200},
};

} // namespace

IMPLEMENT_DYNAMIC(CCortexARException, GUI::CZELKpPropertyPage)

BEGIN_MESSAGE_MAP(CCortexARException, GUI::CZELKpPropertyPage)
ON_NOTIFY(NM_DBLCLK, IDC_EXC_LIST, &CCortexARException::OnNMDblclkExcList)
END_MESSAGE_MAP()

CCortexARException::CCortexARException(int coreIndex)
    : CZELKpPropertyPage(IDD_CORTEXAR_EXCEPTION), m_coreIndex(coreIndex) {}
CCortexARException::~CCortexARException() = default;

void CCortexARException::DoDataExchange(CDataExchange* exchange) {
    CZELKpPropertyPage::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_EXC_LIST, m_list);
}

BOOL CCortexARException::OnInitDialog() {
    CZELKpPropertyPage::OnInitDialog();
    if (!m_columnsBuilt) {
        InitListColumns();
    }
    InitFromMarkup();
    LoadData();
    return TRUE;
}

// Loading and saving talk to the host, which may destroy the page's window meanwhile; a page that is gone
// has no controls left to exchange and is neither entered nor left.
BOOL CCortexARException::OnSetActive() {
    LoadData();
    if (GetSafeHwnd() == nullptr) {
        return FALSE;
    }
    return CZELKpPropertyPage::OnSetActive();
}

BOOL CCortexARException::OnKillActive() {
    SaveData();
    if (GetSafeHwnd() == nullptr) {
        return FALSE;
    }
    return CZELKpPropertyPage::OnKillActive();
}

// The column titles are read from the resource handle as it is.
void CCortexARException::InitListColumns() {
    CHeaderCtrl* header = m_list.GetHeaderCtrl();
    // Column 0 is deleted on each turn because the remaining columns move down by one: three
    // columns take three deletions at 0. Without a header control the count is 0 and nothing is
    // deleted.
    for (int count = header != nullptr ? header->GetItemCount() : 0; count > 0; --count) {
        m_list.DeleteColumn(0);
    }
    // Single selection makes the selected row that the double-click handler looks up unambiguous.
    m_list.ModifyStyle(0, LVS_SINGLESEL | LVS_SHOWSELALWAYS);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
        CString title;
        title.LoadString(kColumns[i].title);
        m_list.InsertColumn(i, title, LVCFMT_LEFT, kColumns[i].width);
    }
    m_columnsBuilt = true;
}

void CCortexARException::FillRows(const std::vector<Kernel::Ferro::CZELKExc>& exceptions, bool records) {
    for (std::size_t i = 0; i < exceptions.size(); ++i) {
        const Kernel::Ferro::CZELKExc& exception = exceptions[i];
        // A sorted list puts the row where its number text belongs; the row is addressed where it went.
        int row = m_list.InsertItem(static_cast<int>(i), UIntToString(exception.no).c_str());
        // A failed insertion costs only this row. SaveData walks the rows, so the record without
        // one is not touched.
        if (row < 0) {
            continue;
        }
        // If record 2 is sorted to row 0, row 0 still carries 2, and a later save or double click
        // finds record 2.
        m_list.SetItemData(row, records ? static_cast<DWORD_PTR>(i) : kNoRecord);
        m_list.SetItemText(row, kTypeColumn, exception.type.c_str());
        m_list.SetItemText(row, kHandlerColumn, exception.hdr.c_str());
    }
}

void CCortexARException::InitFromMarkup() {
    CPU::Ferro::CZELKCpuCortexA reset;
    reset.Reset();
    m_list.DeleteAllItems();
    // With kNoRecord as item data these rows are skipped by SaveData and ignored by a double
    // click. They stay visible until a LoadData clears the list.
    FillRows(reset.exceptions, false);
}

void CCortexARException::LoadData() {
    if (m_initialized == 0) {
        return;
    }
    if (CCortexARDocument* document = CortexARPageDocument()) {
        document->LoadExceptionHandlersFromHost(m_coreIndex);
    }
    // The list is cleared even when no core is found below, so that rows of an earlier load do not
    // remain.
    m_list.DeleteAllItems();
    // The host may have changed the core list while it answered.
    CPU::Ferro::CZELKCpuCortexA* core = CortexARPageCore(m_coreIndex);
    if (core == nullptr) {
        return;
    }
    // The rows are filled from a copy, so a change of the core's list during the filling cannot
    // invalidate the reference that FillRows works with.
    const std::vector<Kernel::Ferro::CZELKExc> exceptions = core->exceptions;
    FillRows(exceptions, true);
    UpdateEnableState();
}

void CCortexARException::SaveData() {
    if (m_initialized == 0) {
        return;
    }
    CPU::Ferro::CZELKCpuCortexA* core = CortexARPageCore(m_coreIndex);
    if (core == nullptr) {
        return;
    }
    // Each row goes to the record it was filled from; a record without a row keeps its handler.
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        DWORD_PTR record = m_list.GetItemData(row);
        // kNoRecord is the largest DWORD_PTR, so this single test turns away both the reset rows
        // and positions beyond a list that has become shorter.
        if (record < core->exceptions.size()) {
            core->exceptions[record].hdr = TrimBlanks(m_list.GetItemText(row, kHandlerColumn).str());
        }
    }
    if (CCortexARDocument* document = CortexARPageDocument()) {
        document->SyncExceptionHandlers(m_coreIndex);
    }
}

void CCortexARException::OnNMDblclkExcList(NMHDR*, LRESULT* result) {
    *result = 0;
    // The search starts before the first row; with nothing selected it gives -1 and no dialog
    // opens.
    int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        return;
    }
    DWORD_PTR record = m_list.GetItemData(row);
    CPU::Ferro::CZELKCpuCortexA* core = CortexARPageCore(m_coreIndex);
    if (core == nullptr || record >= core->exceptions.size()) {
        return;
    }
    // The dialog edits a copy, so the record stays unchanged unless OK is pressed. Across the
    // dialog the record's position is kept, not its address.
    Kernel::Ferro::CZELKExc working = core->exceptions[record];
    CCortexARExcEdit dialog(this);
    dialog.m_exception = working;
    if (dialog.DoModal() != IDOK) {
        return;
    }
    working = dialog.m_exception;
    // The host may have changed the core list while the dialog ran.
    core = CortexARPageCore(m_coreIndex);
    // The position is tested against the present list: if it shrank to 5 records meanwhile,
    // position 5 fails and the edit is dropped.
    if (core == nullptr || record >= core->exceptions.size()) {
        return;
    }
    core->exceptions[record] = working;
    if (CCortexARDocument* document = CortexARPageDocument()) {
        document->SyncExceptionHandlers(m_coreIndex);
    }
    // The reload comes after the announcement, because it asks the host for the handlers and would
    // otherwise fetch the old name back.
    LoadData();
}
