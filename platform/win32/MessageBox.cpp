/*
 * Answers a message box through the installed handler or, without one, prints it to stderr and
 * returns IDOK at once.
 */
#include "platform/win32/MessageBox.h"

#include "platform/win32/CodePage.h"

#include <cstdio>

namespace {

platform::MessageBoxHandler& Handler() {
    static platform::MessageBoxHandler handler;
    return handler;
}

} // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (Handler()) {
        // The handler gets the texts as they came, unconverted and possibly null; the defaults
        // below serve only the printed form.
        return Handler()(owner, text, caption, type);
    }
    std::string shownCaption = platform::Cp932ToUtf8(caption != nullptr ? caption : "Error");
    std::string shownText = platform::Cp932ToUtf8(text != nullptr ? text : "");
    std::fprintf(stderr, "[%s] %s\n", shownCaption.c_str(), shownText.c_str());
    std::fflush(stderr);
    return IDOK;
}

namespace platform {

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    // A moved-from std::function has an unspecified state, so the slot is assigned anew right
    // after.
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

} // namespace platform
