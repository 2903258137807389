// Enabling or disabling a window's controls as a whole.
#pragma once

#include "platform/mfc/Wnd.h"

namespace GUI {

// Every direct child window of the window, first child to last sibling, is enabled (or disabled); the
// children's own children are left as they are. Nothing for a window that does not exist.
void EnableChildControls(CWnd* window, BOOL enable);

} // namespace GUI
