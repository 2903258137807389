#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/ChipDescription.h"

#include "support/HostileXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "vendor/family/core: name(quarn_file,'description')[target=init-project,...] ..."
std::string Describe(const ChipDescription& table) {
    std::string text = table.vendor + "/" + table.family + "/" + table.core + ":";
    for (const ChipEntry& chip : table.chips) {
        text += " " + chip.name + "(" + chip.quarn_file + ",'" + chip.description + "')[";
        for (const ChipTarget& target : chip.targets) {
            text += (&target == &chip.targets.front() ? "" : ",") + target.name + "=" + target.init_project;
        }
        text += "]";
    }
    return text;
}

class ChipFileTest : public ::testing::Test {
protected:
    bool Load(const std::string& xml, ChipDescription& table) {
        error = "untouched";
        return LoadChipFile(error, folder.Write("chips.xml", xml), table);
    }

    testsupport::TempFolder folder;
    std::string error;
};

TEST_F(ChipFileTest, ChipsAndTargetsAreReadInDocumentOrder) {
    const struct {
        const char* what;
        const char* xml;
        const char* table;
    } cases[] = {
        {"two chips under a root of any name",
         R"(<?xml version="1.0"?>
            <!-- chips -->
            <Anything vendor="Altera" family="Cyclone V" core="Cortex-A9" extra="x">
              <chip name="5CSEBA6" quarn_file="CycloneV.quarn" speed="6">
                <description>Cyclone V SE</description>
                <targets>
                  <target name="CV-SoC-DevKit" init-project="devkit.7cf"/>
                  <target name="CV-Eval-Mini" init-project="mini.7cf"/>
                </targets>
              </chip>
              <chip name="5CSXFC6" quarn_file="CycloneV.quarn"/>
            </Anything>)",
         "Altera/Cyclone V/Cortex-A9: 5CSEBA6(CycloneV.quarn,'Cyclone V SE')[CV-SoC-DevKit=devkit.7cf,"
         "CV-Eval-Mini=mini.7cf] 5CSXFC6(CycloneV.quarn,'')[]"},
        {"elements before the first chip are skipped, those after it are chips",
         "<r><board name='X'/><Chip name='Y'/><chip name='A'/><!-- c --><board name='B' "
         "quarn_file='b.quarn'/>"
         "text<chip name='C'/></r>",
         "//: A(,'')[] B(b.quarn,'')[] C(,'')[]"},
        {"no element of the tag chip, in any case but its own",
         "<r core='A9'><Chip name='A'/><CHIP name='B'/></r>", "//A9:"},
        {"a description is the text of the first description element only",
         "<r><chip name='A'><description>first</description><description>second</description></chip>"
         "<chip name='B'><description><b>bold</b>after</description></chip>"
         "<chip name='C'><description/></chip><chip name='D'><description><!-- c -->text</description></chip>"
         "<chip name='E'><Description>other case</Description></chip></r>",
         "//: A(,'first')[] B(,'')[] C(,'')[] D(,'')[] E(,'')[]"},
        {"targets are read from the first target element on, in the first targets element",
         "<r><chip name='A'><targets><board name='x'/><target name='t1' init-project='p1'/><other name='t2'/>"
         "</targets><targets><target name='t3'/></targets></chip>"
         "<chip name='B'><targets><board name='x'/>text</targets></chip>"
         "<chip name='C'><target name='bare'/></chip></r>",
         "//: A(,'')[t1=p1,t2=] B(,'')[] C(,'')[]"},
        {"a document without an element", "<?xml version='1.0'?><!-- only a comment -->", "//:"},
    };
    for (const auto& c : cases) {
        ChipDescription table;
        EXPECT_TRUE(Load(c.xml, table)) << c.what << ": " << error;
        EXPECT_EQ(Describe(table), c.table) << c.what;
        EXPECT_EQ(error, "untouched") << c.what;
        for (const ChipEntry& chip : table.chips) {
            EXPECT_EQ(chip.owner, &table) << c.what;
        }
    }
}

