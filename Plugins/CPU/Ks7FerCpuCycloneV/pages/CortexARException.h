// The exception page of a core's view: a report list of the core's CPU exceptions (number, type, handler
// function). Each row carries the index of its exception record as item data, so that rows and records
// stay matched whatever order the list sorts its rows in. A double click opens the handler dialog for the
// row's record. The page keeps the host's handler objects in step with the records: leaving the page
// announces them, entering it reads them back from the host first.
//
// A core index without a core record leaves the list empty, and the page then stores and announces
// nothing.
#pragma once

#include "framework/gui/ZELKpPropertyPage.h"
#include "model/kernel/Ferro/ZELKExc.h"
#include "platform/mfc/ListCtrl.h"

#include <vector>

class CCortexARException : public GUI::CZELKpPropertyPage {
    DECLARE_DYNAMIC(CCortexARException)

public:
    explicit CCortexARException(int coreIndex);
    ~CCortexARException() override;

    // The columns once, then the rows of a reset core, then the core's own.
    BOOL OnInitDialog() override;
    // Entering the page reloads it; leaving it saves it.
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // Every row's trimmed handler text into its record, then the core's handlers announced to the host.
    void SaveData() override;
    // The handlers asked from the host into the records, then one row per record.
    void LoadData() override;
    // The rows of a freshly reset core record, standing for no record of the core.
    void InitFromMarkup() override;

    // The item data of a row that stands for no record.
    static constexpr DWORD_PTR kNoRecord = static_cast<DWORD_PTR>(-1);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    afx_msg void OnNMDblclkExcList(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

    bool m_columnsBuilt = false;
    CMFCListCtrl m_list;
    int m_coreIndex;

private:
    void InitListColumns();
    // One row per exception, with the item data of its position in records, or kNoRecord for every row.
    void FillRows(const std::vector<Kernel::Ferro::CZELKExc>& exceptions, bool records);
};
