#include "framework/util/TVKXmlReader.h"

#include "support/HostileXml.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <boost/property_tree/xml_parser.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
        // This entry is put in before the read and must survive it, which shows that a failed read
        // does not clear or half fill the tree.
        reader.tree.put("kept", "yes");
        std::string error = "untouched";
        EXPECT_FALSE(reader.Read(error)) << c.what;
        const std::string expected = Expected(c.path, c.line, c.message);
        EXPECT_EQ(error, expected) << c.what;
        // Must stop the test when it fails, since the next line takes the first box.
        ASSERT_EQ(recorder.boxes.size(), 1u) << c.what;
        const auto& box = recorder.boxes[0];
        EXPECT_EQ(box.text, expected) << c.what;
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_FALSE(box.hasCaption) << "the system's default caption is used";
        EXPECT_EQ(box.type, MB_ICONERROR);
        EXPECT_EQ(reader.tree.get<std::string>("kept"), "yes") << c.what;
    }
}

// White space around an element's text is trimmed and runs inside it shrink to one blank, while
// attribute values keep every blank.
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
    // Put in so that the test can tell replacing the tree from adding to it.
    reader.tree.put("old.data", "1");
    std::string error = "untouched";
    ASSERT_TRUE(reader.Read(error));
    EXPECT_EQ(error, "untouched");
    EXPECT_TRUE(recorder.boxes.empty());

    EXPECT_FALSE(reader.tree.get_child_optional("old")) << "the old data is gone";
    ASSERT_EQ(reader.tree.size(), 1u) << "comments and the declaration are no entries";
    const auto& e = reader.tree.get_child("e");
    EXPECT_EQ(e.get<std::string>("<xmlattr>.a"), " spaced  value ") << "attributes arrive as written";
    // The line break and blanks between the words become one blank, and the comment after them
    // leaves nothing behind.
    EXPECT_EQ(e.data(), "two words");
    EXPECT_EQ(e.get<std::string>("f"), "x");
    EXPECT_EQ(e.count("<xmlcomment>"), 0u);
}

// The reader builds its tree itself from the parsed document: for every kind of content, the tree the
// property tree's own read_xml gives, trimmed and without comments, key for key and text for text.
TEST(TVKXmlReader, TheTreeIsTheOnePropertyTreesReadXmlGives) {
    const char* const documents[] = {
        "<a/>",
        "<a x=\"1\" y=\"\" z=\" two  words \"/>",
        "<a><b x=\"1\"/><b x=\"2\"><b x=\"3\"/></b><c/><b/></a>",
        "<a>  text  <b>inner</b> more <![CDATA[ raw <b> ]]>  tail  </a>",
        "<a><![CDATA[]]></a>",
        "<a>&lt;&amp;&gt;&quot;&apos;&#65;&#x3042;</a>",
        "<a><!-- c --><b/><?pi data?><!-- d --></a>",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE a>\n<!-- before -->\n<a>x</a>\n<!-- after -->",
        "<ns:a ns:x=\"1\"><ns:b/></ns:a>",
        "<AnElementNameLongerThanFifteen AnAttributeNameLongerThanFifteen=\"a value longer than fifteen\">"
        "<AnElementNameLongerThanFifteen/></AnElementNameLongerThanFifteen>",
        "<a>\n  <b>\n    \n  </b>\n</a>",
        "<a x=\"&lt;1&gt;\" x2=\"tab\tand&#10;line\">ハンドラ<b>例</b></a>",
    };
    TempFolder folder;
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        const std::string path = folder.Write("same.xml", document);
        CTVKXmlReader reader(path.c_str());
        std::string error;
        ASSERT_TRUE(reader.Read(error)) << error;
        boost::property_tree::ptree expected;
        boost::property_tree::read_xml(folder.Native("same.xml"), expected,
                                       boost::property_tree::xml_parser::trim_whitespace |
                                           boost::property_tree::xml_parser::no_comments);
        EXPECT_TRUE(reader.tree == expected);
    }
}

