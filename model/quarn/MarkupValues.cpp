#include "model/quarn/MarkupValues.h"

#include "framework/util/NumberText.h"

#include <limits>
#include <optional>

namespace QUARN {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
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

// What IsHexText accepts for a text that carries the prefix, tested on the whole view.
bool IsHexPrefixed(std::string_view text) {
    if (text.size() <= 2 || text[0] != '0' || text[1] != 'x') {
        return false;
    }
    for (char c : text.substr(2)) {
        if (HexDigitValue(c) < 0) {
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

} // namespace

std::string ReadMarkupText(const boost::property_tree::ptree& node, const std::string& path,
                           const std::string& def) {
    auto found = node.get_optional<std::string>(path);
    return found ? *found : def;
}

bool ParseMarkupFlag(std::string_view text) {
    return text == "true";
}

bool ReadMarkupFlag(const boost::property_tree::ptree& node, const std::string& path, bool def) {
    return ParseMarkupFlag(ReadMarkupText(node, path, def ? "true" : "false"));
}

std::int32_t ParseMarkupInteger(std::string_view text, std::int32_t def) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    std::size_t digits = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        digits = 1;
    }
    if (digits == text.size()) {
        return def;
    }
    for (std::size_t i = digits; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return def;
        }
    }
    // Only sign and digits remain: a 0 here means the number does not fit.
    std::int32_t value = StringToLong(text);
    if (value == 0 && text.find_first_not_of("+-0") != std::string_view::npos) {
        return def;
    }
    return value;
}

std::int32_t ReadMarkupInteger(const boost::property_tree::ptree& node, const std::string& path,
                               std::int32_t def) {
    auto found = node.get_optional<std::string>(path);
    return found ? ParseMarkupInteger(*found, def) : def;
}

std::uint32_t HexOrDecToUInt32(std::string_view text) {
    constexpr auto max = std::uint64_t{std::numeric_limits<std::uint32_t>::max()};
    if (IsHexPrefixed(text)) {
        return static_cast<std::uint32_t>(HexValue(text, max).value_or(0));
    }
    std::uint64_t value = StringToUInt64(text);
    return value > max ? 0 : static_cast<std::uint32_t>(value);
}

std::int32_t HexOrDecToInt32(std::string_view text) {
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (IsHexPrefixed(text)) {
        return static_cast<std::int32_t>(HexValue(text, max).value_or(0));
    }
    return StringToLong(text);
}

} // namespace QUARN
