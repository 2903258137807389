// Opening, through the host's OpenProject, projects whose first core has 10 000, 40 000 and 200 000 CPU
// exceptions: the project file read twice (for the chip identity, then for the records), the chip's
// markup, and the pages, whose exception list is filled three times on the way. The time must grow with
// the count, not with its square: the ratio of the largest to the middle one is held against five times
// the count with some room.
#include "BenchReport.h"
#include "BenchSession.h"

#include "framework/host/PluginModule.h"
#include "platform/win32/Window.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The project with count exceptions, written once per count into the temporary folder; its Windows path.
std::string ProjectWith(int count) {
    static std::map<int, std::string> written;
    auto found = written.find(count);
    if (found != written.end()) {
        return found->second;
    }
    const fs::path path =
        fs::temp_directory_path() / ("ks7-many-exceptions-" + std::to_string(count) + ".7cf");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ks7Project version=\"3.0\">\n"
           "<CPU fileversion=\"300\" pluginversion=\"100\">\n"
           "<chip vendor=\"Altera\" name=\"5CSEBA6\" target=\"CV-SoC-DevKit\"/>\n<MPCore><Core "
           "id=\"Core0\">\n";
    const char* types[] = {"Undefined instruction", "SVC", "Prefetch abort", "Data abort"};
    for (int i = 0; i < count; ++i) {
        out << "<Exception name=\"\" externaluse=\"false\" objname=\"\" no=\"" << i + 1
            << "\" atr=\"0\" type=\"" << types[i % 4] << "\" hdr=\"handler_" << i << "\"/>\n";
    }
    out << "</Core></MPCore></CPU></Ks7Project>\n";
    return written[count] = bench::Windows(path.string());
}

// The windows of the pages the plug-in has added so far.
std::vector<HWND> PageWindows(ZELKP_API_TABLE& api) {
    std::vector<HWND> windows;
    int count = 0;
    api.HostCommand(ZELKP_CMD_GET_FORM_COUNT, 0, reinterpret_cast<LPARAM>(&count));
    for (int form = 0; form < count; ++form) {
        char name[ZELKP_FORM_NAME_SIZE] = {};
        ZELKP_FORM_INFO info{nullptr, name, 0, 0, 0};
        api.HostCommand(ZELKP_CMD_GET_FORM_INFO, static_cast<WPARAM>(form), reinterpret_cast<LPARAM>(&info));
        if (info.window != nullptr) {
            windows.push_back(info.window);
        }
    }
    return windows;
}

void BM_OpenManyExceptions(benchmark::State& state) {
    bench::SampleSession* session = bench::SampleSession::Get();
    if (session == nullptr) {
        state.SkipWithError("the plug-in did not start");
        return;
    }
    const std::string project = ProjectWith(static_cast<int>(state.range(0)));
    ZELKP_API_TABLE& api = *GetPluginApi();
    bench::QuietStdout quiet;
    for (auto _ : state) {
        // The host shows one project at a time: the pages of the one it leaves go first.
        state.PauseTiming();
        for (HWND window : PageWindows(api)) {
            DestroyWindow(window);
        }
        session->Frame().ClearRecords();
        state.ResumeTiming();
        if (api.OpenProject(project.c_str()) != 0) {
            state.SkipWithError("the project does not open");
            return;
        }
    }
}

BENCHMARK(BM_OpenManyExceptions)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    return bench::RunAndReportRatios(argc, argv,
                                     {{"200 000 exceptions opened against 40 000 (5 times the count)",
                                       "BM_OpenManyExceptions/200000", "BM_OpenManyExceptions/40000", 7.0}});
}
