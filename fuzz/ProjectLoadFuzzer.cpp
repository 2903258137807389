// Loads arbitrary bytes as a project file into a document whose markup is the sample chip's, the way a
// project is opened, then saves the configuration into a fresh host file and reads that back. Neither may
// crash, leak, hit undefined behaviour or throw, whatever the bytes.
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuConfigsBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuDocBase.h"
#include "framework/host/PluginModule.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Path.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// What the host writes before every save: its own part, without a CPU section.
const char kHostFile[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<Ks7Project><Kernel name=\"Ferro\"><Task name=\"main\"/></Kernel></Ks7Project>\n";

struct Files {
    std::filesystem::path folder;
    std::string project; // Windows form
    std::string saved;   // Windows form
};

Files& TheFiles() {
    static Files files;
    return files;
}

CKs7FerCpuDocBase* TheDocument() {
    auto* plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
    return plugin != nullptr ? dynamic_cast<CKs7FerCpuDocBase*>(plugin->m_document) : nullptr;
}

void Write(const std::string& windowsPath, const void* bytes, std::size_t size) {
    std::ofstream out(platform::ToNativePath(windowsPath), std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

void End() {
    ZELKpFinishPlugin();
    std::error_code ignored;
    std::filesystem::remove_all(TheFiles().folder, ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The readers show their errors in message boxes; here nobody is there to read them.
    platform::SetMessageBoxHandler([](HWND, const char*, const char*, UINT) { return IDOK; });
    Files& files = TheFiles();
    // A save flushes the file to its disk; in memory that costs nothing, so the runs stay fast.
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    files.folder = base / ("ks7-project-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(files.folder);
    files.project = platform::ToWindowsPath((files.folder / "input.7cf").string());
    files.saved = platform::ToWindowsPath((files.folder / "saved.7cf").string());
    std::atexit(End);

    // The plug-in started on the sample installation, as the host starts it, with the sample chip's markup.
    static const std::string root = platform::ToWindowsPath(KS7_SOURCE_DIR "/samples/root");
    static const std::string config = platform::ToWindowsPath(KS7_SOURCE_DIR "/samples/cfg");
    ZELKP_START_INFO start{nullptr, ZELKP_LANG_BUILTIN, root.c_str(), config.c_str()};
    ZELKP_CHIP_ID chip{"Altera", "5CSEBA6", "CV-SoC-DevKit"};
    if (ZELKpStartPlugin(&start, &chip, "$(KS7_ROOT)\\plugins\\Ks7FerCpuCycloneV.xml") != 0 ||
        GetPluginObject()->NewProject(0) != 0 || TheDocument() == nullptr) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Files& files = TheFiles();
    CKs7FerCpuDocBase* document = TheDocument();
    Write(files.project, data, size);
    // Each input starts from the markup's defaults, as a freshly opened project does.
    document->m_configs->Clear();
    document->m_configs->LoadFromSettings(document->m_settings);
    document->LoadProject(files.project.c_str());

    Write(files.saved, kHostFile, sizeof kHostFile - 1);
    if (!document->SaveFile(files.saved.c_str())) {
        std::abort();
    }
    // What was saved must load again.
    if (!document->LoadProject(files.saved.c_str())) {
        std::abort();
    }
    return 0;
}
