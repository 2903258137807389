#include "platform/win32/CodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, JapaneseTextRoundTrips) {
    const std::string utf8 = "割込みコントローラ";
    std::string cp932 = platform::Utf8ToCp932(utf8);
    EXPECT_EQ(cp932, "\x8A\x84\x8D\x9E\x82\xDD\x83\x52\x83\x93\x83\x67\x83\x8D\x81\x5B\x83\x89");
    EXPECT_EQ(platform::Cp932ToUtf8(cp932), utf8);
}

TEST(CodePage, AsciiAndHalfWidthKana) {
    EXPECT_EQ(platform::Utf8ToCp932("CFG_A\\b"), "CFG_A\\b");
    EXPECT_EQ(platform::Utf8ToCp932("ｱ"), "\xB1");
    EXPECT_EQ(platform::Cp932ToUtf8("\xB1"), "ｱ");
}

TEST(CodePage, UnconvertibleAndInvalidBecomeQuestionMarks) {
    struct Case {
        std::string utf8;
        std::string cp932;
    } cases[] = {
        {"a\xF0\x9F\x98\x80z", "a?z"}, // an emoji has no code page 932 form
        {"a\xC3\xA9z", "a?z"},         // nor has e-acute
        {"a\xFFz", "a?z"},             // a byte that is no UTF-8
        {"a\xE5\x89z", "a??z"},        // a cut sequence: each stray byte
        {"\xE5\x89", "??"},            // cut at the end
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Utf8ToCp932(c.utf8), c.cp932);
    }
}

// The conversions of a process share their state: one that stopped in the middle of a character leaves
// nothing behind for the next, in either direction.
TEST(CodePage, EachTextStartsAfreshAfterAFailedOne) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(platform::Utf8ToCp932("\xE5\x89"), "??");
        EXPECT_EQ(platform::Cp932ToUtf8("a\x81"), "a?");
        EXPECT_EQ(platform::Utf8ToCp932("\xE5\x89\xB2"), "\x8A\x84");
        EXPECT_EQ(platform::Cp932ToUtf8("\x8A\x84"), "割");
        EXPECT_EQ(platform::Cp932ToUtf8("\xFF"), "?");
        EXPECT_EQ(platform::Utf8ToCp932("ｱ"), "\xB1");
    }
}

} // namespace
