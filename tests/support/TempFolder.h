// A fresh folder below the system's temporary folder, removed with everything in it at the end.
#pragma once

#include "platform/win32/Path.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace testsupport {

class TempFolder {
public:
    TempFolder() {
        // A short name: Lua cuts a script's path in its messages after 60 characters.
        static std::atomic<int> counter{0};
        std::string name = "ks7-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // True while the folder is there.
    bool Ready() const { return std::filesystem::is_directory(path); }

    // Writes the bytes to the file and returns its Windows-form path, as the plug-in names files.
    std::string Write(const std::string& fileName, const std::string& bytes) const {
        std::ofstream(path / fileName, std::ios::binary) << bytes;
        return WindowsPath(fileName);
    }
    // The file's bytes, or "<missing>" when there is no such file.
    std::string Read(const std::string& fileName) const {
        std::ifstream in(path / fileName, std::ios::binary);
        if (!in) {
            return "<missing>";
        }
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The native path of a file of the folder, and the same path in Windows form.
    std::string Native(const std::string& fileName) const { return (path / fileName).string(); }
    std::string WindowsPath(const std::string& fileName) const {
        return platform::ToWindowsPath(Native(fileName));
    }

    std::filesystem::path path;
};

} // namespace testsupport
