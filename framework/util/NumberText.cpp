#include "framework/util/NumberText.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <type_traits>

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

const char* SkipNumberSpace(const char* at, const char* end) {
    while (at != end && IsNumberSpace(*at)) {
        ++at;
    }
    return at;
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

template <typename T>
std::optional<T> ReadNumber(std::string_view text, const NumberReading& reading) {
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    const char* at = text.data();
    const char* const end = at + text.size();
    std::uint64_t magnitude = 0;
    if (reading.hex && IsHexPrefixed(text)) {
        const std::from_chars_result read = std::from_chars(at + 2, end, magnitude, 16);
        if (read.ec != std::errc() || magnitude > max) {
            return std::nullopt;
        }
        return static_cast<T>(magnitude);
    }
    if (reading.blanks) {
        at = SkipNumberSpace(at, end);
    }
    bool negative = false;
    if (reading.sign && at != end && (*at == '+' || *at == '-')) {
        negative = *at == '-';
        ++at;
    }
    // Digits only: the sign is taken above or not at all.
    if (at == end || !IsDigit(*at)) {
        return std::nullopt;
    }
    const std::from_chars_result read = std::from_chars(at, end, magnitude);
    if (read.ec != std::errc()) {
        return std::nullopt;
    }
    if (reading.whole && (reading.blanks ? SkipNumberSpace(read.ptr, end) : read.ptr) != end) {
        return std::nullopt;
    }
    if (!negative) {
        return magnitude <= max ? std::optional<T>(static_cast<T>(magnitude)) : std::nullopt;
    }
    if constexpr (std::is_unsigned_v<T>) {
        return std::nullopt;
    } else {
        // The magnitude may reach max + 1 for the most negative value only.
        return magnitude <= max + 1 ? std::optional<T>(static_cast<T>(-static_cast<std::int64_t>(magnitude)))
                                    : std::nullopt;
    }
}

template std::optional<std::int32_t> ReadNumber<std::int32_t>(std::string_view, const NumberReading&);
template std::optional<std::uint32_t> ReadNumber<std::uint32_t>(std::string_view, const NumberReading&);
template std::optional<std::uint64_t> ReadNumber<std::uint64_t>(std::string_view, const NumberReading&);

std::int32_t StringToLong(std::string_view text) {
    return ReadNumber<std::int32_t>(text, NumberReadings::kLeading).value_or(0);
}

std::uint64_t StringToUInt64(std::string_view text) {
    return ReadNumber<std::uint64_t>(text, NumberReadings::kLeading).value_or(0);
}

std::uint32_t HexOrDecToUInt32(std::string_view text) {
    return ReadNumber<std::uint32_t>(text, NumberReadings::kHexOrDecUnsigned).value_or(0);
}

std::int32_t HexOrDecToInt32(std::string_view text) {
    return ReadNumber<std::int32_t>(text, NumberReadings::kHexOrDecSigned).value_or(0);
}
