// The page of one Ethernet controller: interrupt level, PHY, buffers, checksum and MDC clock, and jumbo
// frames. Ranges, options and defaults come from the channel's category of the Ethernet side markup, the
// values from the channel's record. The network tasks' priorities and stack sizes are not edited here:
// hidden edits take them from the kernel plug-in's tasks, and the save copies them into the record.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecords.h"
#include "framework/gui/ZELKpFormView.h"
#include "model/quarn/ZELKQuarnEther.h"
#include "platform/mfc/Controls.h"

class CEtherView : public GUI::CZELKpFormView {
    DECLARE_DYNCREATE(CEtherView)

public:
    // One of the eleven limited edits: the edit, its markup pair, and whether leaving it also puts the
    // value on the spin box's steps.
    struct LimitedEdit {
        CEdit CEtherView::*edit;
        const char* parameter;
        const char* control;
        bool normalizeOnLeave;
    };

    CEtherView();
    ~CEtherView() override;

    // The caption the first time, then the markup and the record.
    void OnInitialUpdate() override;
    // Keeps the document and the channel.
    void SetContext(const ZELKP_VIEW_CONTEXT* context) override;
    // Controls to record, the MDC clock into the records of channels 0 and 1; the channel's ISRs are
    // announced with the level. Nothing without a record or a category for the channel.
    void SaveData() override;
    // Record to controls, the hidden task edits from the kernel plug-in, the channel's kernel objects
    // announced, and the enable states. Without a record or a category the controls show the record's
    // reset values, all disabled, and nothing is announced or asked.
    void LoadData() override;
    // The category's ranges, items and defaults into the controls.
    void InitFromMarkup() override;
    // The record's use flag enables the page's inputs.
    void UpdateEnableState() override;

    // The group box: string 1017 and the channel.
    void SetCaption();
    // Priorities and stack sizes of the channel's network tasks from the kernel plug-in's task table; an
    // edit whose task it does not report keeps its text.
    void FillTaskEdits();

    bool m_initialized = false;
    int m_channel = 0;

    CStatic m_group;
    CButton m_jumboFrame;
    CEdit m_intNoEdit;
    CSpinButtonCtrl m_intNoSpin;
    CEdit m_levelEdit;
    CSpinButtonCtrl m_levelSpin;
    CEdit m_phyIdEdit;
    CSpinButtonCtrl m_phyIdSpin;
    CComboBox m_phyType;
    CComboBox m_phyMode;
    CComboBox m_filterMode;
    CComboBox m_checksumMode;
    CComboBox m_mdcClock;
    CEdit m_txBufferEdit;
    CSpinButtonCtrl m_txBufferSpin;
    CEdit m_rxBufferEdit;
    CSpinButtonCtrl m_rxBufferSpin;
    CEdit m_bufferSizeEdit;
    CSpinButtonCtrl m_bufferSizeSpin;
    CEdit m_ctlPriorityEdit;
    CSpinButtonCtrl m_ctlPrioritySpin;
    CEdit m_sndPriorityEdit;
    CSpinButtonCtrl m_sndPrioritySpin;
    CEdit m_rcvPriorityEdit;
    CSpinButtonCtrl m_rcvPrioritySpin;
    CButton m_reset;
    CEdit m_ctlStackEdit;
    CEdit m_sndStackEdit;
    CEdit m_rcvStackEdit;
    CSpinButtonCtrl m_ctlStackSpin;
    CSpinButtonCtrl m_sndStackSpin;
    CSpinButtonCtrl m_rcvStackSpin;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    // The three handlers of the limited edit in that row of the table.
    template <int Row>
    afx_msg void OnLimitedSetFocus() {
        LimitedSetFocus(Row);
    }
    template <int Row>
    afx_msg void OnLimitedChange() {
        LimitedChange(Row);
    }
    template <int Row>
    afx_msg void OnLimitedKillFocus() {
        LimitedKillFocus(Row);
    }
    // The markup defaults again; the record changes with the next save only.
    afx_msg void OnBnClickedReset();

    DECLARE_MESSAGE_MAP()

private:
    // The channel's record; null when the list is shorter.
    CEther* Record() const;
    // The channel's category in the Ethernet side markup, looked up afresh: a later markup load replaces
    // the categories. Null when there is none.
    QUARN::CZELKQuarnEther* Category() const;
    bool HasChannel() const;
    // The control element of the category's parameter; null when either is missing.
    QUARN::CZELKQuarnElement* ElementOf(const char* parameter, const char* control) const;
    void ShowRecord(const CEther& record);
    void EnableInputs(bool enable);

    void LimitedSetFocus(int row);
    void LimitedChange(int row);
    void LimitedKillFocus(int row);
    void SetAndSelect(CEdit& edit, int value);
};
