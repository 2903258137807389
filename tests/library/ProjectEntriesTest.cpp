// The project entries of the plug-in library driven through its exports over the sample installation,
// as the host does: it writes the project file afresh (its own part, no CPU) and asks the plug-in to save
// into it, and reads what the plug-in wrote.
#include "library/LibraryHost.h"
#include "support/FileBytes.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using boost::property_tree::ptree;

const fs::path kSampleTree = KS7_SAMPLE_TREE;

// What the host writes before every save: its own part of the project, without a CPU section.
const char kHostFile[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<Ks7Project version=\"3\">\n"
                         "  <Kernel name=\"Ferro\"><Task name=\"main\"/></Kernel>\n"
                         "  <Network use=\"false\"/>\n"
                         "</Ks7Project>\n";

using testsupport::ReadBytes;

ptree ReadTree(const fs::path& file) {
    ptree tree;
    boost::property_tree::read_xml(file.string(), tree, boost::property_tree::xml_parser::trim_whitespace);
    return tree;
}

std::size_t CountChildren(const ptree& node, const std::string& tag) {
    return node.count(tag);
}

// A project file whose CPU section names a chip and holds one UART channel with an ID of its own.
std::string ProjectText(const std::string& chipElement, const std::string& rest = "") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ks7Project><Kernel name=\"Ferro\"/>"
           "<CPU fileversion=\"300\" pluginversion=\"100\">" +
           chipElement +
           "<MPCore><Core id=\"CPU0\"/><Core id=\"CPU1\"/></MPCore>"
           "<UART name=\"UART0\" enable=\"true\"><CFG_UARTID>DID_CONSOLE</CFG_UARTID></UART>" +
           rest + "</CPU></Ks7Project>\n";
}

class ProjectEntriesTest : public ::testing::Test {
protected:
    static host::SessionSettings SampleSettings() { return testsupport::SampleTreeSettings(); }

    void SetUp() override { ASSERT_TRUE(session.IsReady()) << session.Error(); }
    void TearDown() override { session.Finish(); }

    void Start() { ASSERT_EQ(session.Start(), 0); }

    std::string Write(const std::string& name, const std::string& bytes) { return folder.Write(name, bytes); }

    // Writes the host's part afresh and saves into it; the CPU section the plug-in appended.
    ptree SaveAndRead(const std::string& name = "saved.7cf") {
        std::string path = Write(name, kHostFile);
        EXPECT_EQ(api().SaveFile(path.c_str()), 1);
        ptree tree = ReadTree(folder.path / name);
        const ptree& project = tree.get_child("Ks7Project");
        EXPECT_EQ(project.back().first, "CPU");
        return project.back().second;
    }

    std::string DisplayName() {
        ZELKP_PLUGIN_INFO info{};
        api().GetPluginInfo(&info);
        return info.displayName != nullptr ? info.displayName : "(null)";
    }

    ZELKP_API_TABLE& api() { return session.Api(); }

    testsupport::TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    host::HostSession session{SampleSettings()};
};

TEST_F(ProjectEntriesTest, InitProjectWithoutAPathTakesTheMarkupDefaults) {
    Start();
    EXPECT_EQ(api().InitProject(nullptr), 0);
    ptree cpu = SaveAndRead();
    EXPECT_EQ(cpu.get("chip.<xmlattr>.vendor", ""), "Altera");
    EXPECT_EQ(cpu.get("chip.<xmlattr>.name", ""), "5CSEBA6");
    EXPECT_EQ(cpu.get("chip.<xmlattr>.target", ""), "CV-SoC-DevKit");
    // The sample chip: two cores, two UART channels, two Ethernet controllers.
    EXPECT_EQ(CountChildren(cpu.get_child("MPCore"), "Core"), 2u);
    EXPECT_EQ(CountChildren(cpu, "UART"), 2u);
    EXPECT_EQ(CountChildren(cpu, "Ethernet"), 2u);
    EXPECT_TRUE(boxes.boxes.empty());
}

// Everything of the host's part stays, in its order, before the plug-in's section.
TEST_F(ProjectEntriesTest, SaveKeepsTheHostsPartAndAppendsTheCpuSection) {
    Start();
    ASSERT_EQ(api().NewProject(0), 0);
    std::string path = Write("host.7cf", kHostFile);
    ASSERT_EQ(api().SaveFile(path.c_str()), 1);
    ptree tree = ReadTree(folder.path / "host.7cf");
    std::vector<std::string> tags;
    for (const auto& [tag, child] : tree.get_child("Ks7Project")) {
        tags.push_back(tag);
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"<xmlattr>", "Kernel", "Network", "CPU"}));
    EXPECT_EQ(tree.get("Ks7Project.Kernel.Task.<xmlattr>.name", ""), "main");
}

