// The thread's message queue. Posted messages wait until the queue is pumped; nothing here blocks.
#pragma once

#include "platform/win32/Window.h"

#include <cstddef>

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Takes (or, with PM_NOREMOVE, looks at) the first message for window (any window when NULL) whose
// number lies in [first, last] (all when both are 0).
BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT remove);
// A key-down message of a key that gives a character posts that character (WM_CHAR) to be taken next.
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageA(const MSG* message);

namespace platform {

// The class library's look at each message before it is translated and dispatched (MFC's
// PreTranslateMessage); TRUE means the message has been dealt with.
using MessageFilter = BOOL (*)(MSG* message);
// Installs a filter and returns the previous one.
MessageFilter SetMessageFilter(MessageFilter filter);

// Takes and handles posted messages, one at a time, until the queue is empty: the filter, then
// TranslateMessage and DispatchMessageA. Messages posted meanwhile are handled in the same run. The
// result is the number of messages handled.
int PumpMessages();
std::size_t PostedMessageCount();

} // namespace platform
