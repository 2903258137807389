#include "framework/util/TVKXmlReader.h"

#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::MessageBoxRecorder;
using testsupport::TempFolder;

std::string Expected(const std::string& path, int line, const std::string& message) {
    return "XMLException Error at file \"" + path + "\", line " + std::to_string(line) +
           "\n  Message: " + message;
}

TEST(TVKXmlReader, FailuresAreShownAndReturnedWithTheCallersPath) {
    TempFolder folder;
    struct Case {
        const char* what;
        std::string path;
        int line;
        std::string message;
    } cases[] = {
        {"missing file", folder.WindowsPath("missing.quarn"), 0, "cannot open file"},
        {"a folder", folder.WindowsPath(""), 0, "cannot open file"},
        // Opens, but every read fails (the first page of the address space is never mapped).
        {"failing read", "Z:\\proc\\self\\mem", 0, "read error"},
        // The closing tag of the outer element closes the inner one; the outer stays open to the end.
        {"unclosed element", folder.Write("unclosed.xml", "<a>\n<b>\n</a>\n"), 4, "unexpected end of data"},
        {"broken attribute", folder.Write("attr.xml", "<a>\n\n<b x=1/>\n</a>"), 3, "expected ' or \""},
        {"stray text", folder.Write("text.xml", "<a/>\n<"), 2, "expected element name"},
    };
    for (const auto& c : cases) {
        MessageBoxRecorder recorder;
        CTVKXmlReader reader(c.path.c_str());
        reader.tree.put("kept", "yes");
        std::string error = "untouched";
        EXPECT_FALSE(reader.Read(error)) << c.what;
        const std::string expected = Expected(c.path, c.line, c.message);
        EXPECT_EQ(error, expected) << c.what;
        ASSERT_EQ(recorder.boxes.size(), 1u) << c.what;
        const auto& box = recorder.boxes[0];
        EXPECT_EQ(box.text, expected) << c.what;
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_FALSE(box.hasCaption) << "the system's default caption is used";
        EXPECT_EQ(box.type, MB_ICONERROR);
        EXPECT_EQ(reader.tree.get<std::string>("kept"), "yes") << c.what;
    }
}

TEST(TVKXmlReader, ValidFileReplacesTheTreeTrimmedWithoutComments) {
    TempFolder folder;
    const std::string path = folder.Write("ok.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                                    "<!-- about the file -->\n"
                                                    "<e a=\" spaced  value \">\n"
                                                    "   two\n   words  <!-- inside -->\n"
                                                    "  <f>x</f>\n"
                                                    "</e>\n");
    MessageBoxRecorder recorder;
    CTVKXmlReader reader(path.c_str());
    reader.tree.put("old.data", "1");
    std::string error = "untouched";
    ASSERT_TRUE(reader.Read(error));
    EXPECT_EQ(error, "untouched");
    EXPECT_TRUE(recorder.boxes.empty());

    EXPECT_FALSE(reader.tree.get_child_optional("old")) << "the old data is gone";
    ASSERT_EQ(reader.tree.size(), 1u) << "comments and the declaration are no entries";
    const auto& e = reader.tree.get_child("e");
    EXPECT_EQ(e.get<std::string>("<xmlattr>.a"), " spaced  value ") << "attributes arrive as written";
    EXPECT_EQ(e.data(), "two words");
    EXPECT_EQ(e.get<std::string>("f"), "x");
    EXPECT_EQ(e.count("<xmlcomment>"), 0u);
}

TEST(TVKXmlReader, RelativePathsOnlySwapSeparators) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path / "sub");
    folder.Write("sub/rel.xml", "<r v=\"1\"/>");
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path);
    CTVKXmlReader reader("sub\\rel.xml");
    std::string error;
    bool read = reader.Read(error);
    std::filesystem::current_path(previous);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(reader.tree.get<int>("r.<xmlattr>.v"), 1);
}

} // namespace
