/*
 * Checks the functions that copy a file, copy it only when it is newer, and transfer its times.
 * The fixture prepares and inspects files through native paths, while the functions receive the
 * Windows form of the same paths, so a mistake in their path handling shows up as a missing or
 * wrong file. File times are set explicitly to whole seconds, which keeps the comparisons
 * independent of the clock. Most failures are checked twice, by the returned false and by the
 * error text.
 */
#include "framework/util/FileCopy.h"

#include "platform/win32/Path.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

struct Times {
    std::int64_t access;
    std::int64_t modification;
    bool operator==(const Times&) const = default;
};

// Works on native paths directly, so the functions under test are checked against the file system itself;
// the functions get the Windows form of the same paths.
class FileCopyTest : public ::testing::Test {
protected:
    std::string Native(const std::string& name) const { return (folder / name).string(); }
    std::string Windows(const std::string& name) const { return platform::ToWindowsPath(Native(name)); }

    void Write(const std::string& name, const std::string& content) const {
        std::ofstream(Native(name), std::ios::binary) << content;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Native(name), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    // The nanoseconds are set to zero so that comparing whole seconds loses nothing. A failed
    // ASSERT in here leaves only this helper, not the calling test, though the test is still
    // marked as failed.
    void SetTimes(const std::string& name, Times times) const {
        const timespec set[2] = {{times.access, 0}, {times.modification, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, Native(name).c_str(), set, 0), 0) << name;
    }
    Times TimesOf(const std::string& name) const {
        struct stat status {};
        EXPECT_EQ(stat(Native(name).c_str(), &status), 0) << name;
        return {status.st_atim.tv_sec, status.st_mtim.tv_sec};
    }

    testsupport::TempFolder temp;
    // Refers into temp, which has to be declared before it so that it already exists when the
    // reference is bound.
    const fs::path& folder = temp.path;
};

TEST_F(FileCopyTest, CopiesOnlyWhenTheDestinationIsMissingOrOlder) {
    // The last two rows fail with narrower or unsigned times. Read as unsigned, -1'000 would be a
    // huge value and the destination would look newer. Cut to 32 signed bits, 4'102'444'800 would
    // become -192'522'496 and the source would look older than 2'000'000'000.
    const struct {
        const char* what;
        std::int64_t source;
        std::optional<std::int64_t> destination;
        bool copies;
    } cases[] = {
        {"no destination", 1'500'000'000, std::nullopt, true},
        {"older destination", 1'500'000'000, 1'400'000'000, true},
        {"equal times", 1'500'000'000, 1'500'000'000, false},
        {"newer destination", 1'500'000'000, 1'600'000'000, false},
        {"destination before 1970 (signed times)", 1'000, -1'000, true},
        {"source after 2038 (64-bit times)", 4'102'444'800, 2'000'000'000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous row left, so that the row without a destination really has
        // none.
        fs::remove(Native("dst"));
        Write("src", "source text");
        // The access time lies five seconds before the modification time, so mixing up the two
        // would be noticed.
        SetTimes("src", {c.source - 5, c.source});
        if (c.destination) {
            Write("dst", "old destination");
            SetTimes("dst", {*c.destination, *c.destination});
        }
        std::string error = "untouched";
        EXPECT_TRUE(CopyFileIfNewer(Windows("src"), Windows("dst"), error));
        EXPECT_EQ(error, "untouched");
        EXPECT_EQ(Read("dst"), c.copies ? "source text" : "old destination");
        if (c.copies) {
            EXPECT_EQ(TimesOf("dst"), TimesOf("src"));
        }
    }
}

TEST_F(FileCopyTest, AfterACopyTheTimesMatchSoTheNextCallCopiesNothing) {
    Write("src", "first");
    SetTimes("src", {1'500'000'000, 1'500'000'100});
    std::string error;
    ASSERT_TRUE(CopyFileIfNewer(Windows("src"), Windows("dst"), error));
    // Reading the source may have moved its access time; the destination carries the source's times as
    // they are after the copy.
    EXPECT_EQ(TimesOf("dst"), TimesOf("src"));
    EXPECT_EQ(TimesOf("dst").modification, 1'500'000'100);

    // The source changes but keeps its times: only the times decide.
    Write("src", "second");
    // Writing moved the modification time to the present, which would make the source newer;
    // setting it back leaves the content as the only difference.
    SetTimes("src", {1'500'000'000, 1'500'000'100});
    EXPECT_TRUE(CopyFileIfNewer(Windows("src"), Windows("dst"), error));
    EXPECT_EQ(Read("dst"), "first");
}

TEST_F(FileCopyTest, MissingSourceGivesFalseWithExactlyTheSourcePath) {
    std::string error = "earlier text";
    EXPECT_FALSE(CopyFileIfNewer(Windows("missing.txt"), Windows("dst"), error));
    // The error is exactly the path as the caller passed it, and it replaces the earlier text
    // instead of being added to it.
    EXPECT_EQ(error, Windows("missing.txt"));
    EXPECT_FALSE(fs::exists(Native("dst")));
}

TEST_F(FileCopyTest, CopyIntoAMissingFolderFailsAndCreatesNothing) {
    Write("src", "text");
    std::string error;
    EXPECT_FALSE(CopyFileByStreams(Windows("src"), Windows("no-folder\\dst"), error));
    EXPECT_NE(error, "");
    // Cleared so that the second function has to supply its own message.
    error.clear();
    EXPECT_FALSE(CopyFileIfNewer(Windows("src"), Windows("no-folder\\dst"), error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(fs::exists(Native("no-folder")));
    // Only the source may be left in the folder, so no partial or temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(FileCopyTest, StreamCopyKeepsEveryByteAndReplacesTheDestination) {
    // The explicit length carries the first string past its embedded zero, where building it from
    // a plain C string would stop. Its line ends and control bytes would show any text-mode
    // conversion.
    const std::string contents[] = {
        std::string("line\r\nnext\n\0\xFF\x1A end", 17),
        "",
        std::string(300'000, 'x') + "tail",
    };
    for (const auto& content : contents) {
        Write("src", content);
        // The longest source has 300'004 bytes, so a destination that was overwritten but not
        // shortened would keep old bytes at its end.
        Write("dst", std::string(400'000, 'o')); // longer than every source
        std::string error = "untouched";
        EXPECT_TRUE(CopyFileByStreams(Windows("src"), Windows("dst"), error));
        EXPECT_EQ(error, "untouched");
        EXPECT_EQ(Read("dst"), content);
    }
}

TEST_F(FileCopyTest, StreamCopyOfAnUnreadableSourceFails) {
    fs::create_directory(Native("a-folder"));
    std::string error;
    EXPECT_FALSE(CopyFileByStreams(Windows("missing"), Windows("dst"), error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(fs::exists(Native("dst"))); // the source is opened first
    error.clear();
    // On Linux a folder can be opened for reading, but reading from it fails, so this case reaches
    // a later step than the missing file does.
    EXPECT_FALSE(CopyFileByStreams(Windows("a-folder"), Windows("dst2"), error));
    EXPECT_NE(error, "");
}

TEST_F(FileCopyTest, TimesGoFromTheSecondArgumentToTheFirst) {
    Write("src", "s");
    Write("dst", "d");
    SetTimes("src", {1'000'000'000, 1'100'000'000});
    SetTimes("dst", {1'700'000'000, 1'700'000'000});
    // The destination comes first here, the reverse of the copy functions. The two files start
    // with different times, so a transfer in the wrong direction would change the source, which is
    // checked as well.
    EXPECT_TRUE(CopyFileTimes(Windows("dst"), Windows("src")));
    EXPECT_EQ(TimesOf("dst"), (Times{1'000'000'000, 1'100'000'000}));
    EXPECT_EQ(TimesOf("src"), (Times{1'000'000'000, 1'100'000'000}));

    EXPECT_FALSE(CopyFileTimes(Windows("dst"), Windows("missing")));
    EXPECT_FALSE(CopyFileTimes(Windows("missing"), Windows("src")));
    // Neither failed call may create the file that it did not find.
    EXPECT_FALSE(fs::exists(Native("missing")));
}

} // namespace
