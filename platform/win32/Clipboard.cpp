/*
 * Keeps one shared string, empty at first, that each SetClipboardText call replaces whole.
 */
#include "platform/win32/Clipboard.h"

namespace {

std::string& Text() {
    static std::string text;
    return text;
}

} // namespace

namespace platform {

void SetClipboardText(std::string text) {
    Text() = std::move(text);
}

const std::string& ClipboardText() {
    return Text();
}

} // namespace platform