TEST_F(ChipFileTest, FindsTheFirstOfAnExactName) {
    ChipDescription table;
    ASSERT_TRUE(Load("<r><chip name='A'><targets><target name='t' init-project='first'/>"
                     "<target name='t' init-project='second'/></targets></chip>"
                     "<chip name='A'><targets><target name='u' init-project='other'/></targets></chip>"
                     "<chip name='AB'/></r>",
                     table));
    auto a = table.FindChip("A");
    ASSERT_NE(a, table.chips.end());
    EXPECT_EQ(a, table.chips.begin());
    EXPECT_EQ(table.FindChip("AB"), table.chips.begin() + 2);
    for (const char* missing : {"a", "", "A ", "ABC"}) {
        EXPECT_EQ(table.FindChip(missing), table.chips.end()) << missing;
    }
    auto t = a->FindTarget("t");
    ASSERT_NE(t, a->targets.end());
    EXPECT_EQ(t->init_project, "first");
    // Only the found chip's targets are searched.
    for (const char* missing : {"u", "T", "-"}) {
        EXPECT_EQ(a->FindTarget(missing), a->targets.end()) << missing;
    }
}

TEST_F(ChipFileTest, AFileThatCannotBeReadLeavesTheTableAndTellsWhere) {
    ChipDescription table;
    ASSERT_TRUE(Load("<r core='A9' vendor='V'><chip name='A'/></r>", table));
    const std::string before = Describe(table);

    error.clear();
    const std::string missing = folder.WindowsPath("missing.xml");
    EXPECT_FALSE(LoadChipFile(error, missing, table));
    EXPECT_EQ(error, "XMLException Error at file \"" + missing +
                         "\", line 0, column 0\n   Message: Failed to open file");
    EXPECT_EQ(Describe(table), before);

    const std::string malformed =
        folder.Write("malformed.xml", "<r core='B'>\n <chip name='B'>\n  </chips>\n</r>");
    EXPECT_FALSE(LoadChipFile(error, malformed, table));
    // Counted from 1: the "s" where the end tag stops matching the chip element.
    EXPECT_EQ(error, "XMLException Error at file \"" + malformed +
                         "\", line 3, column 9\n   Message: Error reading end tag.");
    EXPECT_EQ(Describe(table), before);
}

// Every load replaces the chips, but vendor, family and core only when the new root names them.
TEST_F(ChipFileTest, SecondLoadReplacesTheChipsAndKeepsAnAbsentCore) {
    ChipDescription table;
    ASSERT_TRUE(
        Load("<r vendor='V' family='F' core='Cortex-A9'><chip name='A'/><chip name='B'/></r>", table));
    ASSERT_TRUE(Load("<other family=''><chip name='C'/></other>", table));
    EXPECT_EQ(Describe(table), "V//Cortex-A9: C(,'')[]");
    ASSERT_TRUE(Load("<!-- none -->", table));
    EXPECT_EQ(Describe(table), "V//Cortex-A9:");
}

