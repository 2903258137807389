// A save through the library's SaveFile entry that cannot be completed loses nothing: the file the host
// asked to save into stays byte for byte as it was, no temporary file stays beside it, and the entry
// answers 0. Each way a save fails is made to fail for every user, root included, since the tests may run
// as root: a folder closed to the user saving, a file-size limit standing in for a full disk, a folder
// where the file was.
#include "library/LibraryHost.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSampleTree = KS7_SAMPLE_TREE;
const fs::path kSampleProject = KS7_SOURCE_DIR "/samples/projects/DualCore.7cf";

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Runs save in a child process prepared by prepare, and returns what save answered there; -1 when the
// child did not end normally. The child's limits and user end with it.
int InChild(const std::function<void()>& prepare, const std::function<int()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        prepare();
        ::_exit(save() + 10);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status) - 10;
}

// An unprivileged user for whom a folder of root's with mode 0755 is closed.
constexpr uid_t kNobody = 65534;

class SaveFailureTest : public ::testing::Test {
protected:
    static host::SessionSettings SampleSettings() { return testsupport::SampleTreeSettings(); }

    void SetUp() override {
        ASSERT_TRUE(session.IsReady()) << session.Error();
        ASSERT_EQ(session.Start(), 0);
        const std::string sample = platform::ToWindowsPath(kSampleProject.string());
        ASSERT_EQ(session.Api().OpenProject(sample.c_str()), 0);
    }
    void TearDown() override { session.Finish(); }

    int SaveFile(const fs::path& file) {
        const std::string path = platform::ToWindowsPath(file.string());
        return session.Api().SaveFile(path.c_str());
    }

    testsupport::TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    host::HostSession session{SampleSettings()};
};

TEST_F(SaveFailureTest, AFolderClosedToTheUserKeepsTheOldFile) {
    const fs::path closed = folder.path / "closed";
    fs::create_directories(closed);
    const fs::path file = closed / "project.7cf";
    fs::copy_file(kSampleProject, file);
    const std::string before = ReadBytes(file);
    // The file itself is open to everyone; only the folder, where the new text is written first, is not.
    fs::permissions(file, fs::perms(0666));
    const bool root = ::geteuid() == 0;
    fs::permissions(closed, root ? fs::perms(0755) : fs::perms(0555));
    if (root) {
        fs::permissions(folder.path, fs::perms(0755));
    }
    const int answer = InChild(
        [root] {
            if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
                ::_exit(1);
            }
        },
        [&] { return SaveFile(file); });
    fs::permissions(closed, fs::perms(0755));
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(Names(closed), std::vector<std::string>{"project.7cf"});
}

TEST_F(SaveFailureTest, AFullDiskKeepsTheOldFile) {
    const fs::path file = folder.path / "project.7cf";
    fs::copy_file(kSampleProject, file);
    const std::string before = ReadBytes(file);
    // The limit stops the write of the new text part way; without SIGXFSZ the write answers an error.
    const int answer = InChild(
        [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{512, 512};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        },
        [&] { return SaveFile(file); });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(Names(folder.path), std::vector<std::string>{"project.7cf"});
    // Without the limit the same save succeeds: the limit was the only cause.
    EXPECT_EQ(SaveFile(file), 1);
}

TEST_F(SaveFailureTest, AFolderWhereTheFileWasKeepsTheFolderAndItsFiles) {
    const fs::path file = folder.path / "project.7cf";
    fs::create_directories(file);
    fs::copy_file(kSampleProject, file / "inside.7cf");
    const std::string before = ReadBytes(file / "inside.7cf");
    EXPECT_EQ(SaveFile(file), 0);
    ASSERT_TRUE(fs::is_directory(file));
    EXPECT_EQ(ReadBytes(file / "inside.7cf"), before);
    EXPECT_EQ(Names(file), std::vector<std::string>{"inside.7cf"});
    EXPECT_EQ(Names(folder.path), std::vector<std::string>{"project.7cf"});
}

} // namespace
