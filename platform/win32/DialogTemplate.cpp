// Dialogs made from the templates of a module's resource table.
#include "platform/win32/CodePage.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Edit.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Module.h"
#include "platform/win32/WindowRegistry.h"

namespace {

// Dialog base units follow the template's font: the average character is half as wide as the font is
// high, and a 9-point font is 12 pixels high. Without a font the system font's units apply.
DWORD BaseUnits(const platform::DialogTemplate& dialogTemplate) {
    if (dialogTemplate.fontName == nullptr || dialogTemplate.pointSize == 0) {
        return MAKELONG(8, 16);
    }
    // Adding 2 before dividing by 3 rounds to the nearest pixel: 8 points give 34 / 3 = 11.
    // Halving then truncates, so the width for that font is 5.
    auto height = static_cast<WORD>((dialogTemplate.pointSize * 4 + 2) / 3);
    return MAKELONG(static_cast<WORD>(height / 2), height);
}

// Converts the edges rather than the size, so controls that touch in the template still touch in
// pixels. The same cx can therefore differ by a pixel: with unitX 5, cx 1 spans 1 to 2 at x 1, but
// 3 to 5 at x 3.
RECT ToPixels(DWORD units, int x, int y, int cx, int cy) {
    int unitX = LOWORD(units);
    int unitY = HIWORD(units);
    return RECT{x * unitX / 4, y * unitY / 8, (x + cx) * unitX / 4, (y + cy) * unitY / 8};
}

} // namespace

namespace platform {

// Returns a pointer into the module's own table, not a copy; if an id occurs twice, the first
// entry wins.
const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id) {
    const ModuleResources* resources = FindModuleResources(module);
    if (resources == nullptr) {
        return nullptr;
    }
    for (std::size_t i = 0; i < resources->dialogCount; ++i) {
        if (resources->dialogs[i].id == id) {
            return &resources->dialogs[i];
        }
    }
    return nullptr;
}

} // namespace platform

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC procedure,
                        LPARAM param) {
    if (!IS_INTRESOURCE(templateName)) {
        return nullptr; // templates are found by number only
    }
    const platform::DialogTemplate* dialogTemplate =
        platform::FindDialogTemplate(instance, platform::ResourceNumber(templateName));
    return dialogTemplate != nullptr
               ? CreateDialogIndirectParamA(instance, dialogTemplate, parent, procedure, param)
               : nullptr;
}

HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM param) {
    if (dialogTemplate == nullptr) {
        return nullptr;
    }
    DWORD style = dialogTemplate->style;
    DWORD exStyle = dialogTemplate->exStyle;
    if ((style & DS_CONTROL) != 0) {
        // A dialog that is a control of another takes part in that one's keyboard navigation.
        exStyle |= WS_EX_CONTROLPARENT;
    }
    DWORD units = BaseUnits(*dialogTemplate);
    RECT frame =
        ToPixels(units, dialogTemplate->x, dialogTemplate->y, dialogTemplate->cx, dialogTemplate->cy);
    std::string caption =
        dialogTemplate->caption != nullptr ? platform::Utf8ToCp932(dialogTemplate->caption) : std::string();
    HWND dialog = CreateWindowExA(exStyle, WC_DIALOG, caption.c_str(), style & ~WS_VISIBLE, frame.left,
                                  frame.top, frame.right - frame.left, frame.bottom - frame.top, parent,
                                  nullptr, instance, nullptr);
    if (dialog == nullptr) {
        return nullptr;
    }
    // Messages sent while the window was being created came before this slot was filled. Both
    // slots are set before the controls exist, so they are ready for whatever the controls send
    // and for WM_INITDIALOG.
    SetWindowLongPtrA(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
    SetWindowLongPtrA(dialog, platform::detail::kDialogUnitsSlot, static_cast<LONG_PTR>(units));

    for (std::size_t i = 0; i < dialogTemplate->controlCount; ++i) {
        const platform::DialogControl& control = dialogTemplate->controls[i];
        std::string text = control.text != nullptr ? platform::Utf8ToCp932(control.text) : std::string();
        RECT rect = ToPixels(units, control.x, control.y, control.cx, control.cy);
        // A child window has no menu, so that parameter carries the control's id. WS_CHILD is
        // forced whatever the template says, which makes rect relative to the dialog's client
        // area.
        HWND created = CreateWindowExA(
            control.exStyle | WS_EX_NOPARENTNOTIFY, control.className, text.c_str(), WS_CHILD | control.style,
            rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, dialog,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
        // One failed control undoes the whole dialog, and destroying it takes the controls already
        // made along. With DS_NOFAILCREATE the loop just goes on without that control.
        if (created == nullptr && (style & DS_NOFAILCREATE) == 0) {
            DestroyWindow(dialog);
            return nullptr;
        }
    }

    // Searched only after the loop, when all controls exist; null when the dialog has no tab stop.
    HWND first = platform::detail::NextTabItem(dialog, nullptr, false);
    LRESULT focusFirst = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    // The procedure may destroy the dialog while handling WM_INITDIALOG, or only the first
    // control, hence the separate test of first below.
    if (!IsWindow(dialog)) {
        return nullptr;
    }
    // A dialog embedded in another window leaves the focus where its owner keeps it.
    if (focusFirst != 0 && first != nullptr && IsWindow(first) && (style & WS_CHILD) == 0) {
        SetFocus(first);
        // Selects the whole text, so typing replaces it: for a 5-byte text the edit control puts
        // the anchor at 0 and the caret at 5.
        if ((SendMessageA(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
            SendMessageA(first, EM_SETSEL, 0, -1);
        }
    }
    // EndDialog during WM_INITDIALOG leaves the window existing but hidden, so IsWindow alone
    // would let it reappear here. The handle is still returned, for the caller to destroy.
    if ((style & WS_VISIBLE) != 0 && !platform::DialogEnded(dialog)) {
        ShowWindow(dialog, SW_SHOWNORMAL);
    }
    return dialog;
}
