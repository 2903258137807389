// The private-timer page: the interrupt level of the timer that the kernel uses as its tick, and the
// timer's input frequency. The page edits the configuration's timer record; ranges, defaults and enable
// flags come from the markup's PrivateTimer category. It keeps the timer's interrupt service routine
// announced at the host: on every showing, on a change of the use flag and on every level typed within
// range.
//
// A document without that record or without the PrivateTimer category leaves the page as its template made
// it: it then neither shows, stores nor announces anything.
#pragma once

#include "framework/gui/ZELKpFormView.h"
#include "platform/mfc/Controls.h"

class CPTimer;
namespace QUARN {
class CZELKQuarnUIContainer;
}

class CA9PTimerView : public GUI::CZELKpFormView {
    DECLARE_DYNCREATE(CA9PTimerView)

public:
    CA9PTimerView();
    ~CA9PTimerView() override;

    // The controls reset from the markup, then filled from the record; every time the view is shown.
    void OnInitialUpdate() override;
    // The use flag, the level (32-bit) and the clock (64-bit) into the record, without range tests.
    void SaveData() override;
    // The record into the controls, the timer's ISR announced, then the enabling rule.
    void LoadData() override;
    void InitFromMarkup() override;
    // Without the use flag every level and clock control is disabled; otherwise each pair follows its
    // element's enable flag.
    void UpdateEnableState() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    afx_msg void OnEnKillfocusTimerLevel();
    afx_msg void OnBnClickedTimerUse();
    // A typed level within the markup range reaches the record and the host at once.
    afx_msg void OnEnChangeTimerLevel();

    DECLARE_MESSAGE_MAP()

    bool m_initialized = false;
    bool m_updating = false; // the page itself writes the level edit
    CButton m_use;
    CEdit m_level;
    CSpinButtonCtrl m_levelSpin;
    CEdit m_clock;
    CSpinButtonCtrl m_clockSpin;

private:
    // Null when the document has no such record or no PrivateTimer category.
    CPTimer* Record() const;
    QUARN::CZELKQuarnUIContainer* Controls() const;
};
