// A save through the library's SaveFile entry that cannot be completed loses nothing: the file the host
// asked to save into stays byte for byte as it was, no temporary file stays beside it, and the entry
// answers 0. Each way a save fails is made to fail for every user, root included, since the tests may run
// as root: a folder closed to the user saving, a file-size limit standing in for a full disk, a folder
// where the file was, and a text that the plug-in's own reader would refuse.
#include "framework/util/XmlFileCheck.h"
#include "library/LibraryHost.h"
#include "support/FileBytes.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"
#include "testkit/Person.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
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

using testsupport::ReadBytes;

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

    int Command(UINT code, WPARAM wParam = 0, LPARAM lParam = 0) {
        return session.Api().HostCommand(code, wParam, lParam);
    }

    // Selects the form and answers its window.
    HWND ShowForm(int form) {
        EXPECT_EQ(Command(ZELKP_CMD_SELECT_FORM, static_cast<WPARAM>(form)), 1);
        testkit::Pump();
        char name[ZELKP_FORM_NAME_SIZE] = {};
        ZELKP_FORM_INFO info{nullptr, name, 0, 0, 0};
        Command(ZELKP_CMD_GET_FORM_INFO, static_cast<WPARAM>(form), reinterpret_cast<LPARAM>(&info));
        return info.window;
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

// Whatever put it into the records, a text that the plug-in's own reader would refuse is not saved: a
// control character XML does not allow, pasted into a page or answered by the kernel plug-in, once went into
// the file raw, and a project whose text passed the reader's size limit was saved, and both were answered
// as saved. The save now shows why, answers 0 and leaves the old file; the check comes before any byte is
// written.
TEST_F(SaveFailureTest, TextTheReaderWouldRefuseKeepsTheOldFile) {
    std::string oldFile; // what the file saved into holds before the save
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::string message;
    } cases[] = {
        {"a control character pasted into a UART's ID",
         [&] {
             // Form 4: the first UART, after the two cores, the interrupt controller and the timer.
             HWND form = ShowForm(4);
             ASSERT_NE(form, nullptr);
             HWND id = GetDlgItem(form, 9007);
             ASSERT_NE(id, nullptr);
             testkit::Clear(id);
             testkit::Paste(id, "DID\x01UART");
             EXPECT_EQ(Command(ZELKP_CMD_SAVE_FORM), 1);
         },
         "the text to save holds a control character (0x01), which XML does not allow"},
        {"a handler name the kernel plug-in answered with a control character",
         [&] {
             host::HostAnswers& answers = session.Frame().answers;
             answers.Add(host::ParamAnswer{1, "CFG_EXC_COUNT", 0, false, 1, ""});
             answers.Add(host::ParamAnswer{1, "CFG_EXCNO", 0, false, 2, ""});
             answers.Add(host::ParamAnswer{1, "CFG_EXCHDR", 0, true, 0,
                                           "svc\x1F"
                                           "entry"});
             // The first core's page asks for the handlers when it is shown.
             ASSERT_NE(ShowForm(0), nullptr);
         },
         "the text to save holds a control character (0x1F), which XML does not allow"},
        // The host's part as large as the reader takes, less a kilobyte: with the project's section the
        // text would pass the limit. (Its blanks the writer copies whole, other bytes it escapes one by one,
        // slowly under the sanitizers.) A project of 200 000 <UART/>, 1.4 MB opened and 91 MB saved, fails
        // the same way.
        {"a host's part that leaves no room for the project",
         [&] {
             std::string host = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ks7Project><Host note=\"";
             const std::string end = "\"/></Ks7Project>\n";
             host.append(kXmlMaxFileSize - 1024 - host.size() - end.size(), ' ');
             oldFile = host + end;
         },
         "the file would be larger than 64 MiB, which the plug-in does not read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        oldFile = ReadBytes(kSampleProject);
        c.prepare();
        boxes.boxes.clear();
        const fs::path file = folder.path / "project.7cf";
        folder.Write("project.7cf", oldFile);
        EXPECT_EQ(SaveFile(file), 0);
        EXPECT_TRUE(ReadBytes(file) == oldFile) << "the file is as it was, byte for byte";
        EXPECT_EQ(Names(folder.path), std::vector<std::string>{"project.7cf"});
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "XMLException Error at file \"" +
                                           platform::ToWindowsPath(file.string()) +
                                           "\", line 0\n  Message: " + c.message);
        EXPECT_EQ(boxes.boxes[0].type, MB_ICONERROR);

        // The project opened again leaves nothing behind for the next case.
        session.Frame().answers.Clear();
        const std::string sample = platform::ToWindowsPath(kSampleProject.string());
        ASSERT_EQ(session.Api().OpenProject(sample.c_str()), 0);
    }
}

} // namespace
