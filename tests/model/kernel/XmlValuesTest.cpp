#include "model/kernel/XmlValues.h"

#include "support/MarkupText.h"
#include "support/NumberReadingCheck.h"

#include <boost/property_tree/xml_parser.hpp>
#include <gtest/gtest.h>

#include <sstream>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace Kernel;

// Blanks around the number and a leading plus are accepted, but what remains must be digits only
// and fit 32 bits: 4294967295 passes and 4294967296 is one too many. A minus is refused even
// before zero.
TEST(XmlValues, UnsignedNumbersMustBeWholeDecimalTexts) {
    struct Case {
        const char* text;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"0", 0u},
        {"42", 42u},
        {" 42 ", 42u},
        {"\t7\n", 7u},
        {"+5", 5u},
        {"4294967295", 4294967295u},
        {"4294967296", std::nullopt},
        {"99999999999999999999", std::nullopt},
        // A stream would wrap this one to 4294967295.
        {"-1", std::nullopt},
        {"-0", std::nullopt},
        {"0x10", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
    };
    for (const Case& c : cases) {
        // The text is printed in quotes so that a failing case of blanks or of nothing can still
        // be recognised.
        EXPECT_EQ(ParseXmlUInt32(c.text), c.value) << '"' << c.text << '"';
    }
}

// Exactly the four words, white space around them allowed; a stream would also read 01, +1 and 00 as
// numbers that are 1 or 0.
TEST(XmlValues, BooleansAreTrueFalseOneOrZero) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view text;
        std::optional<bool> value;
    } cases[] = {
        {"true", true},
        {"false", false},
        {"1", true},
        {"0", false},
        {" true ", true},
        {"1 ", true},
        {"\t0\n", false},
        {" \r\v\ffalse", false},
        {"TRUE", std::nullopt},
        {"True", std::nullopt},
        {"yes", std::nullopt},
        {"2", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"tru", std::nullopt},
        {"truex", std::nullopt},
        {"true false", std::nullopt},
        {"1 0", std::nullopt},
        {"1.0", std::nullopt},
        {"01", std::nullopt},
        {"+1", std::nullopt},
        {"00", std::nullopt},
        {"-0", std::nullopt},
        {"0x1", std::nullopt},
        {"1\0"sv, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseXmlBool(c.text), c.value) << '"' << c.text << '"';
    }
}

// The same texts through each width: only the range and the minus sign of the unsigned ones differ.
TEST(XmlValues, SignedAndWideNumbersShareTheDecimalForm) {
    using I32 = std::optional<std::int32_t>;
    using U32 = std::optional<std::uint32_t>;
    using U64 = std::optional<std::uint64_t>;
    struct Case {
        const char* text;
        I32 int32;
        U32 uint32;
        U64 uint64;
    } cases[] = {
        {" 7 ", 7, 7u, 7u},
        {"+7", 7, 7u, 7u},
        {"-7", -7, std::nullopt, std::nullopt},
        {" -7", -7, std::nullopt, std::nullopt},
        {"-0", 0, std::nullopt, std::nullopt},
        {"2147483647", 2147483647, 2147483647u, 2147483647u},
        {"2147483648", std::nullopt, 2147483648u, 2147483648u},
        {"-2147483648", -2147483647 - 1, std::nullopt, std::nullopt},
        {"4294967296", std::nullopt, std::nullopt, 4294967296u},
        {"18446744073709551615", std::nullopt, std::nullopt, 18446744073709551615u},
        {"18446744073709551616", std::nullopt, std::nullopt, std::nullopt},
        {"000000000000000000000042", 42, 42u, 42u},
        {"-000000000000000000000000", 0, std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseXmlInt32(c.text), c.int32) << '"' << c.text << '"';
        EXPECT_EQ(ParseXmlUInt32(c.text), c.uint32) << '"' << c.text << '"';
        EXPECT_EQ(ParseXmlUInt64(c.text), c.uint64) << '"' << c.text << '"';
    }
}

TEST(XmlValues, NumbersReadByTheirRowOfTheReadingsTable) {
    using testsupport::ExpectReadsByItsRow;
    ExpectReadsByItsRow(
        NumberReadings::kRecordNumber, true, [](std::string_view t) { return ParseXmlInt32(t).value_or(77); },
        77);
    ExpectReadsByItsRow(
        NumberReadings::kRecordNumber, false,
        [](std::string_view t) { return ParseXmlUInt32(t).value_or(77u); }, 77);
    ExpectReadsByItsRow(
        NumberReadings::kRecordNumber, false,
        [](std::string_view t) { return static_cast<std::int64_t>(ParseXmlUInt64(t).value_or(77u)); }, 77);
}

