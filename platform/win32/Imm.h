// The input-method context of windows. There is no input method here: the calls are recorded per
// window, and each window starts with the thread's default context.
#pragma once

#include "platform/win32/Window.h"

#include <vector>

inline constexpr DWORD IACE_CHILDREN = 0x0001;
inline constexpr DWORD IACE_DEFAULT = 0x0010;
inline constexpr DWORD IACE_IGNORENOCONTEXT = 0x0020;

// Associates context with the window (NULL: the window gets no input method) and returns the one it had.
HIMC ImmAssociateContext(HWND window, HIMC context);
// With IACE_DEFAULT the window gets the default context back; otherwise as ImmAssociateContext.
BOOL ImmAssociateContextEx(HWND window, HIMC context, DWORD flags);

namespace platform {

// The context every window has until it is given another.
HIMC DefaultInputContext();
// The context the window has now.
HIMC InputContextOf(HWND window);

struct InputContextCall {
    HWND window;
    bool extended; // ImmAssociateContextEx
    HIMC context;
    DWORD flags;
};
const std::vector<InputContextCall>& InputContextCalls();
void ClearInputContextCalls();

} // namespace platform
