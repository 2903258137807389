// Dialog data exchange: DoDataExchange binds controls to member objects (DDX_Control) when UpdateData
// runs it.
#pragma once

#include "platform/mfc/Wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    // The control with this identifier in the dialog; a missing one raises CNotSupportedException.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
};

// Subclasses the dialog's control id into control the first time; an object already bound stays bound
// (later exchanges change nothing).
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
