// The modal dialog in which the handler function of one CPU exception is named. The number and the type
// are shown read-only; the name edit takes only the characters of an identifier. OK stores the trimmed
// name in the dialog's working copy; Cancel, the close box, Enter and Escape store nothing.
#pragma once

#include "framework/gui/ZELKpDialog.h"
#include "framework/util/TVKMaskedEdit.h"
#include "model/kernel/Ferro/ZELKExc.h"
#include "platform/mfc/Controls.h"

class CCortexARExcEdit : public GUI::CZELKpDialog {
    DECLARE_DYNAMIC(CCortexARExcEdit)

public:
    explicit CCortexARExcEdit(CWnd* parent = nullptr);
    ~CCortexARExcEdit() override;

    BOOL OnInitDialog() override;
    // The name edit's text, without white space at its ends, into the working copy.
    void SaveData() override;
    // The working copy's number, type and handler into the edits.
    void LoadData() override;
    // The identifier characters as the name edit's allowed set.
    virtual void InitHandlerEdit();

    // The exception being edited; the owner fills it before DoModal and reads it after IDOK.
    Kernel::Ferro::CZELKExc m_exception;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;

    CEdit m_number;
    CEdit m_type;
    CTVKMaskedEdit m_handler;

    DECLARE_MESSAGE_MAP()
};
