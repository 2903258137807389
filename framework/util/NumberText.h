// The number texts of the plug-in and the rules they share: decimal texts read from their start, the
// hex-or-dec texts of the markup, and the test for hexadecimal texts. The whole-text readings of markup
// attributes and record values build on the same white space and digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The white space every number reading skips: the C locale's (space, \t, \n, \v, \f, \r).
bool IsNumberSpace(char c);

// True when every character is a hexadecimal digit, after an optional "0x" (lower-case x only) that is
// skipped when something follows it. So 1F, 0x1F and 0 are hexadecimal; 0x, 0X1F and 12G are not.
bool IsHexText(const char* text);

std::string UIntToString(unsigned int value);
std::string IntToString(int value);

// One decimal number from the start of the text: leading white space skipped, an optional sign, then the
// digits up to the first other character. No number there, or one that does not fit the type, gives 0.
// The result is 32 bits wide, as a long is on the plug-in's home system. A minus sign is no number for the
// unsigned reading.
std::int32_t StringToLong(std::string_view text);
std::uint64_t StringToUInt64(std::string_view text);

// Hex-or-dec: hexadecimal when the text starts with exactly "0x" and everything after it (at least one
// character) is a hexadecimal digit; otherwise the leading decimal number after optional white space,
// anything behind it ignored. No number, or one that does not fit the result's type, gives 0.
std::uint32_t HexOrDecToUInt32(std::string_view text);
std::int32_t HexOrDecToInt32(std::string_view text);
