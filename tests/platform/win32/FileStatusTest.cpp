/*
 * Runs _stat64i32, _utime64 and _access with Windows-form paths on a real file in a temporary
 * folder. They return 0 on success and -1 on failure with the reason in errno, which is set to 0
 * before each call that should fail, so that an old value cannot pass for the result.
 */
#include "platform/win32/FileStatus.h"

#include "platform/win32/Path.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class FileStatusTest : public ::testing::Test {
protected:
    void SetUp() override { file = temp.Write("file.txt", "12345"); }

    testsupport::TempFolder temp;
    // Refers into temp, so temp has to be declared first.
    const fs::path& folder = temp.path;
    std::string file; // Windows form
};

TEST_F(FileStatusTest, StatusAndTimesThroughWindowsFormPaths) {
    struct _stat64i32 status {};
    ASSERT_EQ(_stat64i32(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_size, 5);
    EXPECT_TRUE(S_ISREG(status.st_mode));

    // Times past 2038 and before 1970 need the 64-bit signed fields.
    for (__time64_t when : {__time64_t{4'102'444'800}, __time64_t{-86'400}}) {
        // Access time comes first, then modification time; the 10 seconds between them would
        // reveal swapped fields.
        __utimbuf64 times{when - 10, when};
        ASSERT_EQ(_utime64(file.c_str(), &times), 0);
        ASSERT_EQ(_stat64i32(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_atime, when - 10);
        EXPECT_EQ(status.st_mtime, when);
    }

    // The loop left a time before 1970, so a recent one can only come from this call.
    ASSERT_EQ(_utime64(file.c_str(), nullptr), 0); // now
    ASSERT_EQ(_stat64i32(file.c_str(), &status), 0);
    EXPECT_GT(status.st_mtime, 1'600'000'000);
}

TEST_F(FileStatusTest, MissingPathsFailWithNoSuchFile) {
    std::string missing = platform::ToWindowsPath((folder / "missing").string());
    struct _stat64i32 status {};
    errno = 0;
    EXPECT_EQ(_stat64i32(missing.c_str(), &status), -1);
    EXPECT_EQ(errno, ENOENT);
    __utimbuf64 times{1, 1};
    errno = 0;
    EXPECT_EQ(_utime64(missing.c_str(), &times), -1);
    EXPECT_EQ(errno, ENOENT);
    // Setting the times must not create the file.
    EXPECT_FALSE(fs::exists(folder / "missing"));
    errno = 0;
    EXPECT_EQ(_access(missing.c_str(), 0), -1);
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(FileStatusTest, AccessModes) {
    std::string folderPath = platform::ToWindowsPath(folder.string());
    // 0 asks for existence, 2 for writing, 4 for reading and 6 for both.
    for (int mode : {0, 2, 4, 6}) {
        EXPECT_EQ(_access(file.c_str(), mode), 0) << mode;
        EXPECT_EQ(_access(folderPath.c_str(), mode), 0) << mode;
    }
    // Execute permission does not exist on Windows.
    errno = 0;
    // The file exists, so the failure is about the mode: it is rejected as an invalid argument.
    EXPECT_EQ(_access(file.c_str(), 1), -1);
    EXPECT_EQ(errno, EINVAL);
}

} // namespace
