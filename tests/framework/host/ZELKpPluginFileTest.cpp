#include "framework/host/ZELKpPluginFile.h"

#include "framework/host/PluginModule.h"
#include "support/HostileXml.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The description files are written into a temporary folder that is also the host's configuration
// folder, so they can be named through $(KS7_CFG) as well as by their own path.
class PluginFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files are written below this folder, so it has to exist before a test calls Write.
        std::filesystem::create_directory(folder.path / "cfg");
        // The start information holds plain pointers into these two strings. They are members of
        // the fixture, so they stay valid until TearDown has finished the plug-in.
        startInfo.rootFolder = root.c_str();
        startInfo.configFolder = config.c_str();
        testsupport::MessageBoxRecorder quiet; // start-up has no description file of its own here
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, ""), 0);
    }
    void TearDown() override { ZELKpFinishPlugin(); }

    // Returns the path in a form that Load leaves unchanged, so tests can compare it directly with
    // m_path and with the path in an error text.
    std::string Write(const std::string& name, const std::string& xml) const {
        return folder.Write("cfg/" + name, xml);
    }

    // Puts the fields into one string, so a single comparison also catches a change in a field the
    // case is not about. The path is left out and is checked separately.
    static std::string Fields(const CZELKpPluginFileCpu& file) {
        return "class=" + file.m_class.str() + " DllFile=" + file.m_dllFile.str() +
               " QuarnFile=" + file.m_quarnFile.str() + " CompilerDir=" + file.m_compilerDir.str() +
               " KernelPlugin=" + file.m_kernelPlugin.str() + " ChipFile=" + file.m_chipFile.str() +
               " StyleSheet=" + file.m_styleSheet.str();
    }

    // Declared before config, which is initialised from it; members are built in the order they
    // are declared.
    testsupport::TempFolder folder;
    const std::string root = "C:\\Ks7";
    const std::string config = folder.WindowsPath("cfg");
    ZELKP_START_INFO startInfo{nullptr, ZELKP_LANG_BUILTIN, nullptr, nullptr};
    ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", "-"};
};

// The root element may have any name, but entry names and the class attribute are matched in their
// exact case and only among the root's own children and attributes. Entry values go through the
// same path rebuilding as the file's path, so "\\kernel\\k.dll\" is read as "kernel\k.dll". A
// document with no element at all still loads and leaves the fields empty.
TEST_F(PluginFileTest, EntriesAreReadFromTheRootWhateverItsName) {
    // In the case of entries without text, "<DllFile/>" comes after a filled DllFile and clears
    // it. The second QuarnFile counts as empty although it holds "x", because a comment stands
    // before the text, and ChipFile does because its text sits inside another element.
    const struct {
        const char* what;
        const char* xml;
        std::string fields;
    } cases[] = {
        {"every entry, with the four macros",
         R"(<?xml version="1.0"?>
            <!-- before the root -->
            <Plugin class="CPU" version="2">
              <DllFile>$(KS7_ROOT)\plugins\p.dll</DllFile>
              <QuarnFile>$(KS7_CFG_FER)\CycloneV\CycloneV.quarn</QuarnFile>
              <CompilerDir>$(KS7_CFG_LUM)\gcc</CompilerDir>
              <KernelPlugin>\\kernel\\k.dll\</KernelPlugin>
              <ChipFile>$(KS7_CFG_FER)\CycloneV\chips.xml</ChipFile>
              <StyleSheet>$(KS7_CFG)\project.xsl</StyleSheet>
            </Plugin>)",
         "class=CPU DllFile=C:\\Ks7\\plugins\\p.dll QuarnFile=" + config +
             "\\Ferro\\CycloneV\\CycloneV.quarn CompilerDir=" + config +
             "\\Lumo\\gcc KernelPlugin=kernel\\k.dll ChipFile=" + config +
             "\\Ferro\\CycloneV\\chips.xml StyleSheet=" + config + "\\project.xsl"},
        {"an odd root name and no class", "<x.y-z><ChipFile>c.xml</ChipFile></x.y-z>",
         "class= DllFile= QuarnFile= CompilerDir= KernelPlugin= ChipFile=c.xml StyleSheet="},
        {"tags in another case are no entries",
         "<Plugin CLASS='cpu'><Dllfile>a</Dllfile><CHIPFILE>b</CHIPFILE><stylesheet>c</stylesheet>"
         "<StyleSheet>d</StyleSheet></Plugin>",
         "class= DllFile= QuarnFile= CompilerDir= KernelPlugin= ChipFile= StyleSheet=d"},
        {"the last of two entries wins",
         "<Plugin "
         "class='a'><DllFile>first</DllFile><QuarnFile>q</QuarnFile><DllFile>second</DllFile></Plugin>",
         "class=a DllFile=second QuarnFile=q CompilerDir= KernelPlugin= ChipFile= StyleSheet="},
        {"entries deeper than the root's children are ignored",
         "<Plugin><Group><DllFile>deep</DllFile></Group><KernelPlugin>k<DllFile>deeper</DllFile></"
         "KernelPlugin>"
         "</Plugin>",
         "class= DllFile= QuarnFile= CompilerDir= KernelPlugin=k ChipFile= StyleSheet="},
        {"an entry without text empties its field",
         "<Plugin><DllFile>a</DllFile><DllFile/><QuarnFile>q</QuarnFile><QuarnFile><!-- c -->x</QuarnFile>"
         "<ChipFile><b>c</b></ChipFile></Plugin>",
         "class= DllFile= QuarnFile= CompilerDir= KernelPlugin= ChipFile= StyleSheet="},
        {"a document without an element", "<?xml version=\"1.0\"?><!-- nothing here -->",
         "class= DllFile= QuarnFile= CompilerDir= KernelPlugin= ChipFile= StyleSheet="},
    };
    for (const auto& c : cases) {
        // The same file is overwritten for each case, while the reader is new, so no field can
        // carry over from the case before.
        Write("plugin.xml", c.xml);
        CZELKpPluginFileCpu file;
        // A value set beforehand shows that a successful load does not write to the error at all,
        // not even to clear it.
        CString error("untouched");
        EXPECT_TRUE(file.Load("$(KS7_CFG)\\plugin.xml", error)) << c.what << ": " << error.str();
        EXPECT_EQ(Fields(file), c.fields) << c.what;
        // The path is kept with its macro already expanded, not as it was passed in.
        EXPECT_EQ(file.m_path, config + "\\plugin.xml") << c.what;
        EXPECT_EQ(error, "untouched") << c.what;
    }
}