// Every hostile file ends in a result within a second: a good one replaces the chips, a bad one gives the
// reader's text naming the cause and leaves the table as it was.
TEST_F(ChipFileTest, HostileFilesEndInAResultAndAMessageNamingTheCause) {
    using testsupport::kNestedTooDeep;
    using testsupport::kTextOutsideTheRoot;
    using testsupport::kTooManyAttributes;
    using testsupport::Nested;
    const std::string huge = testsupport::HugeValue();
    const std::string chip = "<chip name='N'/>";
    const std::string kept = "V//A9: A(,'')[]";
    const testsupport::HostileInputs in("chips", chip);
    // On success the message is the table.
    const testsupport::TinyXmlCase cases[] = {
        {{"nested 40 000 levels", "<chips>\n<chip>" + Nested("a", 40000) + "</chip></chips>"},
         {false, 2, 769, kNestedTooDeep}},
        {{"opening tags only", Nested("chip", 40000, false)}, {false, 1, 1537, kNestedTooDeep}},
        {in.nestedAsDeepAsAllowed, {true, 0, 0, "V//A9: N(,'')[] (,'')[]"}},
        {{"as many attributes as allowed",
          "<chips>" + testsupport::WithAttributes("chip", 256) + "</chip></chips>"},
         {true, 0, 0, "V//A9: (,'')[]"}},
        {{"80 000 attributes", "<chips>\n" + testsupport::WithAttributes("chip", 80000) + "</chip></chips>"},
         {false, 2, 1, kTooManyAttributes}},
        {in.manyAttributes, {false, 1, 1, kTooManyAttributes}},
        {{"text before the root", "x<chips>" + chip + "</chips>"}, {false, 1, 1, kTextOutsideTheRoot}},
        {in.spaceAfterComment, {false, 1, 11, kTextOutsideTheRoot}},
        {in.strayBytesAfterComment, {false, 2, 1, kTextOutsideTheRoot}},
        {in.textAfterRoot, {false, 2, 1, kTextOutsideTheRoot}},
        {in.cutInDeclaration, {false, 1, 1, "a declaration that is not closed"}},
        {in.cutInComment, {false, 2, 1, "a comment that is not closed"}},
        // TinyXML's own text.
        {{"cut off in an element", "<chips>\n<chip name='x"}, {false, 2, 7, "Error parsing Element."}},
        {in.empty, {false, 0, 0, "Error document empty."}},
        {in.onlyDeclaration, {true, 0, 0, "V//A9:"}},
        {{"binary", std::string("\x7F"
                                "ELF\x02\x01\x01",
                                7)},
         {false, 1, 5, "a control character (0x02) in the file"}},
        {{"binary with a zero byte", std::string("<chips>\x00</chips>", 16)},
         {false, 1, 8, "a zero byte in the file"}},
        {{"a zero byte as a reference", "<chips><chip name='A&#0;'/></chips>"},
         {false, 1, 21, "a character reference to a character that XML does not allow: &#0;"}},
        {{"a huge description",
          "<chips><chip name='H'><description>" + huge + "</description></chip></chips>"},
         {true, 0, 0, "V//A9: H(,'" + huge + "')[]"}},
        {{"a huge attribute", "<chips><chip name='" + huge + "'/></chips>"},
         {true, 0, 0, "V//A9: " + huge + "(,'')[]"}},
        {in.entityBomb, {false, 13, 1, kTextOutsideTheRoot}},
        {in.utf16, {false, 1, 1, "a UTF-16 file, which is not read"}},
        {in.utf8WithMark, {true, 0, 0, "V//A9: N(,'')[]"}},
        {in.crlfLineEnds, {true, 0, 0, "V//A9: N(,'')[]"}},
        // Code page 932 half-width katakana, in a file TinyXML reads byte by byte.
        {{"half-width katakana in a file declared Shift_JIS",
          "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<chips>" +
              testsupport::Repeat("<C>\xB0\xDE</C>", 300) + chip + "</chips>"},
         {true, 0, 0, "V//A9: N(,'')[]"}},
        {{"CRLF, fault on line 3", "<r core='B'>\r\n <chip name='B'>\r\n  </chips>\r\n</r>"},
         {false, 3, 9, "Error reading end tag."}},
        {in.pipe, {false, 0, 0, "Failed to open file"}},
        {in.device, {false, 0, 0, "Failed to open file"}},
        {in.oversized, {false, 0, 0, "the file is larger than 64 MiB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.what);
        testsupport::TempFolder files;
        const std::string path = c.input.WriteInto(files, "chips.xml");
        ChipDescription table;
        ASSERT_TRUE(Load("<r core='A9' vendor='V'><chip name='A'/></r>", table));
        error.clear();
        bool ok;
        {
            testsupport::WithinASecond clock(c.input.what);
            ok = LoadChipFile(error, path, table);
        }
        ASSERT_EQ(ok, c.expected.ok) << error;
        if (c.expected.ok) {
            EXPECT_EQ(Describe(table), c.expected.message);
        } else {
            EXPECT_EQ(error, testsupport::TinyXmlErrorText(path, c.expected.line, c.expected.column,
                                                           c.expected.message));
            EXPECT_EQ(Describe(table), kept);
        }
    }
}

} // namespace
