// Numbers that a person writes on ks7host's command line and in its answers file: decimal with an optional
// minus sign, or "0x" followed by hexadecimal digits; nothing else, and nothing outside the range asked for.
#pragma once

#include <optional>
#include <string_view>

namespace host {

std::optional<long long> ParseNumber(std::string_view text, long long lowest, long long highest);

} // namespace host
