// The host's commands and validation through the library's entry-point table, over the sample
// installation, as the host sends them.
#include "library/LibraryHost.h"

#include <array>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSampleTree = KS7_SAMPLE_TREE;

host::SessionSettings SampleSettings() {
    return testsupport::SampleTreeSettings();
}

class HostCommandTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.IsReady()) << session.Error();
        ASSERT_EQ(session.Start(), 0);
        ASSERT_EQ(api().InitProject(nullptr), 0);
        session.Frame().ClearRecords();
    }
    void TearDown() override { session.Finish(); }

    ZELKP_API_TABLE& api() { return session.Api(); }

    host::HostSession session{SampleSettings()};
};

// The sample chip file gives the board its template; the path lies in the plug-in's folder.
TEST_F(HostCommandTableTest, InitProjectIntoBuffersOf10And260Bytes) {
    std::array<char, 260> wide;
    wide.fill('#');
    EXPECT_EQ(
        api().HostCommand(ZELKP_CMD_GET_INIT_PROJECT, wide.size(), reinterpret_cast<LPARAM>(wide.data())), 1);
    const std::string path = wide.data();
    const std::string plugins = platform::ToWindowsPath((kSampleTree / "root/plugins").string());
    EXPECT_EQ(path, plugins + "\\cv_soc_devkit.7cf");
    EXPECT_EQ(wide[path.size() + 1], '#');

    std::array<char, 10> narrow;
    narrow.fill('#');
    EXPECT_EQ(
        api().HostCommand(ZELKP_CMD_GET_INIT_PROJECT, narrow.size(), reinterpret_cast<LPARAM>(narrow.data())),
        1);
    EXPECT_EQ(std::string(narrow.data()), path.substr(0, 8));
    EXPECT_EQ(narrow[9], '#');
}

TEST_F(HostCommandTableTest, CountsAndUnknownCodes) {
    int entries = -1;
    EXPECT_EQ(api().HostCommand(ZELKP_CMD_GET_ENTRY_COUNT, 0, reinterpret_cast<LPARAM>(&entries)), 1);
    EXPECT_EQ(entries, 0);
    int forms = -1;
    EXPECT_EQ(api().HostCommand(ZELKP_CMD_GET_FORM_COUNT, 0, reinterpret_cast<LPARAM>(&forms)), 1);
    EXPECT_GE(forms, 0);
    EXPECT_EQ(api().HostCommand(ZELKP_CMD_NOP, 0, 0), 1);
    EXPECT_EQ(api().HostCommand(0x8108, 0, 0), 0);
    EXPECT_EQ(api().HostCommand(ZELKP_CMD_GET_FORM_INFO, static_cast<WPARAM>(forms), 0), 0);
}

// The sample's defaults are a configuration that works: nothing to report.
TEST_F(HostCommandTableTest, SampleDefaultsValidateWithoutALine) {
    EXPECT_TRUE(api().Validate());
    EXPECT_TRUE(session.Frame().logLines.empty());
}

} // namespace
