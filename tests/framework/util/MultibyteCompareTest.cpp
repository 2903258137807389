#include "framework/util/MultibyteCompare.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(MultibyteCompare, FoldsSingleByteLettersOnly) {
    struct Case {
        std::string a;
        std::string b;
        int sign;
    } cases[] = {
        {"checkbox", "CheckBox", 0},
        {"SUBCATEGORY", "SubCategory", 0},
        {"Category", "Categor", 1},
        {"Categor", "Category", -1},
        {"a_b", "A_B", 0},
        {"abc", "abd", -1},
        {"", "", 0},
        // A double-byte character compares exactly: its trail byte 0x41 is no capital A here.
        {"\x83\x41", "\x83\x61", -1},
        {"x\x83\x41", "X\x83\x41", 0},
        // Full-width letters are double-byte characters and do not fold.
        {"\x82\x60", "\x82\x81", -1},
        // A lead byte at the very end stands alone.
        {"a\x83", "A\x83", 0},
        {"\x83", "\x83\x41", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(CompareNoCaseMb(c.a, c.b)), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(Sign(CompareNoCaseMb(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
        EXPECT_EQ(EqualsNoCaseMb(c.a, c.b), c.sign == 0);
    }
}

} // namespace
