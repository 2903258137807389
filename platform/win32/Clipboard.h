// A model of the clipboard: one text (code page 932) that edits copy to and paste from.
#pragma once

#include <string>

namespace platform {

void SetClipboardText(std::string text);
const std::string& ClipboardText();

} // namespace platform