TEST_F(ProjectEntriesTest, InitProjectWithAPathReadsTheProject) {
    Start();
    std::string project = Write("project.7cf", ProjectText("<chip vendor=\"Altera\" name=\"5CSEBA6\"/>"));
    EXPECT_EQ(api().InitProject(project.c_str()), 0);
    ptree cpu = SaveAndRead();
    ASSERT_EQ(CountChildren(cpu, "UART"), 1u);
    EXPECT_EQ(cpu.get("UART.CFG_UARTID", ""), "DID_CONSOLE");
    EXPECT_EQ(cpu.get("UART.<xmlattr>.enable", ""), "true");
    EXPECT_EQ(CountChildren(cpu, "Ethernet"), 0u);
    // InitProject keeps the host's chip identity, whatever the file names.
    EXPECT_EQ(cpu.get("chip.<xmlattr>.target", ""), "CV-SoC-DevKit");
}

// A new project starts from the markup again, whatever the project before it held.
TEST_F(ProjectEntriesTest, NewProjectForgetsTheProjectBeforeIt) {
    Start();
    std::string project = Write("project.7cf", ProjectText("<chip vendor=\"Altera\" name=\"5CSEBA6\"/>"));
    ASSERT_EQ(api().OpenProject(project.c_str()), 0);
    ASSERT_EQ(CountChildren(SaveAndRead("first.7cf"), "UART"), 1u);
    EXPECT_EQ(api().NewProject(7), 0);
    ptree cpu = SaveAndRead("second.7cf");
    EXPECT_EQ(CountChildren(cpu, "UART"), 2u);
    EXPECT_EQ(CountChildren(cpu, "Ethernet"), 2u);
}

// OpenProject takes the chip identity from the file's chip element: the display name of the plug-in's
// identity follows it, and the markup is that chip's when the chip table lists it.
TEST_F(ProjectEntriesTest, OpenProjectTakesTheChipIdentityOfTheFile) {
    const struct {
        const char* chipElement;
        const char* displayName;
        const char* vendor;
        const char* chip;
        const char* target;
        std::size_t cores; // 0: no markup was loaded
    } cases[] = {
        {"<chip vendor=\"Altera\" name=\"5CSEBA6\" target=\"CV-Eval-Mini\"/>", "5CSEBA6(CV-Eval-Mini)",
         "Altera", "5CSEBA6", "CV-Eval-Mini", 2},
        {"<chip vendor=\"Altera\" name=\"5CSXFC6\" target=\"-\"/>", "5CSXFC6", "Altera", "5CSXFC6", "-", 2},
        // A chip the table does not list: no markup, so no core.
        {"<chip vendor=\"Other\" name=\"XC7Z020\" target=\"ZedBoard\"/>", "XC7Z020(ZedBoard)", "Other",
         "XC7Z020", "ZedBoard", 0},
        // Missing attributes are empty texts: an empty target is not "-".
        {"<chip name=\"5CSEBA6\"/>", "5CSEBA6()", "", "5CSEBA6", "", 2},
        // Without a chip element the identity is empty and nothing is loaded.
        {"", "()", "", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chipElement);
        Start();
        EXPECT_EQ(DisplayName(), "5CSEBA6(CV-SoC-DevKit)");
        std::string project = Write("project.7cf", ProjectText(c.chipElement));
        EXPECT_EQ(api().OpenProject(project.c_str()), 0);
        EXPECT_EQ(DisplayName(), c.displayName);
        ptree cpu = SaveAndRead();
        EXPECT_EQ(cpu.get("chip.<xmlattr>.vendor", "?"), c.vendor);
        EXPECT_EQ(cpu.get("chip.<xmlattr>.name", "?"), c.chip);
        EXPECT_EQ(cpu.get("chip.<xmlattr>.target", "?"), c.target);
        EXPECT_EQ(CountChildren(cpu.get_child("MPCore", ptree()), "Core"), c.cores);
        // The file's channels, whatever markup there is.
        EXPECT_EQ(cpu.get("UART.CFG_UARTID", ""), "DID_CONSOLE");
        EXPECT_TRUE(boxes.boxes.empty());
        session.Finish();
    }
}

