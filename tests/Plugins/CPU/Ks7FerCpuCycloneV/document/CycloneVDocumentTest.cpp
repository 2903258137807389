// The document's own work between the plug-in object and its configuration data: the order in which it
// drives the settings and the data, the choice between save and export, and the style sheet beside an
// export. The data is a recorder here, so that what the document asks of it is seen.
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/HostChipFixture.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/Ks7FerCpuConfigsBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"
#include "framework/host/PluginModuleFixture.h"
#include "support/FileBytes.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using testsupport::ReadBytes;

const std::string kSampleMarkup =
    platform::ToWindowsPath(KS7_SOURCE_DIR "/samples/cfg/Ferro/CycloneV/CycloneV.quarn");

// Records every call; the file operations answer `result`, and an export writes a small file as the real
// one would.
class RecordingConfigs : public CKs7FerCpuConfigsBase {
public:
    explicit RecordingConfigs(std::vector<std::string>& calls) : calls(calls) {}

    bool LoadProject(const char* path, const void* reserved) override {
        calls.push_back(std::string("LoadProject ") + path + (reserved == nullptr ? "" : " reserved"));
        return result;
    }
    bool LoadProjectTree(const boost::property_tree::ptree& tree) override {
        calls.push_back("LoadProjectTree " + tree.get("Ks7Project.CPU.chip.<xmlattr>.name", std::string()));
        return result;
    }
    bool SaveProject(const char* path, const ZELKP_PROJECT_VERSION* version) override {
        calls.push_back(std::string("SaveProject ") + path + (version == nullptr ? "" : " version"));
        return result;
    }
    bool SaveXml(const char* path, const ZELKP_PROJECT_VERSION* version) override {
        calls.push_back(std::string("SaveXml ") + path + (version == nullptr ? "" : " version"));
        if (result) {
            std::ofstream(platform::ToNativePath(path)) << "<Ks7Project/>";
        }
        return result;
    }
    void Clear() override { calls.push_back("Clear"); }
    void LoadFromSettings(CKs7FerCpuSettingsBase* settings) override {
        calls.push_back(settings != nullptr ? "LoadFromSettings" : "LoadFromSettings null");
    }

    std::vector<std::string>& calls;
    bool result = true;
};

// A Cyclone V document whose configuration data is a recorder over real Cyclone V settings.
class RecordedDocument : public CCycloneVDocument {
public:
    RecordedDocument() {
        m_settings = new CCycloneVSettings;
        m_configs = recorder = new RecordingConfigs(calls);
    }

    std::vector<std::string> calls;
    RecordingConfigs* recorder;
};

TEST(CycloneVDocument, CreateDataMakesCycloneVSettingsAndDataOverThem) {
    CCycloneVDocument document;
    EXPECT_EQ(document.GetSettings(), nullptr);
    CZELKConfigs* configs = document.CreateData();
    ASSERT_NE(configs, nullptr);
    EXPECT_EQ(document.GetConfigs(), configs);
    EXPECT_NE(dynamic_cast<CCycloneVSettings*>(document.m_settings), nullptr);
    EXPECT_EQ(document.GetSettings(), document.m_settings);
    EXPECT_EQ(document.GetEntryCount(), 0);
    document.ReleaseData();
    EXPECT_EQ(document.GetConfigs(), nullptr);
    EXPECT_EQ(document.GetSettings(), nullptr);
}

