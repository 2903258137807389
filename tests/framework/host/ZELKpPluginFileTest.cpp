#include "framework/host/ZELKpPluginFile.h"

#include "framework/host/PluginModule.h"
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
        std::filesystem::create_directory(folder.path / "cfg");
        startInfo.rootFolder = root.c_str();
        startInfo.configFolder = config.c_str();
        testsupport::MessageBoxRecorder quiet; // start-up has no description file of its own here
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, ""), 0);
    }
    void TearDown() override { ZELKpFinishPlugin(); }

    std::string Write(const std::string& name, const std::string& xml) const {
        return folder.Write("cfg/" + name, xml);
    }

    static std::string Fields(const CZELKpPluginFileCpu& file) {
        return "class=" + file.m_class.str() + " DllFile=" + file.m_dllFile.str() +
               " QuarnFile=" + file.m_quarnFile.str() + " CompilerDir=" + file.m_compilerDir.str() +
               " KernelPlugin=" + file.m_kernelPlugin.str() + " ChipFile=" + file.m_chipFile.str() +
               " StyleSheet=" + file.m_styleSheet.str();
    }

    testsupport::TempFolder folder;
    const std::string root = "C:\\Ks7";
    const std::string config = folder.WindowsPath("cfg");
    ZELKP_START_INFO startInfo{nullptr, ZELKP_LANG_BUILTIN, nullptr, nullptr};
    ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", "-"};
};

TEST_F(PluginFileTest, EntriesAreReadFromTheRootWhateverItsName) {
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
        Write("plugin.xml", c.xml);
        CZELKpPluginFileCpu file;
        CString error("untouched");
        EXPECT_TRUE(file.Load("$(KS7_CFG)\\plugin.xml", error)) << c.what << ": " << error.str();
        EXPECT_EQ(Fields(file), c.fields) << c.what;
        EXPECT_EQ(file.m_path, config + "\\plugin.xml") << c.what;
        EXPECT_EQ(error, "untouched") << c.what;
    }
}

// Only a CPU plug-in's description names a chip file; the common reader takes the other entries alike.
TEST_F(PluginFileTest, CommonReaderTakesTheSameEntriesButTheChipFile) {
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
        ASSERT_TRUE(file.Load(good.c_str(), error));
        const std::string before = Fields(file);
        EXPECT_FALSE(file.Load(c.path, error)) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_EQ(Fields(file), before) << c.path;
        EXPECT_EQ(file.m_path, good) << c.path;
    }
    // No path at all reads as an empty one.
    CZELKpPluginFileCpu file;
    CString error;
    EXPECT_FALSE(file.Load(nullptr, error));
    EXPECT_EQ(error, "XMLException Error at file \"\", line 0, column 0\n   Message: Failed to open file");
}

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

} // namespace
