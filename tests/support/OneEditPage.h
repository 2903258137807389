// A page template of one edit control, the only resource of a module of its own: for the tests' own
// pages, which need a window and a control to route through, and nothing of the plug-in's resources.
#pragma once

#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Module.h"

#include <iterator>

namespace testsupport {

inline constexpr UINT kOneEditPage = 31;

inline const platform::DialogControl kOneEditControls[] = {
    {"Edit", 1101, nullptr, 7, 7, 80, 14, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
};
inline const platform::DialogTemplate kOneEditDialogs[] = {
    {kOneEditPage, DS_CONTROL | DS_SETFONT | WS_CHILD, 0, 0, 0, 200, 100, "MS UI Gothic", 9, nullptr,
     kOneEditControls, std::size(kOneEditControls)},
};
inline const platform::ModuleResources kOneEditResources{.strings = nullptr,
                                                         .stringCount = 0,
                                                         .dialogs = kOneEditDialogs,
                                                         .dialogCount = std::size(kOneEditDialogs)};

// The handle under which a test registers kOneEditResources.
inline HINSTANCE OneEditPageModule() {
    static int anchor = 0;
    return reinterpret_cast<HINSTANCE>(&anchor);
}

} // namespace testsupport
