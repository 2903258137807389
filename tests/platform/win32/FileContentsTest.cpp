#include "platform/win32/FileContents.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using platform::FileRead;
using platform::FileReplace;

// What a read answers, and its bytes, for files at the limit and past it and for paths that are no
// regular file; none of them waits.
TEST(FileContents, ReadTakesRegularFilesUpToTheLimit) {
    testsupport::TempFolder temp;
    temp.Write("four.txt", "1234");
    temp.Write("empty.txt", "");
    fs::create_directory(temp.path / "folder");
    ASSERT_EQ(::mkfifo(temp.Native("pipe").c_str(), 0600), 0);
    const struct {
        const char* what;
        std::string file;
        std::size_t limit;
        FileRead answer;
        const char* bytes; // what the buffer holds afterwards; it starts as "old"
    } cases[] = {
        {"a file at the limit", "four.txt", 4, FileRead::Read, "1234"},
        {"an empty file", "empty.txt", 4, FileRead::Read, ""},
        {"a file past the limit", "four.txt", 3, FileRead::TooLarge, "old"},
        {"a missing file", "missing.txt", 4, FileRead::CannotOpen, "old"},
        {"a folder", "folder", 4, FileRead::CannotOpen, "old"},
        {"a named pipe without a writer", "pipe", 4, FileRead::CannotOpen, "old"},
    };
    for (const auto& c : cases) {
        std::string bytes = "old";
        EXPECT_EQ(platform::ReadRegularFile(temp.Native(c.file), c.limit, bytes), c.answer) << c.what;
        EXPECT_EQ(bytes, c.bytes) << c.what;
    }
}

// The file replaced keeps its permissions, through a link the file it names is replaced and the link
// stays, a new file takes the permissions the process gives new files, and no temporary file is left.
TEST(FileContents, ReplaceKeepsPermissionsAndLinks) {
    testsupport::TempFolder temp;
    temp.Write("kept.txt", "old");
    fs::permissions(temp.path / "kept.txt",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("kept.txt", temp.path / "link.txt");

    ASSERT_EQ(platform::ReplaceFileContents(temp.Native("kept.txt"), "new"), FileReplace::Replaced);
    EXPECT_EQ(temp.Read("kept.txt"), "new");
    EXPECT_EQ(fs::status(temp.path / "kept.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ASSERT_EQ(platform::ReplaceFileContents(temp.Native("link.txt"), "linked"), FileReplace::Replaced);
    EXPECT_TRUE(fs::is_symlink(temp.path / "link.txt"));
    EXPECT_EQ(temp.Read("kept.txt"), "linked");

    const mode_t mask = ::umask(022);
    ASSERT_EQ(platform::ReplaceFileContents(temp.Native("fresh.txt"), "fresh"), FileReplace::Replaced);
    ::umask(mask);
    EXPECT_EQ(temp.Read("fresh.txt"), "fresh");
    EXPECT_EQ(fs::status(temp.path / "fresh.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);

    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(temp.path)) {
        ++entries;
    }
    EXPECT_EQ(entries, 3); // kept.txt, link.txt, fresh.txt
}

// A folder that is missing and a folder in the file's place are CannotOpen; what is there stays as it was
// and nothing is left beside it.
TEST(FileContents, AReplaceThatFailsLeavesEverythingAsItWas) {
    testsupport::TempFolder temp;
    fs::create_directory(temp.path / "folder");
    temp.Write("folder/inside.txt", "inside");
    EXPECT_EQ(platform::ReplaceFileContents(temp.Native("missing/file.txt"), "x"), FileReplace::CannotOpen);
    EXPECT_EQ(platform::ReplaceFileContents(temp.Native("folder"), "x"), FileReplace::CannotOpen);
    EXPECT_EQ(temp.Read("folder/inside.txt"), "inside");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(temp.path)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

} // namespace
