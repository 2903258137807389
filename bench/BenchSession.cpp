#include "BenchSession.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "framework/host/PluginModule.h"
#include "framework/host/ZELKpApp.h"
#include "platform/win32/Module.h"
#include "platform/win32/Path.h"
#include "platform/win32/Window.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace bench {

namespace {

const std::filesystem::path kTree = KS7_SAMPLE_TREE;

} // namespace

std::string Native(const std::string& windowsPath) {
    return platform::ToNativePath(windowsPath);
}

std::string Windows(const std::string& nativePath) {
    return platform::ToWindowsPath(nativePath);
}

SampleSession::SampleSession(const std::string& configFolder) {
    const std::string library = Windows((kTree / "root" / "plugins" / "Ks7FerCpuCycloneV.so").string());
    m_module = LoadLibraryA(library.c_str());
    if (m_module == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", library.c_str(), platform::LastLoadError().c_str());
        return;
    }
    DllMain(m_module, DLL_PROCESS_ATTACH, nullptr);
    std::string error;
    if (!m_frame.Create() || !m_frame.answers.Load((kTree / "host-answers.txt").string(), error)) {
        std::fprintf(stderr, "no host frame: %s\n", error.c_str());
        return;
    }
    const std::string root = Windows((kTree / "root").string());
    const std::string config = Windows(configFolder.empty() ? (kTree / "cfg").string() : configFolder);
    ZELKP_START_INFO startInfo{&m_frame, ZELKP_LANG_BUILTIN, root.c_str(), config.c_str()};
    ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", target.c_str()};
    QuietStdout quiet;
    if (ZELKpStartPlugin(&startInfo, &chipId, "$(KS7_ROOT)\\plugins\\Ks7FerCpuCycloneV.xml") != 0 ||
        GetPluginApi()->NewProject(0) != 0 || Document() == nullptr) {
        std::fprintf(stderr, "the plug-in did not start over %s\n", kTree.string().c_str());
        return;
    }
    m_frame.ClearRecords();
    m_ready = true;
}

SampleSession::~SampleSession() {
    ZELKpFinishPlugin();
    if (m_module != nullptr) {
        DllMain(m_module, DLL_PROCESS_DETACH, nullptr);
        // The handles in this record would dangle once the library is unloaded.
        GetPluginExtensionModule() = AFX_EXTENSION_MODULE{FALSE, nullptr, nullptr};
        FreeLibrary(m_module);
    }
}

CCycloneVDocument* SampleSession::Document() const {
    CZELKpApp* app = GetPluginApp();
    return app != nullptr ? dynamic_cast<CCycloneVDocument*>(app->m_document) : nullptr;
}

std::vector<HWND> SampleSession::PageWindows() const {
    ZELKP_API_TABLE& api = *GetPluginApi();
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

void SampleSession::ClosePages() {
    for (HWND window : PageWindows()) {
        DestroyWindow(window);
    }
}

bool SampleSession::OpenProject(const std::filesystem::path& project) {
    ClosePages();
    m_frame.ClearRecords();
    return GetPluginApi()->OpenProject(Windows(project.string()).c_str()) == 0;
}

QuietStdout::QuietStdout() {
    // Text buffered so far must reach the real stdout before the descriptor is redirected.
    std::fflush(stdout);
    m_saved = dup(STDOUT_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
}

QuietStdout::~QuietStdout() {
    // Text printed meanwhile has to drain into /dev/null before the saved descriptor comes back.
    std::fflush(stdout);
    if (m_saved >= 0) {
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }
}

} // namespace bench
