/*
 * Runs MakeSureDirectoryPathExists on real folders below a temporary folder that SetUp creates and
 * TearDown removes. Paths are passed in Windows form, and the outcome is checked through
 * std::filesystem on the host's own paths.
 */
#include "platform/win32/DirectoryPath.h"

#include "platform/win32/Path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class DirectoryPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the X characters, so it needs a writable string, which
        // then holds the path of the new folder.
        std::string pattern = (fs::temp_directory_path() / "ks7-dirs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Windows(const std::string& relative) const {
        return platform::ToWindowsPath((folder / relative).string());
    }

    fs::path folder;
};

TEST_F(DirectoryPathTest, CreatesTheFoldersBeforeTheLastBackslash) {
    // The trailing backslash makes "c" a folder to create; without it only "a" and "b" would be
    // made.
    EXPECT_EQ(MakeSureDirectoryPathExists((Windows("a/b/c") + "\\").c_str()), TRUE);
    EXPECT_TRUE(fs::is_directory(folder / "a" / "b" / "c"));

    // The text after the last backslash names a file: it is not made.
    EXPECT_EQ(MakeSureDirectoryPathExists(Windows("x/y/file.c").c_str()), TRUE);
    EXPECT_TRUE(fs::is_directory(folder / "x" / "y"));
    EXPECT_FALSE(fs::exists(folder / "x" / "y" / "file.c"));

    // Folders that exist already are no failure.
    EXPECT_EQ(MakeSureDirectoryPathExists((Windows("a/b") + "\\").c_str()), TRUE);
    EXPECT_EQ(MakeSureDirectoryPathExists("Z:\\"), TRUE);
}

TEST_F(DirectoryPathTest, AFileInTheWayFails) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the calls below.
    std::ofstream(folder / "plain") << "not a folder";
    EXPECT_EQ(MakeSureDirectoryPathExists((Windows("plain") + "\\").c_str()), FALSE);
    EXPECT_EQ(MakeSureDirectoryPathExists((Windows("plain/below") + "\\").c_str()), FALSE);
    EXPECT_TRUE(fs::is_regular_file(folder / "plain"));
    EXPECT_EQ(MakeSureDirectoryPathExists(nullptr), FALSE);
}

} // namespace