// Only a CPU plug-in's description names a chip file; the common reader takes the other entries alike.
TEST_F(PluginFileTest, CommonReaderTakesTheSameEntriesButTheChipFile) {
    // The ChipFile entry is there to show that the common reader passes over an entry it does not
    // know without failing the load.
    const std::string path =
        Write("plugin.xml", "<Plugin class='k'><DllFile>$(KS7_ROOT)\\k.dll</DllFile>"
                            "<StyleSheet>s.xsl</StyleSheet><ChipFile>c</ChipFile></Plugin>");
    CZELKpPluginFile file;
    CString error;
    ASSERT_TRUE(file.Load(path.c_str(), error)) << error.str();
    EXPECT_EQ(file.m_class, "k");
    EXPECT_EQ(file.m_dllFile, "C:\\Ks7\\k.dll");
    EXPECT_EQ(file.m_styleSheet, "s.xsl");
    EXPECT_EQ(file.m_path, path);
}

TEST_F(PluginFileTest, AFileThatCannotBeReadChangesNothingAndTellsWhere) {
    // A folder named like a file exists but cannot be read as one, and it must give the same error
    // as a path that does not exist.
    std::filesystem::create_directory(folder.path / "cfg" / "folder.xml");
    Write("empty.xml", "");
    Write("malformed.xml", "<Plugin>\n  <DllFile>a</DllFile>\n  <QuarnFile>b</Quarn>\n</Plugin>\n");
    const struct {
        const char* path;
        std::string error;
    } cases[] = {
        {"$(KS7_CFG)\\missing.xml", "XMLException Error at file \"" + config +
                                        "\\missing.xml\", line 0, column 0\n   Message: Failed to open file"},
        {"$(KS7_CFG)\\folder.xml", "XMLException Error at file \"" + config +
                                       "\\folder.xml\", line 0, column 0\n   Message: Failed to open file"},
        {"$(KS7_CFG)\\empty.xml", "XMLException Error at file \"" + config +
                                      "\\empty.xml\", line 0, column 0\n   Message: Error document empty."},
        // The line and column of the unmatched end tag, both counted from 1.
        {"$(KS7_CFG)\\\\malformed.xml\\",
         "XMLException Error at file \"" + config +
             "\\malformed.xml\", line 3, column 15\n   Message: Error reading end tag."},
    };
    const std::string good =
        Write("good.xml", "<Plugin class='CPU'><DllFile>d</DllFile><ChipFile>c</ChipFile></Plugin>");
    for (const auto& c : cases) {
        CZELKpPluginFileCpu file;
        CString error;
        // A good file is loaded first so that the fields hold values a failed load could disturb.
        // With empty fields, a reader that cleared them on failure would pass unnoticed.
        ASSERT_TRUE(file.Load(good.c_str(), error));
        const std::string before = Fields(file);
        EXPECT_FALSE(file.Load(c.path, error)) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_EQ(Fields(file), before) << c.path;
        // The path too still names the last file that was read, not the one that failed. The
        // failed path appears in the error text instead, with its macro expanded and its
        // backslashes tidied.
        EXPECT_EQ(file.m_path, good) << c.path;
    }
    // No path at all reads as an empty one.
    CZELKpPluginFileCpu file;
    CString error;
    EXPECT_FALSE(file.Load(nullptr, error));
    EXPECT_EQ(error, "XMLException Error at file \"\", line 0, column 0\n   Message: Failed to open file");
}