// The sample project names the chip 5CSEBA5 on the development kit, not the host's chip: opened over the
// sample installation and saved into the sample host file, it comes out as the project it was.
TEST_F(ProjectEntriesTest, TheSampleProjectOpenedAndSavedIntoTheSampleHostFile) {
    Start();
    const fs::path projects = kSampleTree / "projects";
    const std::string sample = platform::ToWindowsPath((projects / "DualCore.7cf").string());
    ASSERT_EQ(api().OpenProject(sample.c_str()), 0);
    EXPECT_EQ(DisplayName(), "5CSEBA5(CV-SoC-DevKit)");
    std::string path = Write("saved.7cf", ReadBytes(projects / "HostOnly.7cf"));
    ASSERT_EQ(api().SaveFile(path.c_str()), 1);
    ptree saved = ReadTree(folder.path / "saved.7cf");
    ptree original = ReadTree(projects / "DualCore.7cf");
    EXPECT_EQ(saved.get_child("Ks7Project.CPU"), original.get_child("Ks7Project.CPU"));
    EXPECT_EQ(saved.get_child("Ks7Project.Kernel"), original.get_child("Ks7Project.Kernel"));
    EXPECT_TRUE(boxes.boxes.empty());
}

// The host's part is the host's data: a save writes it back as the host wrote it in the writer's form, byte
// for byte, texts with white space and line breaks included, so that what the host reads of its texts, as
// they stand or trimmed, stays so through every later save and open.
TEST_F(ProjectEntriesTest, ASaveWritesTheHostsTextsBackAsTheyWere) {
    Start();
    ASSERT_EQ(api().NewProject(0), 0);
    const std::string hostPart = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                 "<Ks7Project version=\"3\">\n"
                                 "  <Project name=\"two  blanks\">\n"
                                 "    <OutputFolder>Z:\\my  work\\out</OutputFolder>\n"
                                 "    <Note>first line\n  second line</Note>\n"
                                 "    <Padded> at both ends </Padded>\n"
                                 "    <Blanks>&#32;  </Blanks>\n"
                                 "  </Project>\n";
    const std::string path = Write("texts.7cf", hostPart + "</Ks7Project>\n");
    // What the host reads of its part: the texts as they stand, and as a reading that trims them gives them.
    auto texts = [&](int flags) {
        ptree tree;
        boost::property_tree::read_xml((folder.path / "texts.7cf").string(), tree, flags);
        const ptree& project = tree.get_child("Ks7Project.Project");
        return std::vector<std::string>{project.get<std::string>("<xmlattr>.name"),
                                        project.get<std::string>("OutputFolder"),
                                        project.get<std::string>("Note"), project.get<std::string>("Padded"),
                                        project.get<std::string>("Blanks")};
    };
    const int trimmed = boost::property_tree::xml_parser::trim_whitespace;
    const std::vector<std::string> asWritten{"two  blanks", "Z:\\my  work\\out", "first line\n  second line",
                                             " at both ends ", "   "};
    const std::vector<std::string> asTrimmed{"two  blanks", "Z:\\my work\\out", "first line second line",
                                             "at both ends", " "};
    ASSERT_EQ(texts(0), asWritten);
    ASSERT_EQ(texts(trimmed), asTrimmed);
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        EXPECT_EQ(api().SaveFile(path.c_str()), 1);
        EXPECT_EQ(texts(0), asWritten);
        EXPECT_EQ(texts(trimmed), asTrimmed);
        EXPECT_EQ(api().OpenProject(path.c_str()), 0);
    }
    // The host's part byte for byte, the plug-in's section after it.
    const std::string saved = ReadBytes(folder.path / "texts.7cf");
    EXPECT_EQ(saved.substr(0, saved.find("  <CPU")), hostPart);
    EXPECT_TRUE(boxes.boxes.empty());
}

// A file that cannot be read: the reader's box, once, and the identity of the start stays.
TEST_F(ProjectEntriesTest, OpenProjectOfAnUnreadableFileKeepsTheIdentity) {
    Start();
    for (const char* bytes : {"<Ks7Project><CPU>", "<Ks7Project version=></Ks7Project>"}) {
        SCOPED_TRACE(bytes);
        std::string project = Write("broken.7cf", bytes);
        EXPECT_EQ(api().OpenProject(project.c_str()), 0);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text.rfind("XMLException Error at file ", 0), 0u) << boxes.boxes[0].text;
        EXPECT_NE(boxes.boxes[0].text.find(project), std::string::npos) << boxes.boxes[0].text;
        boxes.boxes.clear();
    }
    std::string missing = folder.WindowsPath("missing.7cf");
    EXPECT_EQ(api().OpenProject(missing.c_str()), 0);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(DisplayName(), "5CSEBA6(CV-SoC-DevKit)");
    boxes.boxes.clear();
    ptree cpu = SaveAndRead();
    EXPECT_EQ(CountChildren(cpu, "UART"), 2u);
}

