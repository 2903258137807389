// A long session of the plug-in library as the host drives it, in one start over the staged sample
// installation: each cycle closes the pages of the project the host leaves, opens the sample project,
// shows every form that opening added (form count, then each form's information and selection), saves
// into a fresh host file, validates and generates. What the session costs in memory must not grow with
// its length: the resident memory after the last cycle stays within 5% of that after cycle 10. Prints the
// figures; the exit code is 1 when memory grew beyond that or a cycle failed. With --keep-pages the host
// closes no page, so every open adds its set behind the earlier ones; memory then grows with the pages
// kept, and only the figures are printed.
//
//     long_session_bench [CYCLES] [--keep-pages]     (1000 cycles by default; at least 10)
#include "framework/host/ZELKpApi.h"
#include "host/HostSession.h"
#include "platform/win32/Path.h"
#include "platform/win32/Window.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kTree = KS7_SAMPLE_TREE;
const fs::path kSampleProject = KS7_SOURCE_DIR "/samples/projects/DualCore.7cf";

// What the host writes before every save: its own part, without a CPU section.
const char kHostFile[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<Ks7Project><Kernel name=\"Ferro\"><Task name=\"main\"/></Kernel></Ks7Project>\n";

// The resident set in KiB, from the kernel's account of the process.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// The plug-in echoes every log line on its console; a long session would print tens of thousands.
class QuietStdout {
public:
    QuietStdout() {
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_saved = -1;
};

host::SessionSettings SampleSettings() {
    host::SessionSettings settings;
    settings.pluginPath = platform::ToWindowsPath((kTree / "root/plugins/Ks7FerCpuCycloneV.so").string());
    settings.rootFolder = platform::ToWindowsPath((kTree / "root").string());
    settings.configFolder = platform::ToWindowsPath((kTree / "cfg").string());
    settings.descriptionFile = "$(KS7_ROOT)\\plugins\\Ks7FerCpuCycloneV.xml";
    settings.vendor = "Altera";
    settings.chip = "5CSEBA6";
    settings.target = "CV-SoC-DevKit";
    return settings;
}

// The windows of every page the plug-in shows now; false when the host could not ask for one.
bool PageWindows(ZELKP_API_TABLE& api, std::vector<HWND>& windows) {
    int count = -1;
    if (api.HostCommand(ZELKP_CMD_GET_FORM_COUNT, 0, reinterpret_cast<LPARAM>(&count)) != 1 || count < 0) {
        return false;
    }
    windows.clear();
    for (int i = 0; i < count; ++i) {
        char name[ZELKP_FORM_NAME_SIZE] = "";
        ZELKP_FORM_INFO info{nullptr, name, 0, 0, 0};
        if (api.HostCommand(ZELKP_CMD_GET_FORM_INFO, static_cast<WPARAM>(i),
                            reinterpret_cast<LPARAM>(&info)) != 1) {
            return false;
        }
        windows.push_back(info.window);
    }
    return true;
}

// One cycle; false with the step that failed. With closePages the host first closes the windows of the
// pages of the project it leaves, as a host that shows one project at a time does; without, every
// project entry adds its set of pages behind the earlier ones, which stay until the plug-in finishes.
bool Cycle(host::HostSession& session, const fs::path& work, bool closePages, std::string& failed,
           int& forms) {
    ZELKP_API_TABLE& api = session.Api();
    static const std::string project = platform::ToWindowsPath(kSampleProject.string());
    std::vector<HWND> windows;
    if (!PageWindows(api, windows)) {
        failed = "form count";
        return false;
    }
    int before = static_cast<int>(windows.size());
    if (closePages) {
        for (HWND window : windows) {
            ::DestroyWindow(window);
        }
        if (!PageWindows(api, windows) || !windows.empty()) {
            failed = "closing the pages";
            return false;
        }
        before = 0;
    }
    if (api.OpenProject(project.c_str()) != 0) {
        failed = "open";
        return false;
    }
    int count = -1;
    if (api.HostCommand(ZELKP_CMD_GET_FORM_COUNT, 0, reinterpret_cast<LPARAM>(&count)) != 1 ||
        count < before) {
        failed = "form count";
        return false;
    }
    // A person works on the set of the project just opened.
    forms = count - before;
    for (int i = before; i < count; ++i) {
        char name[ZELKP_FORM_NAME_SIZE] = "";
        ZELKP_FORM_INFO info{nullptr, name, 0, 0, 0};
        if (api.HostCommand(ZELKP_CMD_GET_FORM_INFO, static_cast<WPARAM>(i),
                            reinterpret_cast<LPARAM>(&info)) != 1 ||
            api.HostCommand(ZELKP_CMD_SELECT_FORM, static_cast<WPARAM>(i), 0) != 1) {
            failed = "form " + std::to_string(i);
            return false;
        }
    }
    const fs::path saved = work / "saved.7cf";
    {
        std::ofstream out(saved, std::ios::binary | std::ios::trunc);
        out << kHostFile;
    }
    if (api.SaveFile(platform::ToWindowsPath(saved.string()).c_str()) != 1) {
        failed = "save";
        return false;
    }
    if (!api.Validate()) {
        failed = "validate";
        return false;
    }
    const fs::path output = work / "out";
    fs::create_directories(output);
    if (api.GenerateOutput(platform::ToWindowsPath(output.string()).c_str()) != 0) {
        failed = "generate";
        return false;
    }
    // The host keeps what it was told only while it shows it.
    session.Frame().ClearRecords();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int cycles = 1000;
    bool closePages = true;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--keep-pages") {
            closePages = false;
        } else {
            cycles = std::atoi(argv[i]);
        }
    }
    if (cycles < 10) {
        std::fprintf(stderr, "long_session_bench: at least 10 cycles\n");
        return 2;
    }
    const fs::path work = fs::temp_directory_path() / ("ks7-long-session-" + std::to_string(::getpid()));
    fs::create_directories(work);

    host::HostSession session(SampleSettings());
    std::string error;
    if (!session.IsReady() || !session.Frame().answers.Load((kTree / "host-answers.txt").string(), error)) {
        std::fprintf(stderr, "long_session_bench: %s%s\n", session.Error().c_str(), error.c_str());
        return 2;
    }
    if (session.Start() != 0) {
        std::fprintf(stderr, "long_session_bench: the plug-in did not start\n");
        return 2;
    }

    long rss10 = 0;
    long rssFirst = 0;
    int forms = 0;
    std::string failed;
    const auto begin = std::chrono::steady_clock::now();
    int done = 0;
    {
        QuietStdout quiet;
        for (; done < cycles; ++done) {
            if (!Cycle(session, work, closePages, failed, forms)) {
                break;
            }
            if (done == 0) {
                rssFirst = ResidentKiB();
            }
            if (done == 9) {
                rss10 = ResidentKiB();
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const long rssLast = ResidentKiB();
    session.Finish();
    std::error_code ignored;
    fs::remove_all(work, ignored);

    if (done < cycles) {
        std::printf("cycle %d failed at: %s\n", done + 1, failed.c_str());
        return 1;
    }
    const double growth =
        rss10 > 0 ? 100.0 * static_cast<double>(rssLast - rss10) / static_cast<double>(rss10) : 0;
    std::printf("cycles: %d (forms shown per cycle: %d; %s)\n", cycles, forms,
                closePages ? "the pages of the previous project closed first" : "every set of pages kept");
    std::printf("time: %.1f s, %.1f ms per cycle\n", seconds, 1000.0 * seconds / cycles);
    std::printf("resident memory: %ld KiB after cycle 1, %ld KiB after cycle 10, %ld KiB after cycle %d\n",
                rssFirst, rss10, rssLast, cycles);
    // Kept pages grow by design, so the limit holds only for a host that closes them.
    std::printf("growth from cycle 10 to cycle %d: %+.2f%%%s\n", cycles, growth,
                closePages ? " (limit +5%)" : "");
    return !closePages || growth <= 5.0 ? 0 : 1;
}
