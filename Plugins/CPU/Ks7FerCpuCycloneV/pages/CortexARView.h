// The view of one processor core: a property sheet, laid over the template's placeholder, with the core's
// exception page and its low-power page. The pages are made on the first showing and reloaded on every
// one; switching tabs saves the page left and reloads the page entered.
#pragma once

#include "framework/gui/ZELKpFormView.h"
#include "framework/gui/ZELKpPropertySheet.h"

class CCortexARException;
class CCortexARLowpower;

class CCortexARView : public GUI::CZELKpFormView {
    DECLARE_DYNCREATE(CCortexARView)

public:
    CCortexARView();
    // The low-power page goes first, then the exception page, then the sheet.
    ~CCortexARView() override;

    // The pages on the first call, then every page reloaded.
    void OnInitialUpdate() override;
    // The context's document, and its index as the core index.
    void SetContext(const ZELKP_VIEW_CONTEXT* context) override;
    // Every page's SaveData, in page order.
    void SaveData() override;
    // Every page's LoadData, in page order, then the enabling.
    void LoadData() override;
    // The sheet enabled, and every page made editable.
    void UpdateEnableState() override;

protected:
    void CreatePages();

    bool m_pagesBuilt = false;
    GUI::CZELKpPropertySheet m_sheet;
    CCortexARException* m_exceptionPage = nullptr;
    CCortexARLowpower* m_lowpowerPage = nullptr;
    int m_coreIndex = 0;

    DECLARE_MESSAGE_MAP()
};
