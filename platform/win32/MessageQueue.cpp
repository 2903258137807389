/*
 * Holds posted messages in one process-wide deque and feeds them to the windows. PostMessageA
 * appends, PeekMessageA finds and takes, TranslateMessage puts a character in front, and
 * DispatchMessageA hands a message to its window through SendMessageA. PumpMessages ties these
 * into a loop, with the installed filter looking first. The key state changes when a key message
 * is taken, not when it is posted.
 */
#include "platform/win32/MessageQueue.h"

#include "platform/win32/Keyboard.h"
#include "platform/win32/WindowRegistry.h"

#include <algorithm>
#include <deque>

namespace {

struct Queue {
    std::deque<MSG> messages;
    // A counter, not real time: it goes up by one for each message made, so the first is stamped
    // 1.
    DWORD clock = 0;
    platform::MessageFilter filter = nullptr;
};

Queue& TheQueue() {
    static auto* queue = new Queue; // kept to the very end of the process
    return *queue;
}

// A null window lets messages for any window through, and 0, 0 lifts the number range. With first
// 0x100 and last 0x101, both ends match and 0x102 does not.
bool Matches(const MSG& message, HWND window, UINT first, UINT last) {
    if (window != nullptr && message.hwnd != window) {
        return false;
    }
    return (first == 0 && last == 0) || (message.message >= first && message.message <= last);
}

// The key state follows the key messages as they are taken, so GetKeyState answers for the message
// being handled.
void TrackKeys(const MSG& message) {
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        platform::SetKeyDown(static_cast<int>(message.wParam), true);
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        platform::SetKeyDown(static_cast<int>(message.wParam), false);
        break;
    default:
        break;
    }
}

} // namespace

namespace platform::detail {

// Takes out the messages waiting for one window, leaving the others in their order.
void DropPostedMessages(HWND window) {
    auto& messages = TheQueue().messages;
    messages.erase(std::remove_if(messages.begin(), messages.end(),
                                  [window](const MSG& message) { return message.hwnd == window; }),
                   messages.end());
}

} // namespace platform::detail

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window is accepted and queued; only a handle that is not a window is refused.
    if (window != nullptr && !IsWindow(window)) {
        return FALSE;
    }
    Queue& queue = TheQueue();
    queue.messages.push_back(MSG{window, message, wParam, lParam, ++queue.clock, POINT{0, 0}});
    return TRUE;
}

BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT remove) {
    auto& messages = TheQueue().messages;
    auto found = std::find_if(messages.begin(), messages.end(),
                              [&](const MSG& queued) { return Matches(queued, window, first, last); });
    if (found == messages.end()) {
        return FALSE;
    }
    if (message != nullptr) {
        *message = *found;
    }
    if ((remove & PM_REMOVE) != 0) {
        // Copied before the erase, which invalidates the iterator. A mere look with PM_NOREMOVE
        // leaves the key state alone, so a key isn't counted twice.
        MSG taken = *found;
        messages.erase(found);
        TrackKeys(taken);
    }
    return TRUE;
}

BOOL TranslateMessage(const MSG* message) {
    if (message == nullptr || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) {
        return FALSE;
    }
    std::optional<char> character = platform::CharacterOfKey(static_cast<int>(message->wParam));
    if (!character) {
        return FALSE;
    }
    Queue& queue = TheQueue();
    UINT charMessage = message->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    // Goes to the front so that the character is taken before messages already waiting: with
    // key-downs A and B queued, A's character comes ahead of B. The cast through unsigned char
    // keeps a byte such as 0xE9 from being sign-extended in wParam.
    queue.messages.push_front(MSG{message->hwnd, charMessage,
                                  static_cast<WPARAM>(static_cast<unsigned char>(*character)),
                                  message->lParam, ++queue.clock, POINT{0, 0}});
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* message) {
    // A message posted without a window has no receiver, so it ends here with 0.
    if (message == nullptr || message->hwnd == nullptr) {
        return 0;
    }
    return SendMessageA(message->hwnd, message->message, message->wParam, message->lParam);
}

namespace platform {

MessageFilter SetMessageFilter(MessageFilter filter) {
    MessageFilter previous = TheQueue().filter;
    TheQueue().filter = filter;
    return previous;
}

int PumpMessages() {
    int handled = 0;
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ++handled;
        // Read anew for each message, since handling one may install another filter.
        MessageFilter filter = TheQueue().filter;
        if (filter != nullptr && filter(&message)) {
            // A filtered message still counts, but it is not translated, so a key-down dealt with
            // here yields no character. An unfiltered key-down that gives a character adds two to
            // the result: itself and the WM_CHAR.
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return handled;
}

std::size_t PostedMessageCount() {
    return TheQueue().messages.size();
}

} // namespace platform
