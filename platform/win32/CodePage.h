// Conversions between the system's 8-bit texts (code page 932) and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// A character that has no form in the target, and every byte that is not a valid character of the source,
// becomes one "?".
std::string Utf8ToCp932(std::string_view utf8);
std::string Cp932ToUtf8(std::string_view cp932);

} // namespace platform
