// The window classes the system provides: the dialog class and the controls.
#include "platform/win32/ControlSupport.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/WindowRegistry.h"

namespace platform::detail {

// Registers the built-in window classes on the first call; later calls return at once, so it can
// be called ahead of any use of a class.
void EnsureSystemClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the registrations, so a call arriving while they run returns instead of starting
    // them again.
    registered = true;
    struct SystemClass {
        const char* name;
        WNDPROC procedure;
        // Per-window storage: the controls that reserve it get room for one pointer-sized value,
        // while the static control, whose procedure keeps no state, reserves none.
        int extraBytes;
    };
    const SystemClass classes[] = {
        {WC_DIALOG, &DefDlgProcA, DLGWINDOWEXTRA},
        {WC_EDITA, &EditProcedure, sizeof(LONG_PTR)},
        {WC_BUTTONA, &ButtonProcedure, sizeof(LONG_PTR)},
        {WC_STATICA, &StaticProcedure, 0},
        {WC_COMBOBOXA, &ComboBoxProcedure, sizeof(LONG_PTR)},
        {UPDOWN_CLASSA, &UpDownProcedure, sizeof(LONG_PTR)},
        {WC_LISTVIEWA, &ListViewProcedure, sizeof(LONG_PTR)},
        {WC_HEADERA, &HeaderProcedure, sizeof(LONG_PTR)},
        {WC_TABCONTROLA, &TabControlProcedure, sizeof(LONG_PTR)},
        {TOOLTIPS_CLASSA, &ToolTipProcedure, sizeof(LONG_PTR)},
    };
    for (const SystemClass& systemClass : classes) {
        // Value initialization leaves the fields not set below at zero or null.
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = systemClass.procedure;
        windowClass.cbWndExtra = systemClass.extraBytes;
        windowClass.lpszClassName = systemClass.name;
        RegisterClassA(&windowClass);
    }
}

} // namespace platform::detail
