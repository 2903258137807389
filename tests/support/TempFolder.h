// A fresh folder below the system's temporary folder, removed with everything in it at the end.
#pragma once

#include "platform/win32/Path.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace testsupport {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("ks7-") + (test != nullptr ? test->name() : "test") + "-" +
                           std::to_string(::getpid()) + "-" + std::to_string(counter++);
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

    // Writes the bytes to the file and returns its Windows-form path, as the plug-in names files.
    std::string Write(const std::string& fileName, const std::string& bytes) const {
        std::ofstream(path / fileName, std::ios::binary) << bytes;
        return WindowsPath(fileName);
    }
    std::string WindowsPath(const std::string& fileName) const {
        return platform::ToWindowsPath((path / fileName).string());
    }

    std::filesystem::path path;
};

} // namespace testsupport
