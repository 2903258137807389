// Conversions between numbers and decimal texts, and the test for hexadecimal texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
