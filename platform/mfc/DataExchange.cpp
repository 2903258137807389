/*
 * Looks up a dialog's control by identifier, records it as the exchange's last control and binds
 * it to a member object by subclassing.
 */
#include "platform/mfc/DataExchange.h"

#include "platform/mfc/Exception.h"

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
    HWND control = GetDlgItem(m_pDlgWnd->m_hWnd, id);
    if (control == nullptr) {
        // Throws before the last-control fields change, so they still describe the previous
        // control.
        AfxThrowNotSupportedException();
    }
    m_hWndLastControl = control;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    HWND control = PrepareCtrl(id);
    // Must follow PrepareCtrl, which clears this flag.
    m_bEditLastControl = TRUE;
    return control;
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    if (control.m_hWnd != nullptr) {
        return;
    }
    HWND window = exchange->PrepareCtrl(id);
    if (!control.SubclassWindow(window)) {
        AfxThrowNotSupportedException(); // the control belongs to another object already
    }
}
