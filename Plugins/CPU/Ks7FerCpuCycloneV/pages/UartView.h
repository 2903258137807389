// The page of one UART channel: use, device id, interrupt level, buffer sizes, flow-control levels, the
// FIFO with its trigger levels, and the module clock. Limits, options and defaults come from the channel's
// controls in the markup, the values from the channel's record; the page keeps the channel's kernel
// objects announced at the host.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecords.h"
#include "framework/gui/ZELKpFormView.h"
#include "framework/util/TVKMaskedEdit.h"
#include "model/quarn/ZELKQuarnFerUart.h"
#include "platform/mfc/Controls.h"

class CUartView : public GUI::CZELKpFormView {
    DECLARE_DYNCREATE(CUartView)

public:
    CUartView();
    ~CUartView() override;

    // Sets the controls up the first time, applies the markup, then loads the record.
    void OnInitialUpdate() override;
    // Keeps the document and the channel.
    void SetContext(const ZELKP_VIEW_CONTEXT* context) override;
    // Controls to record. Nothing without a record or markup for the channel.
    void SaveData() override;
    // Record to controls, then the channel's kernel objects are announced (added when used, else removed)
    // and the enable states set. Without a record or markup for the channel the controls show the
    // record's reset values, all disabled, and nothing is announced.
    void LoadData() override;
    // Markup to controls: ranges, options with their values, defaults and enable flags.
    void InitFromMarkup() override;
    // The use check box enables the rest; FIFO off disables both trigger combos.
    void UpdateEnableState() override;

    bool m_initialized = false;
    bool m_updating = false; // while the page itself writes the level edit
    int m_channel = 0;

    CStatic m_group;
    CButton m_use;
    CTVKMaskedEdit m_deviceId;
    CEdit m_levelEdit;
    CSpinButtonCtrl m_levelSpin;
    CEdit m_txBufferEdit;
    CSpinButtonCtrl m_txBufferSpin;
    CEdit m_rxBufferEdit;
    CSpinButtonCtrl m_rxBufferSpin;
    CEdit m_xoffEdit;
    CSpinButtonCtrl m_xoffSpin;
    CEdit m_xonEdit;
    CSpinButtonCtrl m_xonSpin;
    CComboBox m_rxTrigger;
    CComboBox m_txTrigger;
    CButton m_fifo;
    CEdit m_clockEdit;
    CSpinButtonCtrl m_clockSpin;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    afx_msg void OnBnClickedUartUse();
    afx_msg void OnEnKillfocusUartLevel();
    // The buffer and flow-control edits keep what was typed when they lose the focus.
    afx_msg void OnEnKillfocusKeepText();
    afx_msg void OnEnChangeUartLevel();
    afx_msg void OnBnClickedFifo();

    DECLARE_MESSAGE_MAP()

private:
    // The device id's characters and the group box caption.
    void SetupControls();
    // The channel's record in the configuration data; null when the list is shorter.
    CUart* Record() const;
    // The channel element of the markup; null when the UART category or the channel is missing.
    QUARN::CZELKQuarnFerUart::Channel* MarkupChannel() const;
    // Both of the above exist.
    bool HasChannel() const;
    // The channel's controls by markup id; the empty container when the page has no settings.
    const QUARN::CZELKQuarnUIContainer& Controls() const;
    void ShowRecord(const CUart& record);
    // Every control but the use check box.
    void EnableInputs(bool enable);
};