// The data appends a markup's channels to what it holds, so the document clears it before each load, also
// when nobody cleared the document in between.
TEST(CycloneVDocument, EveryMarkupLoadClearsTheDataBeforeItTakesTheDefaults) {
    testsupport::MessageBoxRecorder boxes;
    RecordedDocument document;
    document.m_modified = true;
    ASSERT_TRUE(document.LoadMarkup(kSampleMarkup.c_str()));
    EXPECT_FALSE(document.m_modified);
    ASSERT_TRUE(document.LoadMarkup(kSampleMarkup.c_str()));
    EXPECT_EQ(document.calls,
              (std::vector<std::string>{"Clear", "LoadFromSettings", "Clear", "LoadFromSettings"}));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(CycloneVDocument, MarkupThatDoesNotLoadChangesNothing) {
    testsupport::MessageBoxRecorder boxes;
    testsupport::TempFolder folder;
    const std::string missing = folder.WindowsPath("missing.quarn");
    const std::string broken = folder.Write("broken.quarn", "<Settings><chips>");
    for (const std::string& path : {missing, broken}) {
        RecordedDocument document;
        document.m_modified = true;
        EXPECT_FALSE(document.LoadMarkup(path.c_str())) << path;
        EXPECT_TRUE(document.calls.empty()) << path;
        EXPECT_TRUE(document.m_modified) << path;
    }
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

TEST(CycloneVDocument, ClearEmptiesSettingsDataPathAndModified) {
    testsupport::MessageBoxRecorder boxes;
    RecordedDocument document;
    ASSERT_TRUE(document.LoadMarkup(kSampleMarkup.c_str()));
    ASSERT_FALSE(document.m_settings->children.empty());
    document.m_path = "Z:\\p.7cf";
    document.m_modified = true;
    document.calls.clear();
    document.Clear();
    EXPECT_TRUE(document.m_settings->children.empty());
    EXPECT_EQ(document.calls, (std::vector<std::string>{"Clear"}));
    EXPECT_TRUE(document.m_path.IsEmpty());
    EXPECT_FALSE(document.m_modified);
}

// The extension, compared exactly, chooses the operation; modified is cleared only when it succeeded.
TEST(CycloneVDocument, SaveFileChoosesByTheExtension) {
    const struct {
        const char* path;
        bool dataResult;
        const char* call; // "" when nothing is asked of the data
        bool saved;
    } cases[] = {
        {"Z:\\p\\project.7cf", true, "SaveProject Z:\\p\\project.7cf", true},
        {"Z:\\p\\project.7cf", false, "SaveProject Z:\\p\\project.7cf", false},
        {"Z:\\p\\project.7CF", true, "", false},
        {"Z:\\p\\project.XML", true, "", false},
        {"Z:\\p\\project", true, "", false},
        {"Z:\\p.7cf\\project", true, "", false},
        {"Z:\\p\\project.7cf.bak", true, "", false},
        {"", true, "", false},
    };
    for (const auto& c : cases) {
        RecordedDocument document;
        document.recorder->result = c.dataResult;
        document.m_modified = true;
        EXPECT_EQ(document.SaveFile(c.path), c.saved) << c.path;
        EXPECT_EQ(document.calls,
                  std::string(c.call).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call})
            << c.path;
        EXPECT_EQ(document.m_modified, !c.saved) << c.path;
    }
}

// The same from the tree of a file the caller has read.
TEST(CycloneVDocument, LoadProjectPassesNoSecondArgumentAndClearsModifiedOnlyWhenLoaded) {
    boost::property_tree::ptree tree;
    tree.put("Ks7Project.CPU.chip.<xmlattr>.name", "5CSEBA6");
    for (bool loaded : {true, false}) {
        RecordedDocument document;
        document.recorder->result = loaded;
        document.m_modified = true;
        EXPECT_EQ(document.LoadProject("Z:\\p.7cf"), loaded);
        EXPECT_EQ(document.calls, std::vector<std::string>{"LoadProject Z:\\p.7cf"});
        EXPECT_EQ(document.m_modified, !loaded);
        document.calls.clear();
        document.m_modified = true;
        EXPECT_EQ(document.LoadProjectTree(tree), loaded);
        EXPECT_EQ(document.calls, std::vector<std::string>{"LoadProjectTree 5CSEBA6"});
        EXPECT_EQ(document.m_modified, !loaded);
    }
}

TEST(CycloneVDocument, UnbuiltAnswersAreTheQuietOnes) {
    RecordedDocument document;
    EXPECT_TRUE(document.Validate(nullptr));
    EXPECT_EQ(document.GenerateOutput("Z:\\out", nullptr), 0);
    EXPECT_EQ(document.AuxCommand(1, nullptr), 0);
    EXPECT_TRUE(document.AuxCheck(1, nullptr));
    EXPECT_EQ(document.QueryPeripheral(nullptr), 0);
}

// The document with its real data, for the sample chip of a started plug-in object.
class DocumentDataTest : public testsupport::HostChipTest {
protected:
    void SetUp() override {
        HostChipTest::SetUp();
        SetHostChip("5CSEBA6");
        document.CreateData();
    }

    CCycloneVConfigs& Data() { return *dynamic_cast<CCycloneVConfigs*>(document.m_configs); }

    CCycloneVDocument document;
    testsupport::MessageBoxRecorder boxes;
    testsupport::TempFolder folder;
};

TEST_F(DocumentDataTest, MarkupLoadedAgainWithoutClearHoldsTheChipsChannelsOnce) {
    for (int load = 0; load < 3; ++load) {
        ASSERT_TRUE(document.LoadMarkup(kSampleMarkup.c_str()));
        EXPECT_EQ(Data().uarts.size(), 2u);
        EXPECT_EQ(Data().ethers.size(), 2u);
        EXPECT_EQ(Data().cores.size(), 2u);
    }
}

// A project whose chip markup is not loaded after the document clears (a chip the chip table does not list,
// a markup that does not parse) keeps nothing of the earlier chip's Ethernet side markup: its Ethernet
// records, read from the project file, would otherwise answer and generate with another chip's drivers.
TEST_F(DocumentDataTest, ClearDropsTheEthernetSideMarkupOfTheEarlierChip) {
    ASSERT_TRUE(document.LoadMarkup(kSampleMarkup.c_str()));
    auto* settings = dynamic_cast<CCycloneVSettings*>(document.m_settings);
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(settings->etherSettings.children.empty());

    document.Clear();
    EXPECT_TRUE(settings->etherSettings.children.empty());
    EXPECT_TRUE(settings->etherSettings.fileversion.empty());
    EXPECT_FALSE(document.LoadMarkup(folder.Write("broken.quarn", "<Settings><chips>").c_str()));
    EXPECT_TRUE(settings->etherSettings.children.empty());
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// Files the data cannot use answer false without an exception, and a save leaves the file as it was.
TEST_F(DocumentDataTest, UnusableProjectFilesAnswerFalse) {
    ASSERT_TRUE(document.LoadMarkup(kSampleMarkup.c_str()));
    const std::string noCores = folder.Write(
        "no-cores.7cf", "<Ks7Project><CPU fileversion=\"300\"><INTC enable=\"false\"/></CPU></Ks7Project>");
    bool loaded = true;
    EXPECT_NO_THROW(loaded = document.LoadProject(noCores.c_str()));
    EXPECT_FALSE(loaded);

    const std::string otherRoot = "<?xml version=\"1.0\"?>\n<Project><Kernel/></Project>\n";
    const std::string path = folder.Write("other-root.7cf", otherRoot);
    document.m_modified = true;
    bool saved = true;
    EXPECT_NO_THROW(saved = document.SaveFile(path.c_str()));
    EXPECT_FALSE(saved);
    EXPECT_TRUE(document.m_modified);
    EXPECT_EQ(ReadBytes(folder.path / "other-root.7cf"), otherRoot);
}

// An export over a started plug-in object, whose description file names the style sheet and whose start
// gave the language.
class ExportTest : public testsupport::PluginModuleTest {
protected:
    void SetUp() override {
        PluginModuleTest::SetUp();
        fs::create_directories(folder.path / "cfg");
        fs::create_directories(folder.path / "out");
        folder.Write("cfg/Report.xsl", "<xsl>built-in</xsl>");
        folder.Write("cfg/Report.1033.xsl", "<xsl>English</xsl>");
        // Old enough that a copy with fresh times would show.
        for (const char* name : {"cfg/Report.xsl", "cfg/Report.1033.xsl"}) {
            fs::last_write_time(folder.path / name,
                                fs::file_time_type::clock::now() - std::chrono::hours(30));
        }
    }
    void TearDown() override {
        ZELKpFinishPlugin();
        PluginModuleTest::TearDown();
    }

    void Start(WORD language, const std::string& styleSheet) {
        folder.Write("cfg/plugin.xml",
                     "<Plugin class='CPU'><StyleSheet>" + styleSheet + "</StyleSheet></Plugin>");
        ZELKP_START_INFO startInfo{nullptr, language, "C:\\Ks7", config.c_str()};
        ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", "-"};
        ::testing::internal::CaptureStdout();
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, "$(KS7_CFG)\\plugin.xml"), 0);
        ::testing::internal::GetCapturedStdout();
    }

    static auto Seconds(const fs::path& file) {
        return std::chrono::floor<std::chrono::seconds>(fs::last_write_time(file));
    }

    testsupport::TempFolder folder;
    const std::string config = folder.WindowsPath("cfg");
    const std::string exportPath = folder.WindowsPath("out") + "\\project.xml";
    RecordedDocument document;
};

