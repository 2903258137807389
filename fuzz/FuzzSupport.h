// What the fuzz targets share: a folder in memory for the files the readers open, silent message boxes,
// and the plug-in started once on the sample installation of the source tree.
#pragma once

#include "framework/host/PluginModule.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Path.h"

#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzsupport {

// The readers open files by path. A file in memory (tmpfs) is written and read without touching a disk,
// and the target's own folder keeps parallel workers apart. Removed with the static object at exit, after
// every user of it has gone.
class MemoryFolder {
public:
    MemoryFolder() {
        std::error_code error;
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
        path = base / ("ks7-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~MemoryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;

    std::filesystem::path path;
};

inline const std::filesystem::path& Folder() {
    static const MemoryFolder folder;
    return folder.path;
}

// The Windows form of a file of that name in the folder.
inline std::string FileIn(const std::string& name) {
    return platform::ToWindowsPath((Folder() / name).string());
}

inline void Write(const std::string& windowsPath, const void* bytes, std::size_t size) {
    std::ofstream out(platform::ToNativePath(windowsPath), std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

// A small markup file with a category, a parameter and an Ethernet channel, loaded before an input so that
// the input's load meets a filled tree.
inline const std::string& SmallMarkupFile() {
    static const std::string path = [] {
        static const char kMarkup[] =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings><Identity fileversion=\"1.0.0\"/>"
            "<Configurations><Category name=\"Ethernet0\"><Driver><init>i</init><operation>o</operation>"
            "</Driver><Isr name=\"e\" CFG_ISRID=\"ID_E\"><CFG_ISRINTNO>1</CFG_ISRINTNO></Isr>"
            "<Parameter symbol=\"CFG_X\" value=\"1\"/></Category></Configurations></Settings>\n";
        std::string file = FileIn("small.quarn");
        Write(file, kMarkup, sizeof kMarkup - 1);
        return file;
    }();
    return path;
}

// The message boxes shown since the start, and the text of the last one.
struct ShownBoxes {
    long count = 0;
    std::string last;
};

inline ShownBoxes& Boxes() {
    static ShownBoxes boxes;
    return boxes;
}

// The readers show their errors in message boxes; here nobody is there to read them, but they are counted.
inline void SilenceMessageBoxes() {
    platform::SetMessageBoxHandler([](HWND, const char* text, const char*, UINT) {
        ++Boxes().count;
        Boxes().last = text != nullptr ? text : "";
        return IDOK;
    });
}

// Starts the plug-in as the host starts it on the sample installation, for the sample chip, with the host's
// frame when there is one; aborts when it cannot, since no input could then reach the code under test.
// Finished when the process ends.
inline void StartSamplePlugin(CFrameWnd* hostWindow = nullptr) {
    static const std::string root = platform::ToWindowsPath(KS7_SOURCE_DIR "/samples/root");
    static const std::string config = platform::ToWindowsPath(KS7_SOURCE_DIR "/samples/cfg");
    ZELKP_START_INFO start{hostWindow, ZELKP_LANG_BUILTIN, root.c_str(), config.c_str()};
    ZELKP_CHIP_ID chip{"Altera", "5CSEBA6", "CV-SoC-DevKit"};
    if (ZELKpStartPlugin(&start, &chip, "$(KS7_ROOT)\\plugins\\Ks7FerCpuCycloneV.xml") != 0) {
        std::abort();
    }
    std::atexit(ZELKpFinishPlugin);
}

} // namespace fuzzsupport
