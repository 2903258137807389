/*
 * Appends each beep's type to one function-local list shared by all callers, which grows until
 * ClearBeeps empties it.
 */
#include "platform/win32/Beep.h"

namespace {

std::vector<UINT>& Recorded() {
    static std::vector<UINT> beeps;
    return beeps;
}

} // namespace

BOOL MessageBeep(UINT type) {
    Recorded().push_back(type);
    return TRUE;
}

namespace platform {

const std::vector<UINT>& Beeps() {
    return Recorded();
}

void ClearBeeps() {
    Recorded().clear();
}

} // namespace platform
