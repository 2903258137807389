// Dialog boxes: windows made from a template of the module's resources, and the dialog manager, which
// moves the focus with Tab and Shift+Tab and turns Enter and Escape into the default and cancel commands.
#pragma once

#include "platform/win32/Resource.h"
#include "platform/win32/ResourceLoad.h"
#include "platform/win32/Window.h"

using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
// Templates are the resource tables' records here, not the binary form.
using LPCDLGTEMPLATEA = const platform::DialogTemplate*;

inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_3DLOOK = 0x0004;
inline constexpr DWORD DS_FIXEDSYS = 0x0008;
inline constexpr DWORD DS_NOFAILCREATE = 0x0010;
inline constexpr DWORD DS_CONTROL = 0x0400;
inline constexpr DWORD DS_CENTER = 0x0800;
inline constexpr DWORD DS_SHELLFONT = DS_SETFONT | DS_FIXEDSYS;

inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;

// WM_GETDLGCODE answers.
inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
inline constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
inline constexpr LRESULT DLGC_HASSETSEL = 0x0008;
inline constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;
inline constexpr LRESULT DLGC_STATIC = 0x0100;
inline constexpr LRESULT DLGC_BUTTON = 0x2000;

// The extra slots of the dialog class.
inline constexpr int DWLP_MSGRESULT = 0;
inline constexpr int DWLP_DLGPROC = static_cast<int>(sizeof(LONG_PTR));
inline constexpr int DWLP_USER = static_cast<int>(2 * sizeof(LONG_PTR));
inline constexpr int DLGWINDOWEXTRA = static_cast<int>(7 * sizeof(LONG_PTR));

inline constexpr const char* WC_DIALOG = "#32770";

// Finds the template (an integer resource name) in the module's resources.
HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC procedure,
                        LPARAM param);
// Creates the dialog window (hidden), then its controls in template order with their texts in code
// page 932, then sends WM_INITDIALOG; an answer TRUE gives the first tab stop the focus (a dialog that is
// itself a child leaves the focus where it is). The dialog is shown last when its template has WS_VISIBLE.
HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM param);
LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Records the result and hides the dialog; whoever runs it modally then destroys it.
BOOL EndDialog(HWND dialog, INT_PTR result);

// Handles the keyboard interface of the dialog for a message meant for it or one of its controls:
// Tab and Shift+Tab, Enter and Escape; every other such message is translated and dispatched here.
// FALSE for a message of another window.
BOOL IsDialogMessageA(HWND dialog, MSG* message);
// The next (or previous) visible, enabled control with WS_TABSTOP in template order, going into
// children with WS_EX_CONTROLPARENT and wrapping around; control itself when there is no other.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
BOOL MapDialogRect(HWND dialog, RECT* rect);

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int bufferMax);

namespace platform {

// The dialog template id in the module's resource table, or NULL.
const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id);

// Whether EndDialog was called for the dialog, and the result it was given.
bool DialogEnded(HWND dialog, INT_PTR* result = nullptr);

} // namespace platform
