// The low-power page of a core's view: one check box, whether the core sleeps when idle. The markup's
// sleep check box of the core gives its enable flag and its first tick; the core's record its value.
// Leaving the page saves it, entering it reloads it. Before its window exists the page saves nothing.
#pragma once

#include "framework/gui/ZELKpPropertyPage.h"
#include "platform/mfc/Controls.h"

class CCortexARLowpower : public GUI::CZELKpPropertyPage {
    DECLARE_DYNAMIC(CCortexARLowpower)

public:
    explicit CCortexARLowpower(int coreIndex);
    ~CCortexARLowpower() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void SaveData() override;
    void LoadData() override;
    void InitFromMarkup() override;
    // The box is enabled by the markup element's enable flag, never by its value.
    void UpdateEnableState() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    DECLARE_MESSAGE_MAP()

    bool m_firstInitialized = false;
    CButton m_sleep;
    int m_coreIndex;
};
