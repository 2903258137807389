// The interrupt-controller page: how many priority bits the Cortex-A9's interrupt controller implements,
// and the priority mask that follows from it. The page edits the configuration's interrupt-controller
// record; ranges, defaults and enable flags come from the markup's INTC category.
//
// A document without that record or without the INTC category leaves the page as its template made it: it
// then neither shows nor stores anything.
#pragma once

#include "framework/gui/ZELKpFormView.h"
#include "platform/mfc/Controls.h"

#include <cstdint>
#include <string>

class CIntc;
namespace QUARN {
class CZELKQuarnUIContainer;
}

class CA9IntcView : public GUI::CZELKpFormView {
    DECLARE_DYNCREATE(CA9IntcView)

public:
    CA9IntcView();
    ~CA9IntcView() override;

    // The controls reset from the markup, then filled from the record; every time the view is shown.
    void OnInitialUpdate() override;
    // The use flag and the parsed bits text into the record, without a range test.
    void SaveData() override;
    // The record into the controls, then the enabling rule.
    void LoadData() override;
    void InitFromMarkup() override;
    // The bits controls are enabled only when the use flag is set and the markup enables its box, then as
    // the bits element says.
    void UpdateEnableState() override;

    // "0x%X" of the low 8 bits of 0xFF shifted left by (8 - bits): 0xFF for 8 bits, 0xF0 for 4, 0x0 for 0
    // and for every count above 8.
    static std::string PriorityMaskText(std::uint32_t bits);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    afx_msg void OnEnKillfocusBits();
    afx_msg void OnBnClickedIntcUse();
    // A typed value within the markup range reaches the record at once.
    afx_msg void OnEnChangeBits();

    DECLARE_MESSAGE_MAP()

    bool m_initialized = false;
    bool m_updating = false; // the page itself writes the bits edit
    CButton m_use;
    CEdit m_bits;
    CSpinButtonCtrl m_bitsSpin;
    CEdit m_mask;

private:
    // Null when the document has no such record or no INTC category.
    CIntc* Record() const;
    QUARN::CZELKQuarnUIContainer* Controls() const;
};
