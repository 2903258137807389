#include "platform/win32/MultibyteChar.h"

#include <gtest/gtest.h>

namespace {

TEST(MultibyteChar, ClassifiesAndFoldsCodePage932Characters) {
    const struct {
        unsigned character;
        bool printable;
        unsigned upper;
        unsigned lower;
    } cases[] = {
        {0x1F, false, 0x1F, 0x1F},
        {0x20, true, 0x20, 0x20},
        {'a', true, 'A', 'a'},
        {'Z', true, 'Z', 'z'},
        {'_', true, '_', '_'},
        {0x7E, true, 0x7E, 0x7E},
        {0x7F, false, 0x7F, 0x7F},
        {0x80, false, 0x80, 0x80},
        {0xA0, false, 0xA0, 0xA0},
        {0xA1, true, 0xA1, 0xA1}, // half-width katakana and their punctuation have no case
        {0xB1, true, 0xB1, 0xB1},
        {0xDF, true, 0xDF, 0xDF},
        {0x81, false, 0x81, 0x81}, // a lead byte alone is no character
        {0xE0, false, 0xE0, 0xE0},
        {0xFD, false, 0xFD, 0xFD},
        {0x8341, true, 0x8341, 0x8341}, // katakana a
        {0x82A0, true, 0x82A0, 0x82A0}, // hiragana a
        {0x815B, true, 0x815B, 0x815B}, // the long-vowel mark, whose trail byte is '['
        {0x8281, true, 0x8260, 0x8281}, // full-width small a and capital A
        {0x8260, true, 0x8260, 0x8281},
        {0x829A, true, 0x8279, 0x829A},
        {0x829B, true, 0x829B, 0x829B},
        {0x817F, false, 0x817F, 0x817F}, // 0x7F is no trail byte
        {0x81FD, false, 0x81FD, 0x81FD},
        {0x8130, false, 0x8130, 0x8130},
        {0xA141, false, 0xA141, 0xA141}, // 0xA1 is no lead byte
        {0x18341, false, 0x18341, 0x18341},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(_ismbcprint(c.character) != 0, c.printable) << std::hex << c.character;
        EXPECT_EQ(_mbctoupper(c.character), c.upper) << std::hex << c.character;
        EXPECT_EQ(_mbctolower(c.character), c.lower) << std::hex << c.character;
    }
}

TEST(MultibyteChar, LeadBytesAreThoseOfTheDoubleByteRanges) {
    const struct {
        unsigned byte;
        bool lead;
    } cases[] = {{0x40, false}, {0x80, false}, {0x81, true}, {0x9F, true},  {0xA0, false},
                 {0xDF, false}, {0xE0, true},  {0xFC, true}, {0xFD, false}, {0xFF, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(_ismbblead(c.byte) != 0, c.lead) << std::hex << c.byte;
    }
}

} // namespace
