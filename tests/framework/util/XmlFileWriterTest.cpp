#include "framework/util/XmlFileWriter.h"

#include "framework/util/TVKXmlReader.h"
#include "framework/util/XmlFileCheck.h"
#include "support/FileBytes.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using boost::property_tree::ptree;

using testsupport::ReadBytes;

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
    const std::string existing = folder.Write("existing.xml", "old text");
    std::string message = "untouched";
    ASSERT_TRUE(WriteXmlFile(existing.c_str(), Document(), message));
    EXPECT_EQ(ReadBytes(folder.path / "existing.xml"), kWritten);
    EXPECT_EQ(message, "untouched");

    // A new file gets the permissions a new file of the process gets.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(WriteXmlFile(folder.WindowsPath("new.xml").c_str(), Document(), message));
    ::umask(mask);
    EXPECT_EQ(ReadBytes(folder.path / "new.xml"), kWritten);
    EXPECT_EQ(fs::status(folder.path / "new.xml").permissions(), fs::perms(0644));
}

TEST(XmlFileWriter, APlaceThatCannotHoldTheFileIsNotWritten) {
    testsupport::TempFolder folder;
    folder.Write("plain", "a file, not a folder");
    fs::create_directories(folder.path / "folder.xml");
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
    EXPECT_EQ(ReadBytes(folder.path / "plain"), "a file, not a folder");
    EXPECT_TRUE(fs::is_empty(folder.path / "folder.xml"));
}

// Only a text that the plug-in's readers take back is written: a byte XML does not allow anywhere, or a
// text beyond the readers' size limit, is refused with its cause and the file stays as it was. Tab, line
// ends and code page 932 bytes are text like any other.
TEST(XmlFileWriter, WritesOnlyWhatTheReadersTakeBack) {
    // The writer's text around a root's own text: the declaration, "<Root>", "</Root>" and a line feed.
    const std::size_t around =
        std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root></Root>\n").size();
    // A text of blanks only, which the writer writes as a reference to the first and the others as they are
    // (a text of other bytes it escapes byte by byte, slowly under the sanitizers), so that the file has the
    // given size.
    auto blanksFor = [&](std::size_t fileSize) {
        return std::string(fileSize - around - (std::string("&#32;").size() - 1), ' ');
    };
    const struct {
        const char* what;
        std::function<void(ptree&)> fill; // the root element
        std::string message;              // empty: written
        std::uintmax_t size;              // of the file written, when it is checked instead of the tree
    } cases[] = {
        {"a zero byte in a text", [](ptree& root) { root.add("Child", std::string("a\0b", 3)); },
         "the text to save holds a zero byte, which XML does not allow", 0},
        {"a control character in an attribute", [](ptree& root) { root.put("<xmlattr>.a", "x\x01"); },
         "the text to save holds a control character (0x01), which XML does not allow", 0},
        {"a control character in a name", [](ptree& root) { root.add_child("Bad\x1F", ptree()); },
         "the text to save holds a control character (0x1F), which XML does not allow", 0},
        {"one byte beyond the readers' limit",
         [&](ptree& root) { root.data() = blanksFor(kXmlMaxFileSize + 1); },
         "the file would be larger than 64 MiB, which the plug-in does not read", 0},
        {"as large as the readers take", [&](ptree& root) { root.data() = blanksFor(kXmlMaxFileSize); }, "",
         kXmlMaxFileSize},
        {"elements nested deeper than the readers take",
         [](ptree& root) {
             ptree* at = &root;
             for (int level = 0; level < kXmlMaxDepth; ++level) {
                 at = &at->add_child("Deeper", ptree());
             }
             at->data() = "x"; // an element with a text has its end tag
         },
         "the text to save holds elements nested deeper than 256 levels, which the plug-in does not read", 0},
        {"more attributes on an element than the readers take",
         [](ptree& root) {
             for (int i = 0; i <= kXmlMaxAttributes; ++i) {
                 root.put("<xmlattr>.a" + std::to_string(i), "v");
             }
         },
         "the text to save holds more than 256 attributes on one element, which the plug-in does not read",
         0},
        {"as deep as the readers take",
         [](ptree& root) {
             ptree* at = &root;
             for (int level = 1; level < kXmlMaxDepth; ++level) {
                 at = &at->add_child("Deeper", ptree());
             }
             at->data() = "x";
         },
         "", 0},
        {"tab, line ends and code page 932 bytes",
         [](ptree& root) { root.put("<xmlattr>.a", "a\tb\r\n\x83\x5C\x95\x5C\x81\x40"); }, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        const std::string path = folder.Write("existing.xml", "old text");
        ptree tree;
        c.fill(tree.add_child("Root", ptree()));
        std::string message;
        ASSERT_EQ(WriteXmlFile(path.c_str(), tree, message), c.message.empty()) << message;
        if (!c.message.empty()) {
            EXPECT_EQ(message, c.message);
            EXPECT_EQ(ReadBytes(folder.path / "existing.xml"), "old text");
            EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
            continue;
        }
        testsupport::MessageBoxRecorder boxes;
        CTVKXmlReader reader(path.c_str());
        std::string error;
        ASSERT_TRUE(reader.Read(error)) << error;
        if (c.size != 0) {
            EXPECT_EQ(fs::file_size(folder.path / "existing.xml"), c.size);
        } else {
            EXPECT_EQ(reader.tree.get_child("Root"), tree.get_child("Root"));
        }
    }
}

} // namespace
