#include "framework/util/TinyXmlFile.h"

#include "support/HostileXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <tinyxml.h>

namespace {

// TinyXML reads a file as UTF-8 after a byte-order mark or after a first declaration whose encoding it takes
// for UTF-8, byte by byte after any other; the check before it must follow the file the same way. Read as
// UTF-8, the lead byte 0xDE of a code page 932 half-width katakana steps over the '<' after it, and 300
// elements <C>&#xB0;&#xDE;</C> nest 300 deep; byte by byte they are siblings. TinyXML itself shows which
// way it read each file: nested, it ends in an error at the root's end tag.
TEST(TinyXmlFile, TheFirstDeclarationsEncodingDecidesWhetherTheTextIsReadAsUtf8) {
    const struct {
        const char* what;
        std::string head;
        bool utf8;
    } cases[] = {
        {"no declaration", "", false},
        {"no encoding", "<?xml version=\"1.0\"?>", true},
        {"an empty encoding", "<?xml version=\"1.0\" encoding=\"\"?>", true},
        {"utf-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?>", true},
        {"UTF8 without quotes", "<?xml version=\"1.0\" encoding=UTF8 ?>", true},
        {"a name that begins with Utf-8", "<?xml version='1.0' encoding='Utf-8x'?>", true},
        {"Shift_JIS", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", false},
        {"Shift_JIS in capitals, with a byte-order mark",
         "\xEF\xBB\xBF<?xml version='1.0' encoding='SHIFT_JIS'?>", true},
        {"windows-31j", "<?xml version=\"1.0\" encoding=\"windows-31j\"?>", false},
        {"utf_8", "<?xml version=\"1.0\" encoding=\"utf_8\"?>", false},
        {"a blank before utf-8", "<?xml version=\"1.0\" encoding=\" utf-8\"?>", false},
        {"UTF-8 written with references", "<?xml version=\"1.0\" encoding=\"&#85;T&#x146;-8\"?>", true},
        {"an ampersand before utf-8", "<?xml version=\"1.0\" encoding=\"&amp;utf-8\"?>", false},
        {"a lone ampersand before utf-8 is dropped", "<?xml version=\"1.0\" encoding=\"&utf-8\"?>", true},
        {"a lone ampersand alone leaves the name empty", "<?xml version=\"1.0\" encoding=\"&\"?>", true},
        {"an unknown entity keeps what follows its ampersand",
         "<?xml version=\"1.0\" encoding=\"&x;utf-8\"?>", false},
        {"a zero byte ends the name", "<?xml version=\"1.0\" encoding=\"&#0;Shift_JIS\"?>", true},
        {"the last encoding counts", "<?xml version='1.0' encoding='utf-8' encoding='Shift_JIS'?>", false},
        {"the last encoding counts, the other way", "<?xml version='1.0' encodingA='sjis' encoding='utf8'?>",
         true},
        // TinyXML reads a reference up to the first ';' after it, over the quote that ends the version.
        {"a reference in the version hides the encoding",
         "<?xml version=\"&#x\" x1; encoding=\"Shift_JIS\"?>", true},
        {"only the first declaration counts", "<?xml version='1.0' encoding='sjis'?><?xml version='1.0'?>",
         false},
        {"a comment before the declaration", "<!-- c --><?xml version='1.0' encoding='sjis'?>", false},
    };
    testsupport::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = c.head + "\n<r>" + testsupport::Repeat("<C>\xB0\xDE</C>", 300) + "</r>";
        TiXmlDocument raw;
        raw.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        ASSERT_EQ(raw.Error(), c.utf8) << raw.ErrorDesc();

        TiXmlDocument document;
        std::string error;
        const bool ok = LoadTinyXmlFile(document, folder.Write("file.xml", text), error);
        EXPECT_EQ(ok, !c.utf8) << error;
        if (c.utf8) {
            EXPECT_NE(error.find(testsupport::kNestedTooDeep), std::string::npos) << error;
        } else if (ok) {
            EXPECT_EQ(document.RootElement()->FirstChildElement("C")->GetText(), std::string("\xB0\xDE"));
        }
    }
}

} // namespace