// The save's reading: the text of an element without child elements as it is written, white space and
// CDATA included; the white space between elements, and the text of an element beside child elements, as
// the trimmed reading gives them.
TEST(TVKXmlReader, ASavesReadingKeepsTheTextsOfElementsAsWritten) {
    TempFolder folder;
    const std::string path =
        folder.Write("texts.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                  "<Project name=\" p  q \">\n"
                                  "  <OutputFolder>Z:\\my  work\\out</OutputFolder>\n"
                                  "  <Note>first line\r\n    second line</Note>\n"
                                  "  <Padded>  both ends\t</Padded>\n"
                                  "  <Blank> </Blank>\n"
                                  "  <Empty/>\n"
                                  "  <Around>  <![CDATA[ kept ]]>  </Around>\n"
                                  "  <Entities>a &amp;  b&#10;</Entities>\n"
                                  "  <Mixed>  one   two <Inner> x  y </Inner>\n  </Mixed>\n"
                                  "  <!-- a  comment -->\n"
                                  "  <Plain>as it is</Plain>\n"
                                  "</Project>\n");
    MessageBoxRecorder recorder;
    CTVKXmlReader trimmed(path.c_str());
    CTVKXmlReader written(path.c_str());
    std::string error;
    ASSERT_TRUE(trimmed.Read(error));
    ASSERT_TRUE(written.Read(error, CTVKXmlReader::Texts::AsWritten));
    EXPECT_TRUE(recorder.boxes.empty());

    const struct {
        const char* path;
        const char* trimmed;
        const char* written;
    } cases[] = {
        {"Project.<xmlattr>.name", " p  q ", " p  q "},
        {"Project.OutputFolder", "Z:\\my work\\out", "Z:\\my  work\\out"},
        {"Project.Note", "first line second line", "first line\r\n    second line"},
        {"Project.Padded", "both ends", "  both ends\t"},
        {"Project.Blank", "", " "},
        {"Project.Empty", "", ""},
        {"Project.Around", " kept ", "   kept   "},
        {"Project.Entities", "a & b\n", "a &  b\n"},
        {"Project.Mixed", "one two", "one two"},
        {"Project.Mixed.Inner", "x y", " x  y "},
        {"Project.Plain", "as it is", "as it is"},
        {"Project", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(trimmed.tree.get<std::string>(c.path), c.trimmed);
        EXPECT_EQ(written.tree.get<std::string>(c.path), c.written);
    }
    // Otherwise the two trees are one: the same elements, attributes and order, no comment.
    std::function<std::vector<std::string>(const boost::property_tree::ptree&)> keys =
        [&](const boost::property_tree::ptree& node) {
            std::vector<std::string> all;
            for (const auto& [key, child] : node) {
                all.push_back(key);
                for (const std::string& below : keys(child)) {
                    all.push_back(key + "." + below);
                }
            }
            return all;
        };
    EXPECT_EQ(keys(written.tree), keys(trimmed.tree));
    EXPECT_EQ(written.tree.get_child("Project").count("<xmlcomment>"), 0u);
}

// The reader keeps its buffer from one file to the next: each reading holds its own file's bytes alone,
// after a longer file, one past the size the buffer is kept at, a failed reading and a save's reading.
TEST(TVKXmlReader, EachFileReadsAloneWhateverWasReadBefore) {
    TempFolder folder;
    const std::string large =
        folder.Write("large.xml", "<big><v>" + std::string(3u << 20, 'x') + "</v><after>no</after></big>\n");
    const std::string medium =
        folder.Write("medium.xml", "<m><a>one</a><b>two</b>" + std::string(4000, ' ') + "<c>three</c></m>");
    const std::string small = folder.Write("small.xml", "<s>z</s>");
    const std::string broken = folder.Write("broken.xml", "<s><t>open");
    const std::string spaced = folder.Write("spaced.xml", "<p><q> a  b </q></p>");
    MessageBoxRecorder recorder;
    std::string error;
    auto read = [&](const std::string& path, CTVKXmlReader::Texts texts) {
        CTVKXmlReader reader(path.c_str());
        reader.Read(error, texts);
        return reader.tree;
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const auto big = read(large, CTVKXmlReader::Texts::Trimmed);
        EXPECT_EQ(big.get<std::string>("big.v").size(), 3u << 20);
        EXPECT_EQ(big.get<std::string>("big.after"), "no");
        const auto m = read(medium, CTVKXmlReader::Texts::Trimmed);
        EXPECT_EQ(m.get_child("m").size(), 3u);
        EXPECT_EQ(m.get<std::string>("m.c"), "three");
        EXPECT_EQ(read(broken, CTVKXmlReader::Texts::Trimmed).size(), 0u);
        const auto s = read(small, CTVKXmlReader::Texts::Trimmed);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s.get<std::string>("s"), "z");
        EXPECT_EQ(read(spaced, CTVKXmlReader::Texts::AsWritten).get<std::string>("p.q"), " a  b ");
        EXPECT_EQ(read(spaced, CTVKXmlReader::Texts::Trimmed).get<std::string>("p.q"), "a b");
    }
    EXPECT_EQ(recorder.boxes.size(), 2u) << "the broken file, in each round";
}

