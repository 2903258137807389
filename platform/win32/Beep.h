// Sounds are not played here; each MessageBeep is recorded for the tests.
#pragma once

#include "platform/win32/Types.h"

#include <vector>

BOOL MessageBeep(UINT type);

namespace platform {

// The types of every MessageBeep since the last clear, in order (0xFFFFFFFF is the simple beep).
const std::vector<UINT>& Beeps();
void ClearBeeps();

} // namespace platform