TEST_F(ExportTest, CopiesTheStyleSheetOfTheLanguageUnderItsPlainNameWithItsTimes) {
    const struct {
        WORD language;
        const char* source;
    } cases[] = {{ZELKP_LANG_BUILTIN, "cfg/Report.xsl"}, {1033, "cfg/Report.1033.xsl"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        fs::remove(folder.path / "out/Report.xsl");
        Start(c.language, "$(KS7_CFG)\\Report.xsl");
        document.calls.clear();
        EXPECT_TRUE(document.SaveFile(exportPath.c_str()));
        EXPECT_EQ(document.calls, std::vector<std::string>{"SaveXml " + exportPath});
        const fs::path copy = folder.path / "out/Report.xsl";
        EXPECT_EQ(ReadBytes(copy), ReadBytes(folder.path / c.source));
        EXPECT_EQ(Seconds(copy), Seconds(folder.path / c.source));
        EXPECT_FALSE(fs::exists(folder.path / "out/Report.1033.xsl"));
        ZELKpFinishPlugin();
    }
}

// The XML stays written when the style sheet cannot be copied; a failed export copies nothing.
TEST_F(ExportTest, FailuresAnswerFalse) {
    const struct {
        const char* styleSheet;
        bool dataResult;
        bool xmlWritten;
    } cases[] = {
        {"", true, true},
        {"$(KS7_CFG)\\Missing.xsl", true, true},
        {"$(KS7_CFG)\\Report.xsl", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.styleSheet);
        fs::remove_all(folder.path / "out");
        fs::create_directories(folder.path / "out");
        Start(ZELKP_LANG_BUILTIN, c.styleSheet);
        document.recorder->result = c.dataResult;
        EXPECT_FALSE(document.ExportXml(exportPath.c_str()));
        EXPECT_EQ(fs::exists(folder.path / "out/project.xml"), c.xmlWritten);
        EXPECT_FALSE(fs::exists(folder.path / "out/Report.xsl"));
        ZELKpFinishPlugin();
    }
}

// Paths are not cut at any length of their own.
TEST_F(ExportTest, StyleSheetInADeepFolder) {
    fs::path deep = folder.path / "cfg";
    std::string relative = "cfg";
    for (char name = 'a'; name < 'f'; ++name) {
        deep /= std::string(240, name);
        relative += "/" + std::string(240, name);
    }
    fs::create_directories(deep);
    folder.Write(relative + "/Report.1033.xsl", "<xsl>deep</xsl>");
    std::string macroPath = "$(KS7_CFG)";
    for (char name = 'a'; name < 'f'; ++name) {
        macroPath += "\\" + std::string(240, name);
    }
    Start(1033, macroPath + "\\Report.xsl");
    EXPECT_TRUE(document.ExportXml(exportPath.c_str()));
    EXPECT_EQ(ReadBytes(folder.path / "out/Report.xsl"), "<xsl>deep</xsl>");
}

// Copying the style sheet onto itself would empty it: an export into the style sheet's own folder leaves
// it as it is.
TEST_F(ExportTest, ExportBesideTheStyleSheetItselfKeepsIt) {
    Start(ZELKP_LANG_BUILTIN, "$(KS7_CFG)\\Report.xsl");
    const auto before = fs::last_write_time(folder.path / "cfg/Report.xsl");
    EXPECT_TRUE(document.ExportXml((config + "\\project.xml").c_str()));
    EXPECT_EQ(ReadBytes(folder.path / "cfg/Report.xsl"), "<xsl>built-in</xsl>");
    EXPECT_EQ(fs::last_write_time(folder.path / "cfg/Report.xsl"), before);
    EXPECT_TRUE(fs::exists(folder.path / "cfg/project.xml"));
}

// The installation's style sheets are sources of every later export: none is ever written over. An export
// into their folder, or one whose copy would land on one of them through a link, copies nothing and answers
// as an export of the built-in language into that folder does: true when the named style sheet is there.
TEST_F(ExportTest, NoExportWritesOverTheInstallationsStyleSheets) {
    folder.Write("cfg/Report.1031.xsl", "<xsl>German</xsl>");
    fs::create_directory_symlink(folder.path / "cfg", folder.path / "cfg-link");
    fs::create_directories(folder.path / "linked");
    const std::map<std::string, std::string> sheets{{"cfg/Report.xsl", "<xsl>built-in</xsl>"},
                                                    {"cfg/Report.1033.xsl", "<xsl>English</xsl>"},
                                                    {"cfg/Report.1031.xsl", "<xsl>German</xsl>"}};
    const struct {
        const char* exportFolder;
        const char* linkedTo; // the copy's destination, made a hard link to this sheet first
    } places[] = {
        {"cfg", nullptr},
        {"cfg-link", nullptr},
        {"linked", "cfg/Report.xsl"},
        {"linked", "cfg/Report.1033.xsl"},
        {"linked", "cfg/Report.1031.xsl"},
    };
    for (WORD language : {ZELKP_LANG_BUILTIN, WORD{1033}}) {
        for (const auto& place : places) {
            SCOPED_TRACE(std::to_string(language) + " " + place.exportFolder + " " +
                         (place.linkedTo != nullptr ? place.linkedTo : ""));
            fs::remove(folder.path / "linked/Report.xsl");
            if (place.linkedTo != nullptr) {
                fs::create_hard_link(folder.path / place.linkedTo, folder.path / "linked/Report.xsl");
            }
            std::map<std::string, fs::file_time_type> times;
            for (const auto& [name, bytes] : sheets) {
                times[name] = fs::last_write_time(folder.path / name);
            }
            Start(language, "$(KS7_CFG)\\Report.xsl");
            const std::string path = folder.WindowsPath(place.exportFolder) + "\\project.xml";
            EXPECT_TRUE(document.ExportXml(path.c_str()));
            EXPECT_TRUE(fs::exists(folder.path / place.exportFolder / "project.xml"));
            for (const auto& [name, bytes] : sheets) {
                EXPECT_EQ(ReadBytes(folder.path / name), bytes) << name;
                EXPECT_EQ(fs::last_write_time(folder.path / name), times[name]) << name;
            }
            ZELKpFinishPlugin();
        }
    }

    // Without the named style sheet an export into its folder has none beside it, whatever the language:
    // false, and the folder gets no style sheet of another language under the plain name.
    fs::remove(folder.path / "cfg/Report.xsl");
    for (WORD language : {ZELKP_LANG_BUILTIN, WORD{1033}}) {
        SCOPED_TRACE(language);
        Start(language, "$(KS7_CFG)\\Report.xsl");
        EXPECT_FALSE(document.ExportXml((config + "\\project.xml").c_str()));
        EXPECT_FALSE(fs::exists(folder.path / "cfg/Report.xsl"));
        EXPECT_EQ(ReadBytes(folder.path / "cfg/Report.1033.xsl"), "<xsl>English</xsl>");
        ZELKpFinishPlugin();
    }
}

} // namespace
