/*
 * Loads one exception from the working copy into three edits and, on OK, takes just the handler
 * name back into that copy. The copy must be filled before DoModal, since OnInitDialog reads it at
 * once. Nothing here reaches a core's record; that step is left to the owner.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARExcEdit.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/PageEditText.h"
#include "framework/util/NumberText.h"
#include "platform/mfc/DataExchange.h"

IMPLEMENT_DYNAMIC(CCortexARExcEdit, GUI::CZELKpDialog)

BEGIN_MESSAGE_MAP(CCortexARExcEdit, GUI::CZELKpDialog)
END_MESSAGE_MAP()

CCortexARExcEdit::CCortexARExcEdit(CWnd* parent) : CZELKpDialog(IDD_CORTEXAR_EXCEDIT, parent) {}
CCortexARExcEdit::~CCortexARExcEdit() = default;

void CCortexARExcEdit::DoDataExchange(CDataExchange* exchange) {
    CZELKpDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_EXC_NUMBER, m_number);
    DDX_Control(exchange, IDC_EXC_TYPE, m_type);
    DDX_Control(exchange, IDC_EXC_HANDLER, m_handler);
}

BOOL CCortexARExcEdit::OnInitDialog() {
    CZELKpDialog::OnInitDialog();
    InitHandlerEdit();
    InitFromMarkup();
    LoadData();
    return TRUE;
}

void CCortexARExcEdit::InitHandlerEdit() {
    m_handler.m_allowed = "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
}

void CCortexARExcEdit::SaveData() {
    // Number and type are not read back, so they stay as the owner set them. An emptied edit
    // stores an empty handler name.
    m_exception.hdr = TrimmedWindowText(m_handler);
}

void CCortexARExcEdit::LoadData() {
    m_number.SetWindowText(UIntToString(m_exception.no).c_str());
    m_type.SetWindowText(m_exception.type.c_str());
    m_handler.SetWindowText(m_exception.hdr.c_str());
    UpdateEnableState();
}

void CCortexARExcEdit::OnOK() {
    // The copy is filled before the base class handles OK, so the owner finds the new name as soon
    // as DoModal returns.
    SaveData();
    CZELKpDialog::OnOK();
}