// Loading into a used reader merges. The second file has no class and no DllFile, so "CPU" and
// "d1" stay; its QuarnFile replaces "q1" with "q2"; and its empty StyleSheet counts as present,
// which clears "s1".
TEST_F(PluginFileTest, SecondLoadKeepsTheFieldsTheSecondFileLacks) {
    const std::string first =
        Write("first.xml", "<Plugin class='CPU'><DllFile>d1</DllFile><QuarnFile>q1</QuarnFile>"
                           "<ChipFile>c1</ChipFile><StyleSheet>s1</StyleSheet></Plugin>");
    const std::string second = Write(
        "second.xml", "<Other><QuarnFile>q2</QuarnFile><StyleSheet/><KernelPlugin>k2</KernelPlugin></Other>");
    CZELKpPluginFileCpu file;
    CString error;
    ASSERT_TRUE(file.Load(first.c_str(), error));
    ASSERT_TRUE(file.Load(second.c_str(), error));
    EXPECT_EQ(Fields(file),
              "class=CPU DllFile=d1 QuarnFile=q2 CompilerDir= KernelPlugin=k2 ChipFile=c1 StyleSheet=");
    EXPECT_EQ(file.m_path, second);
}

// Every hostile file ends in a result within a second: a good one gives its DllFile, a bad one the reader's
// text naming the cause, with no field changed.
TEST_F(PluginFileTest, HostileFilesEndInAResultAndAMessageNamingTheCause) {
    using testsupport::kNestedTooDeep;
    using testsupport::kTextOutsideTheRoot;
    using testsupport::kTooManyAttributes;
    using testsupport::Nested;
    using testsupport::Repeat;
    const std::string huge = testsupport::HugeValue();
    const std::string dll = "<DllFile>d</DllFile>";
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    const std::string sjis = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n";
    const testsupport::HostileInputs in("Plugin", dll);
    // On success the message is the DllFile read.
    const testsupport::TinyXmlCase cases[] = {
        {{"nested 40 000 levels", "<Plugin>\n" + Nested("a", 40000) + "</Plugin>"},
         {false, 2, 766, kNestedTooDeep}},
        {{"opening tags only", Nested("a", 40000, false)}, {false, 1, 769, kNestedTooDeep}},
        {in.nestedAsDeepAsAllowed, {true, 0, 0, "d"}},
        {{"as many attributes as allowed", testsupport::WithAttributes("Plugin", 256) + dll + "</Plugin>"},
         {true, 0, 0, "d"}},
        {{"80 000 attributes", "\n" + testsupport::WithAttributes("Plugin", 80000) + dll + "</Plugin>"},
         {false, 2, 1, kTooManyAttributes}},
        {in.manyAttributes, {false, 1, 1, kTooManyAttributes}},
        // TinyXML steps over a tag it does not know up to the first '>': the end tag inside it is none.
        // In a file it reads as UTF-8 TinyXML steps over a byte as long as the sequence it leads, and reads
        // an attribute's quoted value in its declaration: neither hides an end tag.
        {{"lead bytes before end tags, in a file read as UTF-8",
          utf8 + "<Plugin>" + Repeat("<a>\xE3</a>", 40000) + "</Plugin>"},
         {false, 2, 2049, kNestedTooDeep}},
        // TinyXML reads the text with its CR LF made LF.
        {{"lead bytes before CR LF and end tags, in a file read as UTF-8",
          utf8 + "<Plugin>" + Repeat("<a>\xE3\r\n</a>", 40000) + "</Plugin>"},
         {false, 257, 5, kNestedTooDeep}},
        {{"lead bytes before closing quotes, in a file read as UTF-8",
          utf8 + "<Plugin>" + Repeat("<a x=\"\xE3\"> </a> \">", 40000) + "</Plugin>"},
         {false, 2, 4344, kNestedTooDeep}},
        {{"byte-order marks before opening quotes, in a file read as UTF-8",
          "\xEF\xBB\xBF<Plugin>" + Repeat("<a x=\xEF\xBB\xBF\"> </a> \">", 40000) + "</Plugin>"},
         {false, 1, 4602, kNestedTooDeep}},
        {{"'>' in declarations' values",
          "<Plugin>" + Repeat("<a><?xml version=\"> </a> \"?>", 40000) + "</Plugin>"},
         {false, 1, 7149, kNestedTooDeep}},
        {{"a UTF-8 text in a file read as UTF-8", utf8 + "<Plugin><DllFile>\xE3\x81\x82</DllFile></Plugin>"},
         {true, 0, 0, "\xE3\x81\x82"}},
        // A file that names another encoding TinyXML reads byte by byte: there code page 932 half-width
        // katakana (0xA1 to 0xDF) and lead bytes (0xE0 to 0xEF) end nothing early.
        {{"half-width katakana before end tags, in a file declared Shift_JIS",
          sjis + "<Plugin>" + Repeat("<C>\xB0\xDE</C>", 300) + dll + "</Plugin>"},
         {true, 0, 0, "d"}},
        {{"lead bytes before end tags, in a file declared Shift_JIS",
          sjis + "<Plugin>" + Repeat("<a>\xE3</a>", 40000) + dll + "</Plugin>"},
         {true, 0, 0, "d"}},
        // TinyXML reads a character reference in its declaration up to the first ';', over any quote; the
        // quote after it ends the version's value, and the elements after the declaration are elements.
        {{"a reference that hides a quote in the declaration",
          "<?xml version=\"&#x\" x1; encoding=\"?>\n<Plugin>" + Nested("a", 40000) + "</Plugin><?x \"?>"},
         {false, 2, 774, kNestedTooDeep}},
        {{"end tags inside tags TinyXML does not know",
          "<Plugin>" + Repeat("<a><\" </a>", 40000) + "</Plugin>"},
         {false, 1, 2559, kNestedTooDeep}},
        {{"text before the root", "x<PluginFile class='CPU'>" + dll + "</PluginFile>"},
         {false, 1, 1, kTextOutsideTheRoot}},
        {in.spaceAfterComment, {false, 1, 11, kTextOutsideTheRoot}},
        {in.strayBytesAfterComment, {false, 2, 1, kTextOutsideTheRoot}},
        {in.textAfterRoot, {false, 2, 1, kTextOutsideTheRoot}},
        {in.cutInDeclaration, {false, 1, 1, "a declaration that is not closed"}},
        {in.cutInComment, {false, 2, 1, "a comment that is not closed"}},
        // TinyXML's own text, without a place.
        {{"cut off in an element", "<Plugin>\n<DllFile>d"}, {false, 0, 0, "Error reading Element value."}},
        {in.empty, {false, 0, 0, "Error document empty."}},
        {{"only white space", " \r\n\t"}, {false, 0, 0, "Error document empty."}},
        {in.onlyDeclaration, {true, 0, 0, ""}},
        {{"binary", std::string("\x00\x01\x02\xFF", 4)}, {false, 1, 1, "a zero byte in the file"}},
        {{"a control character", "<Plugin><DllFile>d\x1F</DllFile></Plugin>"},
         {false, 1, 19, "a control character (0x1F) in the file"}},
        {{"a reference to a control character", "<Plugin><DllFile>d&#x1F;</DllFile></Plugin>"},
         {false, 1, 19, "a character reference to a character that XML does not allow: &#x1F;"}},
        {{"a huge entry", "<Plugin><DllFile>" + huge + "</DllFile></Plugin>"}, {true, 0, 0, huge}},
        {{"a huge attribute", "<Plugin class='" + huge + "'>" + dll + "</Plugin>"}, {true, 0, 0, "d"}},
        {in.entityBomb, {false, 13, 1, kTextOutsideTheRoot}},
        {in.utf16, {false, 1, 1, "a UTF-16 file, which is not read"}},
        {in.utf8WithMark, {true, 0, 0, "d"}},
        {in.crlfLineEnds, {true, 0, 0, "d"}},
        {{"CRLF, fault on line 3", "<Plugin>\r\n  " + dll + "\r\n  <QuarnFile>b</Quarn>\r\n</Plugin>\r\n"},
         {false, 3, 15, "Error reading end tag."}},
        {in.pipe, {false, 0, 0, "Failed to open file"}},
        {in.device, {false, 0, 0, "Failed to open file"}},
        {in.oversized, {false, 0, 0, "the file is larger than 64 MiB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.what);
        testsupport::TempFolder files;
        const std::string path = c.input.WriteInto(files, "plugin.xml");
        CZELKpPluginFileCpu file;
        const std::string before = Fields(file);
        CString error;
        bool ok;
        {
            testsupport::WithinASecond clock(c.input.what);
            ok = file.Load(path.c_str(), error);
        }
        ASSERT_EQ(ok, c.expected.ok) << error.str();
        if (c.expected.ok) {
            EXPECT_EQ(file.m_dllFile, c.expected.message);
        } else {
            EXPECT_EQ(error, testsupport::TinyXmlErrorText(path, c.expected.line, c.expected.column,
                                                           c.expected.message));
            EXPECT_EQ(Fields(file), before);
        }
    }
}

} // namespace
