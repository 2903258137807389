// The plug-in code linked into a test has no entry routine wired to a module. These fixtures load a built
// plug-in library and hand its handle to the linked entry routine, so that the module paths, the
// extension-module record and the language library are those of that library file.
#pragma once

#include "framework/host/PluginModule.h"
#include "platform/win32/Module.h"
#include "platform/win32/Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testsupport {

class PluginModuleTest : public ::testing::Test {
protected:
    void SetUp() override { Attach(platform::ToWindowsPath(KS7_PLUGIN_FILE)); }
    void TearDown() override { Detach(); }

    // The Windows form of the library's real path, as the module functions see it.
    static std::string WindowsPathOf(const std::filesystem::path& file) {
        return platform::ToWindowsPath(std::filesystem::canonical(file).string());
    }

    void Attach(const std::string& windowsPath) {
        module = LoadLibraryA(windowsPath.c_str());
        ASSERT_NE(module, nullptr) << platform::LastLoadError();
        ASSERT_EQ(DllMain(module, DLL_PROCESS_ATTACH, nullptr), TRUE);
    }

    void Detach() {
        if (module == nullptr) {
            return;
        }
        DllMain(module, DLL_PROCESS_DETACH, nullptr);
        // The record must not name a library that is about to go.
        GetPluginExtensionModule() = AFX_EXTENSION_MODULE{FALSE, nullptr, nullptr};
        FreeLibrary(module);
        module = nullptr;
    }

    HMODULE module = nullptr;
};

} // namespace testsupport
