/*
 * Checks how the text of a markup attribute becomes a string, a flag or a signed 32-bit integer,
 * and when the caller's default is used instead. Node builds an element with or without the
 * attribute, and tables pair its text with the expected value. Integer texts also go straight to
 * ParseMarkupInteger, which has to agree with the reader that fetches the attribute.
 */
#include "model/quarn/MarkupValues.h"

#include "support/MarkupText.h"
#include "support/NumberReadingCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace QUARN;

// An element whose attribute v holds the text, or has no attribute v.
boost::property_tree::ptree Node(const std::optional<std::string>& text) {
    boost::property_tree::ptree node;
    // Even the element without v has attributes, so the default is tested against a missing
    // attribute and not a missing attribute list.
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
        // The default counts only for an absent attribute: an empty or misspelt text gives false
        // even where the default is true.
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
    // No row's text reads as 77, so a result of 77 means the default was taken.
    constexpr std::int32_t def = 77;
    struct Case {
        std::optional<std::string> text;
        // Blanks around the number and one sign are accepted; anything else left over, or a value
        // out of range, gives the default. 2147483647 still fits, 2147483648 gives 77. The lowest
        // value is written as a subtraction because 2147483648 does not fit an int literal.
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

TEST(MarkupValues, IntegersReadByTheirRowOfTheReadingsTable) {
    testsupport::ExpectReadsByItsRow(
        NumberReadings::kMarkupInteger, true, [](std::string_view t) { return ParseMarkupInteger(t, 77); },
        77);
}

} // namespace
