#include "model/kernel/XmlValues.h"

#include "support/MarkupText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace Kernel;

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
        EXPECT_EQ(ParseXmlUInt32(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(XmlValues, BooleansAreTrueFalseOneOrZero) {
    struct Case {
        const char* text;
        std::optional<bool> value;
    } cases[] = {
        {"true", true},         {"false", false},      {"1", true},
        {"0", false},           {" true ", true},      {"TRUE", std::nullopt},
        {"True", std::nullopt}, {"yes", std::nullopt}, {"2", std::nullopt},
        {"", std::nullopt},     {"01", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseXmlBool(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(XmlValues, ReadingGivesTheDefaultForMissingOrUnconvertibleValues) {
    auto tree =
        testsupport::ParseMarkup(R"(<e a="" n="-1" b="yes" i=" -3 "><c>7</c><empty/></e>)").get_child("e");
    EXPECT_EQ(ReadXmlText(tree, "<xmlattr>.a", "def"), "") << "present but empty is not missing";
    EXPECT_EQ(ReadXmlText(tree, "<xmlattr>.missing", "def"), "def");
    EXPECT_EQ(ReadXmlText(tree, "empty", "def"), "");
    EXPECT_EQ(ReadXmlUInt32(tree, "<xmlattr>.n", 9), 9u);
    EXPECT_EQ(ReadXmlUInt32(tree, "c", 9), 7u);
    EXPECT_EQ(ReadXmlUInt32(tree, "missing", 9), 9u);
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
    EXPECT_EQ(element.size(), 3u);
    EXPECT_EQ(element.get_child("<xmlattr>").size(), 1u);
    EXPECT_EQ(element.get<std::string>("<xmlattr>.name"), "b");
    EXPECT_EQ(element.get<std::string>("CFG_X"), "3");
    EXPECT_EQ(element.get<std::string>("CFG_B"), "false");
}

} // namespace
