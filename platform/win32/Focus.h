// The keyboard focus: one window at a time, or none.
#pragma once

#include "platform/win32/Window.h"

// The old focus window gets WM_KILLFOCUS (naming the new one) while it still has the focus, then the new
// one gets WM_SETFOCUS (naming the old one). A disabled window cannot take the focus. The result is the
// window that had the focus, or NULL when the focus did not move.
HWND SetFocus(HWND window);
HWND GetFocus();
