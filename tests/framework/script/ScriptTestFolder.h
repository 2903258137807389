// A fresh folder for one test's scripts and output files, removed afterwards; paths handed to the engine
// are Windows-form, as the plug-in hands them.
#pragma once

#include "platform/win32/Path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class ScriptTestFolder {
public:
    ScriptTestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ks7-script-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_native = pattern;
        }
    }
    ~ScriptTestFolder() {
        if (!m_native.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_native, ignored);
        }
    }
    ScriptTestFolder(const ScriptTestFolder&) = delete;
    ScriptTestFolder& operator=(const ScriptTestFolder&) = delete;

    bool Ready() const { return !m_native.empty(); }

    // The native path of a file of the folder.
    std::string Native(const std::string& name) const { return m_native + "/" + name; }
    // The same path in Windows form.
    std::string Windows(const std::string& name) const { return platform::ToWindowsPath(Native(name)); }

    // Writes a file and answers its Windows-form path.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(Native(name), std::ios::binary) << text;
        return Windows(name);
    }

    // The file's text, or "<missing>" when there is none.
    std::string Read(const std::string& name) const {
        std::ifstream in(Native(name), std::ios::binary);
        if (!in) {
            return "<missing>";
        }
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string m_native;
};
