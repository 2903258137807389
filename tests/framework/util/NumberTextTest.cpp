/*
 * Pins down how texts become numbers and numbers become texts, mostly through tables of inputs
 * with the exact value each must give. The readings report no errors: a text without a number and
 * a number out of range both give 0, so callers cannot tell them from a real 0. The NumberReadings
 * tests run the same functions against their rows in a shared table of readings.
 */
#include "framework/util/NumberText.h"

#include "support/NumberReadingCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The whole text has to be hexadecimal: a blank, a sign or a single foreign character makes it
// false. The prefix is optional, but "0x" alone is refused, and so is a capital X.
TEST(NumberText, HexTextTakesTheLowerCasePrefixOnlyWhenSomethingFollows) {
    struct Case {
        const char* text;
        bool hex;
    } cases[] = {
        {"1F", true},       {"0x1F", true}, {"0x1f", true},  {"0", true},    {"0x0", true},
        {"ABCdef09", true}, {"0x", false},  {"0X1F", false}, {"12G", false}, {"", false},
        {"0x1F ", false},   {" 1F", false}, {"0xx1", false}, {"-1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsHexText(c.text), c.hex) << c.text;
    }
    EXPECT_FALSE(IsHexText(nullptr));
}

TEST(NumberText, IntegersFormatInDecimal) {
    EXPECT_EQ(IntToString(-5), "-5");
    EXPECT_EQ(IntToString(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(UIntToString(4294967295u), "4294967295");
    EXPECT_EQ(UIntToString(0), "0");
}

// Blanks and one sign may come first, and reading stops at the first character that is no digit,
// so "0x10" gives the 0 before the x. A number that does not fit gives 0 and is not clamped to the
// nearest limit.
TEST(NumberText, StringToLongReadsOneLeadingThirtyTwoBitNumber) {
    struct Case {
        std::string text;
        std::int32_t value;
    } cases[] = {
        {"42abc", 42},
        {"abc", 0},
        {" 7", 7},
        {"\t\n-12 x", -12},
        {"+8", 8},
        {"", 0},
        {"-", 0},
        {"+-3", 0},
        {"- 3", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0}, // does not fit: a long has 32 bits on the plug-in's home system
        {"-2147483649", 0},
        {"99999999999999999999", 0},
        {"0x10", 0},
        {"007", 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringToLong(c.text), c.value) << "'" << c.text << "'";
    }
}

// 18446744073709551615 is the largest 64-bit value; one more gives 0 instead of wrapping.
TEST(NumberText, StringToUInt64ReadsOneLeadingUnsignedNumber) {
    struct Case {
        std::string text;
        std::uint64_t value;
    } cases[] = {
        {"200000000", 200000000},
        {"  18446744073709551615", 18446744073709551615u},
        {"18446744073709551616", 0},
        {"-5", 0}, // a minus sign is no unsigned number
        {"+5", 5},
        {"12MHz", 12},
        {"MHz", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringToUInt64(c.text), c.value) << "'" << c.text << "'";
    }
}

// After "0x" the whole rest must be hex digits, so "0x1G" gives 0, whereas decimal text may have a
// tail and "12ab" gives 12. A blank before the prefix rules out hex, and the decimal reading of "
// 0x1F" then stops after its 0. The unsigned reading takes no sign at all, so even "+5" gives 0
// there.
TEST(NumberText, HexOrDecIsHexOnlyAfterLowerCase0xWithDigitsElseLeadingDecimal) {
    struct Case {
        std::string text;
        std::uint32_t asUnsigned;
        std::int32_t asSigned;
    } cases[] = {
        {"0x1F", 31, 31},
        {"0x1f", 31, 31},
        {"0X1F", 0, 0},
        {"0x", 0, 0},
        {"0x1G", 0, 0},
        {"0x1F ", 0, 0},
        {" 0x1F", 0, 0},
        {"12ab", 12, 12},
        {"", 0, 0},
        {"  42 rest", 42, 42},
        {"abc", 0, 0},
        {"0x0", 0, 0},
        {"0x0000000010", 16, 16},
        {"0x7FFFFFFF", 2147483647, 2147483647},
        // Above the signed range the signed reading does not read and gives 0.
        {"0x80000000", 2147483648u, 0},
        {"0xFFFFFFFF", 4294967295u, 0},
        // Beyond 32 bits neither reading holds the number.
        {"0x100000000", 0, 0},
        {"0x10000000000000000", 0, 0}, // beyond 64 bits too
        {"99999999999999999999", 0, 0},
        {"4294967295", 4294967295u, 0},
        {"4294967296", 0, 0},
        {"-1", 0, -1},
        {"+5", 0, 5},
        {" -5", 0, -5},
        {"0x40000000", 1073741824, 1073741824},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexOrDecToUInt32(c.text), c.asUnsigned) << "'" << c.text << "'";
        EXPECT_EQ(HexOrDecToInt32(c.text), c.asSigned) << "'" << c.text << "'";
    }
}

// Each reading of this file by its row of the readings table.
TEST(NumberReadings, LeadingDecimalTakesASignAndBlanksBefore) {
    using testsupport::ExpectReadsByItsRow;
    ExpectReadsByItsRow(
        NumberReadings::kLeading, true, [](std::string_view t) { return StringToLong(t); }, 0);
    // The cast brings the unsigned result to a signed 64-bit type; a value above
    // 9223372036854775807 would turn negative.
    ExpectReadsByItsRow(
        NumberReadings::kLeading, false,
        [](std::string_view t) { return static_cast<std::int64_t>(StringToUInt64(t)); }, 0);
}

TEST(NumberReadings, SignedHexOrDecTakesASignBeforeItsDecimalDigits) {
    testsupport::ExpectReadsByItsRow(
        NumberReadings::kHexOrDecSigned, true, [](std::string_view t) { return HexOrDecToInt32(t); }, 0);
}

TEST(NumberReadings, UnsignedHexOrDecTakesNoSign) {
    testsupport::ExpectReadsByItsRow(
        NumberReadings::kHexOrDecUnsigned, false, [](std::string_view t) { return HexOrDecToUInt32(t); }, 0);
}

TEST(NumberText, HexOrDecReadsAViewWithAnEmbeddedZeroByteAsNoHexText) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte and the z in the string; a plain literal converted to a
    // view would end at the zero, and "0x1" would read as 1. Here the text is no hex, and its
    // leading decimal number is 0.
    EXPECT_EQ(HexOrDecToUInt32("0x1\0z"s), 0u);
    // The decimal reading treats the zero byte like any other character that is no digit and stops
    // there with 15.
    EXPECT_EQ(HexOrDecToUInt32("15\0z"s), 15u);
}

} // namespace
