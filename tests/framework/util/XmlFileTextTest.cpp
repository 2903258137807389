#include "framework/util/XmlFileText.h"

#include "framework/util/TVKXmlReader.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <boost/property_tree/xml_parser.hpp>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using boost::property_tree::ptree;

// What the property tree's own writer makes of the tree, in the form the files have always had.
std::string WritersText(const ptree& tree) {
    namespace xml = boost::property_tree::xml_parser;
    std::ostringstream text;
    xml::write_xml(text, tree, xml::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
    return text.str();
}

// Texts the reader gives back as they are keep the writer's form to the byte: elements with and without
// attributes, texts and children, escapes, texts beside child elements, comments, and single blanks.
TEST(XmlFileText, TextsThatReadBackAsTheyAreKeepTheWritersForm) {
    ptree tree;
    ptree& root = tree.add_child("Ks7Project", ptree());
    root.put("<xmlattr>.version", "3 & <4>");
    root.put("<xmlattr>.quoted", "\"a\" 'b'");
    ptree& cpu = root.add_child("CPU", ptree());
    cpu.add("chip.<xmlattr>.vendor", "Altera");
    cpu.add("CFG_UARTID", "DID_<1> & two words");
    cpu.add_child("Empty", ptree());
    cpu.add("Only.<xmlattr>.blank", " ");
    ptree& mixed = root.add_child("Mixed", ptree("text beside"));
    mixed.add("Child", "x");
    mixed.add("<xmlcomment>", " a note ");
    root.add("<xmltext>", "loose text");
    root.add("Spaces.<xmlattr>.a", "  edges  ");
    EXPECT_EQ(XmlFileText(tree), WritersText(tree));
    EXPECT_EQ(XmlFileText(ptree()), WritersText(ptree()));
}

// Inside the subtrees the caller names, element texts the reader would trim or shorten are written so that
// they read back the same, inline and beside child elements: as CDATA. Outside them the same texts are
// written as the property tree's writer writes them, and a reading that takes texts as they stand gets them
// back.
TEST(XmlFileText, TextsTheReaderWouldChangeAreCdataOnlyInsideTheNamedSubtrees) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a blank at the start", " DID"},
        {"a blank at the end", "DID "},
        {"two blanks inside", "DID  UART"},
        {"only blanks", "   "},
        {"a tab", "DID\tUART"},
        {"a line feed", "line\nbreak"},
        {"a carriage return", "DID\r"},
        {"a line break at the start", "\nDID"},
        {"markup and a CDATA end", " <a> & ]]> ]]]]> "},
        {"code page 932", "\x83\x5c  \x95\x5c"},
    };
    testsupport::TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ptree tree;
        auto fill = [&](ptree& part) {
            part.add("Text", c.text);
            part.add_child("Beside", ptree(c.text)).add("Child", "x");
        };
        ptree& own = tree.add_child("Root.Own", ptree());
        fill(own);
        fill(tree.add_child("Root.Other", ptree()));
        const ptree* const named[] = {&own};
        const std::string text = XmlFileText(tree, named);
        EXPECT_NE(text.find("<Own>\n    <Text><![CDATA["), std::string::npos) << text;
        ptree other;
        other.add_child("Root.Other", tree.get_child("Root.Other"));
        const std::string otherText = WritersText(other);
        EXPECT_EQ(XmlFileText(other), otherText);
        // The part outside, as the writer has it.
        const std::string otherPart = otherText.substr(otherText.find("  <Other>"));
        EXPECT_EQ(text.substr(text.find("  <Other>")), otherPart);

        const std::string path = folder.Write("text.xml", text);
        CTVKXmlReader reader(path.c_str());
        std::string error;
        ASSERT_TRUE(reader.Read(error)) << error;
        EXPECT_EQ(reader.tree.get<std::string>("Root.Own.Text"), c.text);
        EXPECT_EQ(reader.tree.get<std::string>("Root.Own.Beside"), c.text);
        EXPECT_EQ(reader.tree.get<std::string>("Root.Own.Beside.Child"), "x");
        CTVKXmlReader asWritten(path.c_str());
        ASSERT_TRUE(asWritten.Read(error, CTVKXmlReader::Texts::AsWritten)) << error;
        EXPECT_EQ(asWritten.tree.get<std::string>("Root.Other.Text"), c.text);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(XmlFileText, ACdataEndInsideATextSplitsTheSection) {
    ptree tree;
    tree.add("T", " a]]>b");
    const ptree* const named[] = {&tree};
    EXPECT_EQ(XmlFileText(tree, named), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                        "<T><![CDATA[ a]]]]><![CDATA[>b]]></T>\n");
}

} // namespace