// The readers give what the property tree's own get gives, but for the minus sign of unsigned values and
// the number forms of booleans other than 1 and 0.
TEST(XmlValues, ReadingAgreesWithThePropertyTree) {
    const char* texts[] = {"1",  " 0 ", "true", "false\n", "01", "+1",  "2",  "TRUE",      "",
                           "42", "-3",  "+9",   " 8 ",     "x",  "1 2", "-1", "4294967295"};
    for (const char* text : texts) {
        boost::property_tree::ptree node;
        node.put("v", std::string(text));
        if (std::string_view(text) == "01" || std::string_view(text) == "+1") {
            EXPECT_TRUE(ReadXmlBool(node, "v", true)) << '"' << text << '"';
            EXPECT_FALSE(ReadXmlBool(node, "v", false)) << '"' << text << '"';
        } else {
            EXPECT_EQ(ReadXmlBool(node, "v", true), node.get("v", true)) << '"' << text << '"';
            EXPECT_EQ(ReadXmlBool(node, "v", false), node.get("v", false)) << '"' << text << '"';
        }
        EXPECT_EQ(ReadXmlInt32(node, "v", 55), node.get("v", 55)) << '"' << text << '"';
        if (std::string_view(text).find('-') == std::string_view::npos) {
            EXPECT_EQ(ReadXmlUInt32(node, "v", 55u), node.get("v", 55u)) << '"' << text << '"';
            EXPECT_EQ(ReadXmlUInt64(node, "v", std::uint64_t{55}), node.get("v", std::uint64_t{55}))
                << '"' << text << '"';
        } else {
            EXPECT_EQ(ReadXmlUInt32(node, "v", 55u), 55u) << '"' << text << '"';
            EXPECT_EQ(ReadXmlUInt64(node, "v", std::uint64_t{55}), 55u) << '"' << text << '"';
        }
    }
}

// For text, an empty attribute or element is a value and the default is not used. For numbers and
// booleans, a text that does not convert is treated like a missing one, as with n="-1" read as
// unsigned.
TEST(XmlValues, ReadingGivesTheDefaultForMissingOrUnconvertibleValues) {
    // The element is copied, so it does not depend on the life of the parsed tree.
    auto tree =
        testsupport::ParseMarkup(R"(<e a="" n="-1" b="yes" i=" -3 "><c>7</c><empty/></e>)").get_child("e");
    EXPECT_EQ(ReadXmlText(tree, "<xmlattr>.a", "def"), "") << "present but empty is not missing";
    EXPECT_EQ(ReadXmlText(tree, "<xmlattr>.missing", "def"), "def");
    EXPECT_EQ(ReadXmlText(tree, "empty", "def"), "");
    EXPECT_EQ(ReadXmlUInt32(tree, "<xmlattr>.n", 9), 9u);
    EXPECT_EQ(ReadXmlUInt32(tree, "c", 9), 7u);
    EXPECT_EQ(ReadXmlUInt32(tree, "missing", 9), 9u);
    // "yes" is no boolean, so each call must hand back its own default.
    EXPECT_TRUE(ReadXmlBool(tree, "<xmlattr>.b", true));
    EXPECT_FALSE(ReadXmlBool(tree, "<xmlattr>.b", false));
    EXPECT_EQ(ReadXmlInt32(tree, "<xmlattr>.i", 0), -3);
    EXPECT_EQ(ReadXmlInt32(tree, "<xmlattr>.b", 5), 5);
}

