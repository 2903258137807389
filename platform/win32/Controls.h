// Every control class of the system, as one include: the standard controls (buttons, combo boxes, edits,
// statics) and the common controls.
#pragma once

#include "platform/win32/Button.h"
#include "platform/win32/ComboBox.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Edit.h"
#include "platform/win32/Static.h"