TEST(TVKXmlReader, RelativePathsOnlySwapSeparators) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path / "sub");
    folder.Write("sub/rel.xml", "<r v=\"1\"/>");
    // A relative path depends on the process's current folder, which all tests share, so the old
    // one is saved here and put back below.
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path);
    CTVKXmlReader reader("sub\\rel.xml");
    std::string error;
    // The result is kept and checked only after the folder is restored, because a failing ASSERT
    // leaves the test at once.
    bool read = reader.Read(error);
    std::filesystem::current_path(previous);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(reader.tree.get<int>("r.<xmlattr>.v"), 1);
}

} // namespace

namespace {

using testsupport::kNestedTooDeep;
using testsupport::Nested;
using testsupport::Repeat;
using testsupport::WithAttributes;

// Builds one empty element with count attributes whose values hold an '=' themselves; for 2 it
// gives <m a0="x=y" a1="x=y"/>. With 256 attributes there are 512 equals signs, so a count that
// included those inside the quotes would wrongly exceed the limit of 256.
std::string EqualsInValues(int count) {
    std::string tag = "<m";
    for (int i = 0; i < count; ++i) {
        tag += " a" + std::to_string(i) + "=\"x=y\"";
    }
    return tag + "/>";
}

// Every hostile file ends in a result and, on failure, the reader's own text and box, within a second.
// tree names what a good file must leave in the tree: a key and its value.
TEST(TVKXmlReader, HostileFilesEndInAResultAndAMessageNamingTheCause) {
    const std::string huge = testsupport::HugeValue();
    const testsupport::HostileInputs in("m", "x");
    struct Outcome {
        bool ok;
        int line;
        std::string message; // on failure; on success the value of key
        const char* key;
    };
    const struct {
        testsupport::HostileInput input;
        Outcome expected;
    } cases[] = {
        {{"nested 30 000 levels", "<m>\n" + Nested("a", 30000) + "</m>"},
         {false, 2, kNestedTooDeep, nullptr}},
        {{"opening tags only", Nested("a", 30000, false)}, {false, 1, kNestedTooDeep, nullptr}},
        {{"nested as deep as allowed", Repeat("<a>", 255) + "<a>x</a>" + Repeat("</a>", 255)},
         {true, 0, "x", nullptr}},
        {{"as many attributes as allowed", WithAttributes("m", 256) + "</m>"},
         {true, 0, "255", "m.<xmlattr>.a255"}},
        {{"200 000 attributes", "<m>\n" + WithAttributes("n", 200000) + "</n></m>"},
         {false, 2, testsupport::kTooManyAttributes, nullptr}},
        // Inside a quoted value '=' counts no attribute and "/>" ends no tag.
        {{"as many attributes as allowed, with '=' in their values", EqualsInValues(256)},
         {true, 0, "x=y", "m.<xmlattr>.a255"}},
        {{"a tag end inside a quoted value", "<m a=\"/>\" b='>'><n>x</n></m>"}, {true, 0, "x", "m.n"}},
        {{"cut off in a quoted value", "<m a=\"x>"}, {false, 1, "expected ' or \"", nullptr}},
        // The parser reads "<\"a>" and "<m=\">" as elements and a quote or '=' in a name as part of it: no
        // quote there may hide the nesting behind it.
        {{"element names that begin with a quote", "<m>\n" + Nested("\"a", 30000) + "</m>"},
         {false, 2, kNestedTooDeep, nullptr}},
        {{"a quote in an element's name", "<m\">\n" + Nested("a", 30000) + "\"</m>"},
         {false, 2, kNestedTooDeep, nullptr}},
        {{"'=' and a quote in an element's name", "<m=\">\n" + Nested("a", 30000) + "\"</m>"},
         {false, 2, kNestedTooDeep, nullptr}},
        // A processing instruction ends at "?>", a document type declaration at the first '>' outside its
        // brackets: the end tags inside them are none.
        {{"end tags inside processing instructions", "<m>\n" + Repeat("<a><?p > </a> ?>", 30000) + "</m>"},
         {false, 2, kNestedTooDeep, nullptr}},
        {{"end tags inside a document type declaration",
          "<m>\n" + Repeat("<a><!DOCTYPE a [ > </a> ]>", 30000) + "</m>"},
         {false, 2, kNestedTooDeep, nullptr}},
        {{"a '>' inside a processing instruction", "<m><?p a>b ?><n>x</n></m>"}, {true, 0, "x", "m.n"}},
        {{"an internal subset with '>' in it", "<!DOCTYPE m [ <!ENTITY e \"v\"> ]>\n<m>x</m>"},
         {true, 0, "x", "m"}},
        {{"text before the root", "x<m/>"}, {false, 1, "expected <", nullptr}},
        {in.spaceAfterComment, {false, 1, "expected <", nullptr}},
        {in.cutInDeclaration, {false, 1, "unexpected end of data", nullptr}},
        {{"cut off in a comment", "<m/><!-- c"}, {false, 1, "unexpected end of data", nullptr}},
        {{"cut off in an element", "<m><n>te"}, {false, 1, "unexpected end of data", nullptr}},
        {in.empty, {true, 0, "", nullptr}},
        {in.onlyDeclaration, {true, 0, "", nullptr}},
        {{"binary", std::string("<m/>\n\x00\x01\xFE\xFF", 9)},
         {false, 2, "a zero byte in the file", nullptr}},
        {{"a huge text", "<m>" + huge + "</m>"}, {true, 0, huge, "m"}},
        {{"a huge attribute", "<m v=\"" + huge + "\"/>"}, {true, 0, huge, "m.<xmlattr>.v"}},
        {{"an entity bomb", testsupport::EntityBomb("m", "")}, {true, 0, "&e9;", "m"}},
        {in.utf16, {false, 1, "a UTF-16 file, which is not read", nullptr}},
        {in.utf8WithMark, {true, 0, "x", "m"}},
        {{"CRLF line ends", "<m>\r\n<n>\r\nx\r\n</n>\r\n</m>\r\n"}, {true, 0, "x", "m.n"}},
        {{"CRLF, fault on line 3", "<m>\r\n<n>\r\n<a b=1/>\r\n</m>"},
         {false, 3, "expected ' or \"", nullptr}},
        {in.pipe, {false, 0, "cannot open file", nullptr}},
        {in.device, {false, 0, "cannot open file", nullptr}},
        {in.oversized, {false, 0, "the file is larger than 64 MiB", nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.what);
        TempFolder folder;
        const std::string path = c.input.WriteInto(folder, "f.xml");
        MessageBoxRecorder recorder;
        CTVKXmlReader reader(path.c_str());
        std::string error = "untouched";
        bool ok;
        {
            testsupport::WithinASecond clock(c.input.what);
            ok = reader.Read(error);
        }
        ASSERT_EQ(ok, c.expected.ok) << error;
        if (c.expected.ok) {
            EXPECT_EQ(error, "untouched");
            EXPECT_TRUE(recorder.boxes.empty());
            if (c.expected.key != nullptr) {
                EXPECT_EQ(reader.tree.get<std::string>(c.expected.key), c.expected.message);
            } else if (!c.expected.message.empty()) {
                // The innermost element of the nesting holds the text.
                const boost::property_tree::ptree* node = &reader.tree;
                while (!node->empty()) {
                    node = &node->front().second;
                }
                EXPECT_EQ(node->data(), c.expected.message);
            } else {
                EXPECT_TRUE(reader.tree.empty());
            }
        } else {
            EXPECT_EQ(error, Expected(path, c.expected.line, c.expected.message));
            ASSERT_EQ(recorder.boxes.size(), 1u);
            EXPECT_EQ(recorder.boxes[0].text, error);
        }
    }
}

} // namespace

namespace {

// A character XML does not allow is refused wherever the parser would put it into the tree: raw anywhere,
// as a reference in an element's text or an attribute's value. Every other character arrives as it is
// written, and a reference decoded. A piece goes between 'A' and 'B' in both places.
TEST(TVKXmlReader, CharactersXmlDoesNotAllowAreRefusedRawOrAsReferences) {
    const std::string notAllowed = "a character reference to a character that XML does not allow: ";
    const std::string notWellFormed = "a character reference that is not well-formed: ";
    const struct {
        std::string piece;
        std::string value;   // the piece as read, when it is read
        std::string message; // when it is refused
    } cases[] = {
        {"&#0;", "", notAllowed + "&#0;"},
        {"&#1;", "", notAllowed + "&#1;"},
        {"&#8;", "", notAllowed + "&#8;"},
        {"&#11;", "", notAllowed + "&#11;"},
        {"&#12;", "", notAllowed + "&#12;"},
        {"&#14;", "", notAllowed + "&#14;"},
        {"&#31;", "", notAllowed + "&#31;"},
        {"&#x0;", "", notAllowed + "&#x0;"},
        {"&#x8;", "", notAllowed + "&#x8;"},
        {"&#xb;", "", notAllowed + "&#xb;"},
        {"&#xC;", "", notAllowed + "&#xC;"},
        {"&#x1F;", "", notAllowed + "&#x1F;"},
        {"&#0000;", "", notAllowed + "&#0000;"},
        {"&#xD800;", "", notAllowed + "&#xD800;"},
        {"&#xDFFF;", "", notAllowed + "&#xDFFF;"},
        {"&#xFFFE;", "", notAllowed + "&#xFFFE;"},
        {"&#xFFFF;", "", notAllowed + "&#xFFFF;"},
        {"&#x110000;", "", notAllowed + "&#x110000;"},
        {"&#1114112;", "", notAllowed + "&#1114112;"},
        // The parser counts modulo 2^64: these would be a zero and an 'A'.
        {"&#18446744073709551616;", "", notAllowed + "&#18446744073709..."},
        {"&#x10000000000000041;", "", notAllowed + "&#x1000000000000..."},
        // The parser would read "&#;" as a zero, hexadecimal digits in a decimal reference as digits.
        {"&#;", "", notWellFormed + "&#;"},
        {"&#x;", "", notWellFormed + "&#x;"},
        {"&#1a;", "", notWellFormed + "&#1a"},
        {"&#6a;", "", notWellFormed + "&#6a"},
        {"&#X41;", "", notWellFormed + "&#X"},
        {"&#65 ;", "", notWellFormed + "&#65 "},
        {std::string("\x00", 1), "", "a zero byte in the file"},
        {"\x01", "", "a control character (0x01) in the file"},
        {"\x0B", "", "a control character (0x0B) in the file"},
        {"\x1F", "", "a control character (0x1F) in the file"},
        {"&#9;", "A\tB", ""},
        {"&#10;", "A\nB", ""},
        {"&#13;", "A\rB", ""},
        {"&#x20;", "A B", ""},
        {"&#65;", "AAB", ""},
        {"&#000000000000000000000000000000000065;", "AAB", ""},
        {"&#x4a;&#x4A;", "AJJB", ""},
        {"&#xD7FF;", "A\xED\x9F\xBF\x42", ""},
        {"&#xE000;", "A\xEE\x80\x80\x42", ""},
        {"&#xFFFD;", "A\xEF\xBF\xBD\x42", ""},
        {"&#x10FFFF;", "A\xF4\x8F\xBF\xBF\x42", ""},
        {"&amp;#0;", "A&#0;B", ""},
        {"\x7F", "A\x7F\x42", ""},
        // Code page 932 text, trail bytes and all, and bytes that would be U+FFFE in UTF-8.
        {"\x83\x5C\x95\x5C\x81\x40", "A\x83\x5C\x95\x5C\x81\x40\x42", ""},
        {"\xEF\xBF\xBE", "A\xEF\xBF\xBE\x42", ""},
    };
    for (const auto& c : cases) {
        for (const bool attribute : {false, true}) {
            SCOPED_TRACE(c.piece + (attribute ? " in an attribute" : " in a text"));
            TempFolder folder;
            const std::string path = folder.Write("f.xml", attribute ? "<m\nv=\"A" + c.piece + "B\"/>"
                                                                     : "<m>\nA" + c.piece + "B</m>");
            MessageBoxRecorder recorder;
            CTVKXmlReader reader(path.c_str());
            std::string error = "untouched";
            ASSERT_EQ(reader.Read(error), c.message.empty()) << error;
            if (c.message.empty()) {
                EXPECT_EQ(reader.tree.get<std::string>(attribute ? "m.<xmlattr>.v" : "m"), c.value);
            } else {
                EXPECT_EQ(error, Expected(path, 2, c.message));
                ASSERT_EQ(recorder.boxes.size(), 1u);
            }
        }
    }
}

// The parser decodes no reference in markup, comments, CDATA, instructions or a document type declaration:
// there they are only text. A raw control character is refused there as well.
TEST(TVKXmlReader, ReferencesWhereTheParserDecodesNoneAreText) {
    const struct {
        const char* what;
        std::string bytes;
        std::string text; // of m
    } cases[] = {
        {"a comment", "<m><!-- &#0; -->x</m>", "x"},
        {"CDATA", "<m><![CDATA[&#0;&#x1F;]]></m>", "&#0;&#x1F;"},
        {"a processing instruction", "<m><?pi &#0;?>x</m>", "x"},
        {"an entity's value", "<!DOCTYPE m [<!ENTITY e \"&#1;\">]>\n<m>x</m>", "x"},
        {"the declaration", "<?xml version=\"1.0\" encoding=\"&#0;\"?>\n<m>x</m>", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        MessageBoxRecorder recorder;
        const std::string path = folder.Write("f.xml", c.bytes);
        CTVKXmlReader reader(path.c_str());
        std::string error;
        ASSERT_TRUE(reader.Read(error)) << error;
        EXPECT_EQ(reader.tree.get<std::string>("m"), c.text);

        std::string raw = c.bytes;
        const std::size_t amp = raw.find("&#");
        raw.replace(amp, raw.find(';', amp) + 1 - amp, "\x02");
        const std::string rawPath = folder.Write("raw.xml", raw);
        CTVKXmlReader rawReader(rawPath.c_str());
        EXPECT_FALSE(rawReader.Read(error));
        EXPECT_NE(error.find("a control character (0x02) in the file"), std::string::npos) << error;
    }
}

} // namespace
