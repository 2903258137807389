// The number texts of the plug-in and the rules they share: decimal texts read from their start, the
// hex-or-dec texts of the markup, and the test for hexadecimal texts. Every reading, the whole-text ones
// of markup attributes and record values included, is made by ReadNumber from its row of NumberReadings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The white space every number reading skips: the C locale's (space, \t, \n, \v, \f, \r).
bool IsNumberSpace(char c);

// What one number reading of the plug-in takes. A leading reading takes the number at the start of the
// text and ignores what follows its digits, and gives 0 where there is none; a whole reading takes only a
// text that is the number alone and gives the caller's default for any other.
struct NumberReading {
    bool sign;   // an optional + or - before the digits; a minus is no number for an unsigned result
    bool blanks; // white space before the number skipped (after it too, for a whole reading)
    bool hex;    // "0x" (lower-case x) and nothing but hexadecimal digits read as hexadecimal; white space
                 // before it makes the text a decimal one
    bool whole;
};

// The number readings, with the functions that read by each and what those serve. Where a text may be
// hexadecimal or decimal and makes an unsigned number (an address, a size, a flag pattern), its decimal
// form is the digits alone, without a sign. Each function reads through ReadNumber with its row.
namespace NumberReadings {
// clang-format off
//                                               sign   blanks hex    whole
// StringToLong, StringToUInt64: the edits of the Ethernet page; clocks and spin-box edits.
inline constexpr NumberReading kLeading         {true,  true,  false, false};
// HexOrDecToInt32: combo-box item data as a signed number (FindItemByData, ItemDataToInt).
inline constexpr NumberReading kHexOrDecSigned  {true,  true,  true,  false};
// HexOrDecToUInt32: the chip's memory regions and linker ranges, the event flag's initial pattern,
// combo-box item data as the control's item data.
inline constexpr NumberReading kHexOrDecUnsigned{false, true,  true,  false};
// ParseMarkupInteger: the integer attributes of the markup (counts, CoreID, controls' bounds and steps).
inline constexpr NumberReading kMarkupInteger   {true,  true,  false, true};
// ParseXmlInt32, ParseXmlUInt32, ParseXmlUInt64: the numbers of the records' elements and the project file.
inline constexpr NumberReading kRecordNumber    {true,  true,  false, true};
// DigitsToUInt32: the numbers typed into the interrupt-controller, timer and UART pages, from the edit's
// text with its white space removed at both ends.
inline constexpr NumberReading kEditDigits      {false, false, false, false};
// clang-format on
} // namespace NumberReadings

// The number that the reading takes from the text, or nothing: no digits where the reading wants them,
// a text that a whole reading does not take as the number alone, or a number that does not fit T (a
// minus sign before an unsigned one, even before 0). Made for std::int32_t, std::uint32_t and
// std::uint64_t.
template <typename T>
std::optional<T> ReadNumber(std::string_view text, const NumberReading& reading);

// True when every character is a hexadecimal digit, after an optional "0x" (lower-case x only) that is
// skipped when something follows it. So 1F, 0x1F and 0 are hexadecimal; 0x, 0X1F and 12G are not.
bool IsHexText(const char* text);

std::string UIntToString(unsigned int value);
std::string IntToString(int value);

// One decimal number from the start of the text (NumberReadings::kLeading): leading white space skipped,
// an optional sign, then the digits up to the first other character. No number there, or one that does not
// fit the type, gives 0. The result is 32 bits wide, as a long is on the plug-in's home system.
std::int32_t StringToLong(std::string_view text);
std::uint64_t StringToUInt64(std::string_view text);

// Hex-or-dec: hexadecimal when the text starts with exactly "0x" and everything after it (at least one
// character) is a hexadecimal digit; otherwise the leading decimal number after optional white space,
// anything behind it ignored: digits alone for the unsigned reading (kHexOrDecUnsigned), a sign allowed
// before them for the signed one (kHexOrDecSigned). No number, or one that does not fit the result's type,
// gives 0.
std::uint32_t HexOrDecToUInt32(std::string_view text);
std::int32_t HexOrDecToInt32(std::string_view text);
