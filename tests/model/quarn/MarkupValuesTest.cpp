#include "model/quarn/MarkupValues.h"

#include "support/MarkupText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace QUARN;

// An element whose attribute v holds the text, or has no attribute v.
boost::property_tree::ptree Node(const std::optional<std::string>& text) {
    boost::property_tree::ptree node;
    node.put("<xmlattr>.other", "x");
    if (text) {
        node.put("<xmlattr>.v", *text);
    }
    return node;
}

TEST(MarkupValues, TextIsTheAttributeWhenPresentEvenEmpty) {
    EXPECT_EQ(ReadMarkupText(Node("abc"), "<xmlattr>.v", "def"), "abc");
    EXPECT_EQ(ReadMarkupText(Node(""), "<xmlattr>.v", "def"), "");
    EXPECT_EQ(ReadMarkupText(Node(" a  b "), "<xmlattr>.v", "def"), " a  b ");
    EXPECT_EQ(ReadMarkupText(Node(std::nullopt), "<xmlattr>.v", "def"), "def");
}

TEST(MarkupValues, FlagsAreTrueOnlyForExactlyTrue) {
    struct Case {
        std::optional<std::string> text;
        bool withDefaultTrue;  // enable
        bool withDefaultFalse; // checked
    } cases[] = {
        {"true", true, true}, {std::nullopt, true, false}, {"True", false, false},  {"TRUE", false, false},
        {"1", false, false},  {"yes", false, false},       {" true", false, false}, {"true ", false, false},
        {"", false, false},   {"false", false, false},
    };
    for (const auto& c : cases) {
        std::string shown = c.text ? "'" + *c.text + "'" : "absent";
        EXPECT_EQ(ReadMarkupFlag(Node(c.text), "<xmlattr>.v", true), c.withDefaultTrue) << shown;
        EXPECT_EQ(ReadMarkupFlag(Node(c.text), "<xmlattr>.v", false), c.withDefaultFalse) << shown;
    }
}

TEST(MarkupValues, IntegersReadWholeAsSigned32BitDecimalElseDefault) {
    constexpr std::int32_t def = 77;
    struct Case {
        std::optional<std::string> text;
        std::int32_t value;
    } cases[] = {
        {"12", 12},
        {" 12 ", 12},
        {"\t12\n", 12},
        {"-5", -5},
        {"+5", 5},
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {std::nullopt, def},
        {"", def},
        {"  ", def},
        {"12abc", def},
        {"1 2", def},
        {"0x10", def},
        {"2147483648", def},
        {"-2147483649", def},
        {"99999999999", def},
        {"-", def},
        {"+-1", def},
        {"1.5", def},
    };
    for (const auto& c : cases) {
        std::string shown = c.text ? "'" + *c.text + "'" : "absent";
        EXPECT_EQ(ReadMarkupInteger(Node(c.text), "<xmlattr>.v", def), c.value) << shown;
        if (c.text) {
            EXPECT_EQ(ParseMarkupInteger(*c.text, def), c.value) << shown;
        }
    }
}

TEST(MarkupValues, HexOrDecIsHexOnlyAfterLowerCase0xWithDigitsElseLeadingDecimal) {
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
        {"4294967295", 4294967295u, 0},
        {"4294967296", 0, 0},
        {"-1", 0, -1},
        {"0x40000000", 1073741824, 1073741824},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexOrDecToUInt32(c.text), c.asUnsigned) << "'" << c.text << "'";
        EXPECT_EQ(HexOrDecToInt32(c.text), c.asSigned) << "'" << c.text << "'";
    }
}

TEST(MarkupValues, HexOrDecReadsAViewWithAnEmbeddedZeroByteAsNoHexText) {
    using namespace std::string_literals;
    EXPECT_EQ(HexOrDecToUInt32("0x1\0z"s), 0u);
    EXPECT_EQ(HexOrDecToUInt32("15\0z"s), 15u);
}

} // namespace
