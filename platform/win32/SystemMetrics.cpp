/*
 * Answers from a fixed switch, without asking the display.
 */
#include "platform/win32/SystemMetrics.h"

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    default:
        return 0;
    }
}
