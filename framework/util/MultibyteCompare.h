// Comparison of code page 932 texts without regard to letter case.
#pragma once

#include <string_view>

// Compares character by character: single-byte ASCII letters fold to lower case, a double-byte character
// (lead byte 0x81-0x9F or 0xE0-0xFC with its trail byte) is compared exactly, as is every other byte, so a
// trail byte that happens to be an ASCII letter never folds. Returns <0, 0 or >0 like strcmp.
int CompareNoCaseMb(std::string_view a, std::string_view b);

inline bool EqualsNoCaseMb(std::string_view a, std::string_view b) {
    return CompareNoCaseMb(a, b) == 0;
}
