// Numbers read from the edits of the pages. An edit's text counts with the white space at both ends
// removed.
#pragma once

#include "platform/mfc/Wnd.h"

#include <cstdint>
#include <string>
#include <string_view>

// The text without white space at either end.
std::string TrimBlanks(std::string_view text);
// The edit's text without white space at either end.
std::string TrimmedWindowText(const CWnd& edit);

// The leading decimal digits of the text as an unsigned 32-bit number; 0 when the text does not start
// with a digit or the number is above 4294967295.
std::uint32_t DigitsToUInt32(std::string_view text);

// The trimmed text of the edit read as above, and as an unsigned 64-bit number (clocks).
std::uint32_t EditTextToUInt32(const CWnd& edit);
std::uint64_t EditTextToUInt64(const CWnd& edit);
