#include "framework/util/NumberText.h"

#include <cstring>
#include <limits>
#include <optional>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool IsHexDigit(char c) {
    return HexDigitValue(c) >= 0;
}

// What IsHexText accepts for a text that carries the prefix, tested on the whole view.
bool IsHexPrefixed(std::string_view text) {
    if (text.size() <= 2 || text[0] != '0' || text[1] != 'x') {
        return false;
    }
    for (char c : text.substr(2)) {
        if (!IsHexDigit(c)) {
            return false;
        }
    }
    return true;
}

// The digits after "0x" of a text that IsHexPrefixed accepted, or nothing above limit.
std::optional<std::uint64_t> HexValue(std::string_view text, std::uint64_t limit) {
    std::uint64_t value = 0;
    for (char c : text.substr(2)) {
        value = value * 16 + static_cast<std::uint64_t>(HexDigitValue(c));
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

// The magnitude of the number at the start of text (after the white space and the sign that the reading
// takes), or nothing when there is no digit or the magnitude exceeds limit.
std::optional<std::uint64_t> LeadingNumber(std::string_view text, std::uint64_t limit, bool& negative,
                                           const NumberReading& reading) {
    std::size_t i = 0;
    while (reading.blanks && i < text.size() && IsNumberSpace(text[i])) {
        ++i;
    }
    negative = false;
    if (reading.sign && i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !IsDigit(text[i])) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        auto digit = static_cast<std::uint64_t>(text[i] - '0');
        if (value > (limit - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

bool IsNumberSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsHexText(const char* text) {
    if (text == nullptr || *text == '\0') {
        return false;
    }
    if (std::strlen(text) > 2 && text[0] == '0' && text[1] == 'x') {
        text += 2;
    }
    for (; *text != '\0'; ++text) {
        if (!IsHexDigit(*text)) {
            return false;
        }
    }
    return true;
}

std::string UIntToString(unsigned int value) {
    return std::to_string(value);
}

std::string IntToString(int value) {
    return std::to_string(value);
}

namespace {

// The leading decimal number of the text as a signed 32-bit one, 0 when there is none or it does not fit.
std::int32_t LeadingInt32(std::string_view text, const NumberReading& reading) {
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    bool negative = false;
    // The magnitude may reach max + 1 for the most negative value only.
    auto magnitude = LeadingNumber(text, max + 1, negative, reading);
    if (!magnitude || (!negative && *magnitude > max)) {
        return 0;
    }
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(*magnitude))
                    : static_cast<std::int32_t>(*magnitude);
}

// The same as an unsigned number no greater than limit.
std::uint64_t LeadingUnsigned(std::string_view text, std::uint64_t limit, const NumberReading& reading) {
    bool negative = false;
    auto value = LeadingNumber(text, limit, negative, reading);
    if (!value || negative) {
        return 0;
    }
    return *value;
}

} // namespace

std::int32_t StringToLong(std::string_view text) {
    return LeadingInt32(text, NumberReadings::kLeading);
}

std::uint64_t StringToUInt64(std::string_view text) {
    return LeadingUnsigned(text, std::numeric_limits<std::uint64_t>::max(), NumberReadings::kLeading);
}

std::uint32_t HexOrDecToUInt32(std::string_view text) {
    constexpr const NumberReading& reading = NumberReadings::kHexOrDecUnsigned;
    constexpr auto max = std::uint64_t{std::numeric_limits<std::uint32_t>::max()};
    if (reading.hex && IsHexPrefixed(text)) {
        return static_cast<std::uint32_t>(HexValue(text, max).value_or(0));
    }
    return static_cast<std::uint32_t>(LeadingUnsigned(text, max, reading));
}

std::int32_t HexOrDecToInt32(std::string_view text) {
    constexpr const NumberReading& reading = NumberReadings::kHexOrDecSigned;
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (reading.hex && IsHexPrefixed(text)) {
        return static_cast<std::int32_t>(HexValue(text, max).value_or(0));
    }
    return LeadingInt32(text, reading);
}
