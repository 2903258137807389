// How the pages read the numbers typed into their edits.
#pragma once

#include "platform/mfc/Wnd.h"

#include <cstdint>
#include <string>

// The window's text without the white space at both ends.
std::string TrimmedWindowText(const CWnd& window);

// The leading decimal number of the text, white space at both ends removed, as an unsigned 32-bit value:
// no leading digits, a sign, or a number above 4294967295 gives 0.
std::uint32_t ParseUInt32(const std::string& text);
