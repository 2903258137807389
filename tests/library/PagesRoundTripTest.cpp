// The sample project opened through the library's exports in the host stand-in: showing every form and
// saving each, without an edit, changes no value of the CPU section.
#include "library/LibraryHost.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"
#include "testkit/Person.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using boost::property_tree::ptree;

const fs::path kSampleTree = KS7_SAMPLE_TREE;

const char kHostFile[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<Ks7Project version=\"3\"><Kernel name=\"Ferro\"/></Ks7Project>\n";

class PagesRoundTripTest : public ::testing::Test {
protected:
    static host::SessionSettings SampleSettings() { return testsupport::SampleTreeSettings(); }

    void SetUp() override {
        ASSERT_TRUE(session.IsReady()) << session.Error();
        ASSERT_EQ(testsupport::LoadSampleAnswers(session), "");
    }
    void TearDown() override { session.Finish(); }

    int Command(UINT code, WPARAM wParam = 0, LPARAM lParam = 0) {
        return session.Api().HostCommand(code, wParam, lParam);
    }

    // The CPU section the plug-in saves into the host's part, as XML text.
    std::string SavedCpu(const std::string& name) {
        std::string path = folder.Write(name, kHostFile);
        EXPECT_EQ(session.Api().SaveFile(path.c_str()), 1);
        ptree tree;
        boost::property_tree::read_xml((folder.path / name).string(), tree,
                                       boost::property_tree::xml_parser::trim_whitespace);
        std::ostringstream text;
        boost::property_tree::write_xml(text, tree.get_child("Ks7Project.CPU"),
                                        boost::property_tree::xml_writer_make_settings<std::string>(' ', 2));
        return text.str();
    }

    testsupport::TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    host::HostSession session{SampleSettings()};
};

TEST_F(PagesRoundTripTest, ShowingAndSavingEveryFormChangesNoValue) {
    ASSERT_EQ(session.Start(), 0);
    const std::string project = platform::ToWindowsPath((kSampleTree / "projects/DualCore.7cf").string());
    ASSERT_EQ(session.Api().OpenProject(project.c_str()), 0);
    const std::string opened = SavedCpu("opened.7cf");

    int count = 0;
    ASSERT_EQ(Command(ZELKP_CMD_GET_FORM_COUNT, 0, reinterpret_cast<LPARAM>(&count)), 1);
    // Two cores, the interrupt controller, the timer, two UARTs and one Ethernet controller.
    EXPECT_EQ(count, 7);
    for (int form = 0; form < count; ++form) {
        SCOPED_TRACE(form);
        ASSERT_EQ(Command(ZELKP_CMD_SELECT_FORM, static_cast<WPARAM>(form)), 1);
        testkit::Pump();
        EXPECT_EQ(Command(ZELKP_CMD_SAVE_FORM), 1);
        EXPECT_EQ(Command(ZELKP_CMD_HIDE_FORM), 1);
    }
    EXPECT_EQ(SavedCpu("shown.7cf"), opened);
    EXPECT_TRUE(boxes.boxes.empty());
}

} // namespace
