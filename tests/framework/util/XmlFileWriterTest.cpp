/*
 * Checks the function that writes a property tree to an XML file. A small tree with a known text
 * form is written over an old file and to a new one, and the bytes on disk are compared. Places
 * that cannot hold the file must give false and a message, and must leave what is already there
 * alone.
 */
#include "framework/util/XmlFileWriter.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using boost::property_tree::ptree;

// Reads in binary so that line ends are compared exactly. A file that cannot be opened gives an
// empty string, which matches no expected text here.
std::string Bytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

// Each part covers one rule: b comes before a to show that attributes are not sorted, the values
// hold characters that need escaping, and the element without text or children must be written as
// a single closed tag.
ptree Document() {
    ptree tree;
    ptree& root = tree.add_child("Root", ptree());
    root.put("<xmlattr>.b", "2");
    root.put("<xmlattr>.a", "1 & <2>");
    root.add("Child", "text");
    root.add_child("Empty", ptree()).put("<xmlattr>.x", "\"q\"");
    return tree;
}

const char* const kWritten = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                             "<Root b=\"2\" a=\"1 &amp; &lt;2&gt;\">\n"
                             "  <Child>text</Child>\n"
                             "  <Empty x=\"&quot;q&quot;\"/>\n"
                             "</Root>\n";

// The writer's form: a utf-8 declaration, two blanks per level, attributes in the tree's order.
TEST(XmlFileWriter, WritesTheTreeInTheWritersForm) {
    testsupport::TempFolder folder;
    // Holds text beforehand, so the comparison also proves that writing replaces the old content
    // completely.
    const std::string existing = folder.Write("existing.xml", "old text");
    std::string message = "untouched";
    ASSERT_TRUE(WriteXmlFile(existing.c_str(), Document(), message));
    EXPECT_EQ(Bytes(folder.path / "existing.xml"), kWritten);
    EXPECT_EQ(message, "untouched");

    // A new file gets the permissions a new file of the process gets.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(WriteXmlFile(folder.WindowsPath("new.xml").c_str(), Document(), message));
    ::umask(mask);
    EXPECT_EQ(Bytes(folder.path / "new.xml"), kWritten);
    EXPECT_EQ(fs::status(folder.path / "new.xml").permissions(), fs::perms(0644));
}

TEST(XmlFileWriter, APlaceThatCannotHoldTheFileIsNotWritten) {
    testsupport::TempFolder folder;
    folder.Write("plain", "a file, not a folder");
    fs::create_directories(folder.path / "folder.xml");
    // Each path fails for a different reason, yet all give the same message.
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"a missing folder", folder.WindowsPath("missing/out.xml")},
        {"a folder that is a file", folder.WindowsPath("plain/out.xml")},
        {"a folder in the file's place", folder.WindowsPath("folder.xml")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message;
        EXPECT_FALSE(WriteXmlFile(c.path.c_str(), Document(), message));
        EXPECT_EQ(message, "cannot open file");
    }
    // A failed write must neither change the file in the way nor leave anything behind in the
    // folder.
    EXPECT_EQ(Bytes(folder.path / "plain"), "a file, not a folder");
    EXPECT_TRUE(fs::is_empty(folder.path / "folder.xml"));
}

} // namespace
