// The base of the plug-in's modal dialogs: the page protocol (fill from the markup, load, save, enable)
// and a dialog that Enter and Escape never end; only its own buttons do.
#pragma once

#include "platform/mfc/Dialog.h"

namespace GUI {

class CZELKpDialog : public CDialogEx {
    DECLARE_DYNAMIC(CZELKpDialog)

public:
    explicit CZELKpDialog(UINT templateId, CWnd* parent = nullptr);
    ~CZELKpDialog() override;

    // The controls into the configuration data.
    virtual void SaveData();
    // The configuration data into the controls, ending with UpdateEnableState.
    virtual void LoadData();
    // Ranges, items and defaults of the controls from the markup.
    virtual void InitFromMarkup();
    // Which controls are enabled, from the others.
    virtual void UpdateEnableState();

    // Enter and Escape go to the focused control like any other key instead of to the dialog manager.
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()
};

} // namespace GUI