TEST(XmlValues, PuttingAKeyTwiceLeavesOneValue) {
    boost::property_tree::ptree element;
    PutXmlText(element, "<xmlattr>.name", "a");
    PutXmlUInt32(element, "CFG_X", 4294967295u);
    PutXmlBool(element, "CFG_B", true);
    PutXmlText(element, "<xmlattr>.name", "b");
    PutXmlUInt32(element, "CFG_X", 3);
    PutXmlBool(element, "CFG_B", false);
    PutXmlInt32(element, "CFG_I", 5);
    PutXmlInt32(element, "CFG_I", -2147483647 - 1);
    PutXmlUInt64(element, "CFG_W", 1);
    PutXmlUInt64(element, "CFG_W", 18446744073709551615u);
    // The five are <xmlattr>, CFG_X, CFG_B, CFG_I and CFG_W. Had the second puts appended, there
    // would be nine, and <xmlattr> would hold two names, which the size check on it below covers.
    EXPECT_EQ(element.size(), 5u);
    EXPECT_EQ(element.get<std::string>("CFG_I"), "-2147483648");
    EXPECT_EQ(element.get<std::string>("CFG_W"), "18446744073709551615");
    EXPECT_EQ(element.get_child("<xmlattr>").size(), 1u);
    EXPECT_EQ(element.get<std::string>("<xmlattr>.name"), "b");
    EXPECT_EQ(element.get<std::string>("CFG_X"), "3");
    EXPECT_EQ(element.get<std::string>("CFG_B"), "false");
}

// The writers build the tree by hand for speed; it must be the very tree the property tree's own put
// builds, into a tree that already holds children of a name twice and paths of several steps.
TEST(XmlValues, PuttingBuildsTheTreeThePropertyTreeWould) {
    // This gives two Core children, the first with two id attributes, so a put on these paths must
    // choose one of several nodes of the same name.
    boost::property_tree::ptree start;
    start.add("Core.<xmlattr>.id", "first");
    start.add("Core.<xmlattr>.id", "second");
    start.add_child("Core", boost::property_tree::ptree("third"));
    start.put("CFG_A", "1");
    // The order matters: CFG_A comes back last, after CFG_A.child has given it a child, so the new
    // text must replace the old one and leave that child in place. The path "a..b" contains a step
    // with an empty name.
    const char* paths[] = {
        "CFG_A",       "CFG_NEW", "Core", "Core.<xmlattr>.id", "Core.<xmlattr>.new", "Deep.er.path.than.any",
        "CFG_A.child", "a..b",    "CFG_A"};
    boost::property_tree::ptree mine = start;
    boost::property_tree::ptree theirs = start;
    int n = 0;
    for (const char* path : paths) {
        // Each value is different, so a write to the wrong node shows up: CFG_A gets v0 first and
        // v8 at the end.
        const std::string value = "v" + std::to_string(n++);
        PutXmlText(mine, path, value);
        theirs.put(path, value);
    }
    std::ostringstream mineText;
    std::ostringstream theirsText;
    boost::property_tree::write_xml(mineText, mine);
    boost::property_tree::write_xml(theirsText, theirs);
    // The XML text gives a readable difference on failure; the tree comparison after it also
    // covers the order of the children.
    EXPECT_EQ(mineText.str(), theirsText.str());
    EXPECT_TRUE(mine == theirs);
}

// Readers find children by hand for speed; they must find the child the property tree's get would.
TEST(XmlValues, FindingAChildFindsWhatThePropertyTreeWould) {
    boost::property_tree::ptree tree;
    tree.add("Core.<xmlattr>.id", "first");
    tree.add("Core.<xmlattr>.id", "second");
    tree.add("Core.CFG_A_LONGER_THAN_FIFTEEN", "long");
    tree.add("a..b", "empty step");
    // The empty path means the tree itself, so this sets the text of the root.
    tree.put("", "root");
    // "a.b" must not find what was added as "a..b", since the empty step counts as a level of its
    // own.
    const char* paths[] = {"",     "Core", "Core.<xmlattr>.id", "Core.CFG_A_LONGER_THAN_FIFTEEN", "Core.",
                           "a..b", "a.b",  "missing",           "Core.<xmlattr>.missing"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const auto theirs = tree.get_child_optional(path);
        const boost::property_tree::ptree* mine = FindXmlChild(tree, path);
        // Both sides must agree on whether the child exists before either result is dereferenced,
        // hence the ASSERT.
        ASSERT_EQ(mine != nullptr, theirs.has_value());
        if (mine != nullptr) {
            // Comparing addresses proves that it is the same node and not just one with equal
            // content, which matters for the two id attributes.
            EXPECT_EQ(mine, &*theirs);
        }
        EXPECT_EQ(ReadXmlText(tree, path, "def"), tree.get<std::string>(path, "def"));
    }
}

} // namespace
