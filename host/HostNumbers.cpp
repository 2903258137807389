#include "host/HostNumbers.h"

#include <cctype>
#include <charconv>

namespace host {

std::optional<long long> ParseNumber(std::string_view text, long long lowest, long long highest) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
        // from_chars would take a sign here: "0x-5" is no number.
        if (!std::isxdigit(static_cast<unsigned char>(text.front()))) {
            return std::nullopt;
        }
    }
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

} // namespace host