// Files the plug-in cannot use end each entry in its orderly answer, never an exception through the
// entry point; the files stay as they were.
TEST_F(ProjectEntriesTest, UnusableFilesEndTheEntriesInOrder) {
    Start();
    ASSERT_EQ(api().NewProject(0), 0);
    const struct {
        const char* name;
        const char* bytes;
    } cases[] = {
        {"other-root.7cf", "<?xml version=\"1.0\"?>\n<Project><Kernel/></Project>\n"},
        {"empty.7cf", ""},
        {"upper.7CF", kHostFile},
        {"upper.XML", kHostFile},
        {"no-extension", kHostFile},
        {"text.txt", kHostFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Write(c.name, c.bytes);
        EXPECT_EQ(api().SaveFile(path.c_str()), 0);
        EXPECT_EQ(ReadBytes(folder.path / c.name), c.bytes);
    }
    std::string missing = folder.WindowsPath("missing.7cf");
    EXPECT_EQ(api().SaveFile(missing.c_str()), 0);
    EXPECT_FALSE(fs::exists(folder.path / "missing.7cf"));

    // A CPU section without MPCore: the open ends in order, and the project can still be saved.
    std::string noCores = Write("no-cores.7cf", "<Ks7Project><CPU fileversion=\"300\"><chip name=\"5CSEBA6\" "
                                                "target=\"-\"/><INTC enable=\"true\"/></CPU></Ks7Project>");
    EXPECT_EQ(api().OpenProject(noCores.c_str()), 0);
    ptree cpu = SaveAndRead();
    EXPECT_EQ(cpu.get("chip.<xmlattr>.name", ""), "5CSEBA6");
}

TEST_F(ProjectEntriesTest, ValidationAndAuxiliaryEntriesAnswerWithoutWork) {
    Start();
    ASSERT_EQ(api().NewProject(0), 0);
    // The new project's pages have announced their kernel objects.
    session.Frame().ClearRecords();
    EXPECT_TRUE(api().Validate());
    EXPECT_EQ(api().AuxCommand(3), 0);
    EXPECT_TRUE(api().AuxCheck(3));
    EXPECT_EQ(api().AuxCommand2(1, 2), 0);
    EXPECT_TRUE(session.Frame().messages.empty());
}

// The export is the same tree as the save, with the style sheet of the host's language beside it under
// its plain name and with its times.
TEST_F(ProjectEntriesTest, ExportEqualsSaveAndCopiesTheStyleSheetOfTheLanguage) {
    const struct {
        WORD language;
        const char* styleSheet;
    } cases[] = {
        {ZELKP_LANG_BUILTIN, "Ks7Project.xsl"},
        {1033, "Ks7Project.1033.xsl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        testsupport::TempFolder exports;
        session.Settings().language = c.language;
        Start();
        std::string project = Write("project.7cf", ProjectText("<chip vendor=\"Altera\" name=\"5CSEBA6\"/>"));
        ASSERT_EQ(api().OpenProject(project.c_str()), 0);
        std::string saved = exports.Write("project.7cf", kHostFile);
        std::string exported = exports.Write("project.xml", kHostFile);
        ASSERT_EQ(api().SaveFile(saved.c_str()), 1);
        ASSERT_EQ(api().SaveFile(exported.c_str()), 1);
        EXPECT_EQ(ReadBytes(exports.path / "project.xml"), ReadBytes(exports.path / "project.7cf"));

        const fs::path source = kSampleTree / "cfg" / c.styleSheet;
        const fs::path copy = exports.path / "Ks7Project.xsl";
        ASSERT_TRUE(fs::exists(copy));
        EXPECT_EQ(ReadBytes(copy), ReadBytes(source));
        // The times are set to the second.
        EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(fs::last_write_time(copy)),
                  std::chrono::floor<std::chrono::seconds>(fs::last_write_time(source)));
        EXPECT_FALSE(fs::exists(exports.path / "Ks7Project.1033.xsl"));
        // The save alone copies nothing.
        EXPECT_EQ(std::distance(fs::directory_iterator(exports.path), fs::directory_iterator()), 3);
        session.Finish();
    }
}

} // namespace
