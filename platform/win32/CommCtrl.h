// The common controls (as commctrl.h): up-down, list view and header, tab control, tooltip.
#pragma once

#include "platform/win32/ListView.h"
#include "platform/win32/TabControl.h"
#include "platform/win32/ToolTip.h"
#include "platform/win32/UpDown.h"
