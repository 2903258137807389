/*
 * Reads version resources out of shared libraries through the Win32 version functions. The usual
 * sequence is size, then block, then a query by sub-block path, and the helpers wrap those steps
 * with their own checks. The tests cover path matching, files that have no block, buffers that are
 * too small, and the rule that reading must not change whether a module is loaded. Modules are
 * addressed by Windows-form paths, while load checks use the native ones.
 */
#include "platform/win32/VersionInfo.h"
#include "platform/win32/Module.h"
#include "platform/win32/Path.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kPlugin = KS7_PLUGIN_FILE;
const fs::path kEnglish = kPlugin.parent_path() / "Ks7FerCpuCycloneV.1033.so";

// The value at the sub-block path, or "(none)".
std::string Query(const std::vector<char>& block, const char* subBlock) {
    // The value pointer is set to a place inside the block, so the text is copied out before the
    // block can go away.
    LPVOID value = nullptr;
    UINT length = 0;
    if (VerQueryValueA(block.data(), subBlock, &value, &length) == FALSE) {
        return "(none)";
    }
    std::string text = static_cast<const char*>(value);
    // The reported length counts the terminating zero, hence one more than the string's size.
    EXPECT_EQ(length, text.size() + 1) << subBlock;
    return text;
}

// Returns an empty vector when the file has no version block, so a caller can tell that case by
// empty().
std::vector<char> BlockOf(const std::string& windowsPath) {
    // Starts nonzero so that the check below proves the call writes zero to it.
    DWORD handle = 7;
    DWORD size = GetFileVersionInfoSizeA(windowsPath.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    std::vector<char> block(size);
    if (size > 0) {
        EXPECT_TRUE(GetFileVersionInfoA(windowsPath.c_str(), handle, size, block.data())) << windowsPath;
    }
    return block;
}

bool IsLoaded(const fs::path& file) {
    // RTLD_NOLOAD yields a handle only for a library already in the process and never loads one. A
    // handle it does yield adds a reference, which dlclose has to give back, or the check itself
    // would keep the module loaded. canonical throws if the file does not exist.
    void* dl = dlopen(fs::canonical(file).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (dl != nullptr) {
        dlclose(dl);
    }
    return dl != nullptr;
}

TEST(VersionInfo, ValuesOfTheBlockOfAModulesTable) {
    // Matching ignores case but needs the leading backslash and the exact language table. A path
    // that stops at a table or at the root names no string and gives "(none)".
    const struct {
        fs::path file;
        const char* subBlock;
        const char* value;
    } cases[] = {
        {kPlugin, "\\StringFileInfo\\041104b0\\ProductName", "Ks7 Ferro Cortex-A9 Cyclone V CPU plug-in"},
        {kPlugin, "\\StringFileInfo\\041104b0\\FileVersion", KS7_PROJECT_VERSION},
        {kPlugin, "\\stringfileinfo\\041104B0\\productname", "Ks7 Ferro Cortex-A9 Cyclone V CPU plug-in"},
        {kPlugin, "\\StringFileInfo\\041104b0\\CompanyName", "(none)"},
        {kPlugin, "\\StringFileInfo\\040904b0\\ProductName", "(none)"},
        {kPlugin, "\\StringFileInfo\\041104b0", "(none)"},
        {kPlugin, "StringFileInfo\\041104b0\\ProductName", "(none)"},
        {kPlugin, "\\", "(none)"},
        // The language library's block is in its own language only.
        {kEnglish, "\\StringFileInfo\\040904b0\\FileVersion", "1.0"},
        {kEnglish, "\\StringFileInfo\\041104b0\\ProductName", "(none)"},
    };
    for (const auto& c : cases) {
        std::vector<char> block = BlockOf(platform::ToWindowsPath(c.file.string()));
        ASSERT_FALSE(block.empty()) << c.file;
        EXPECT_EQ(Query(block, c.subBlock), c.value) << c.file << " " << c.subBlock;
    }
}

TEST(VersionInfo, AFileWithoutABlockHasSizeZero) {
    testsupport::TempFolder folder;
    fs::create_directory(folder.path / "folder.so");
    // dladdr finds the library that contains the version function itself, which gives a real,
    // loadable library as one of the cases.
    Dl_info self{};
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&GetFileVersionInfoSizeA), &self), 0);
    const std::string files[] = {
        folder.Write("text.so", "no library"),
        folder.WindowsPath("missing.so"),
        folder.WindowsPath("folder.so"),
        platform::ToWindowsPath(self.dli_fname), // the platform library has no resource table
        "",
    };
    for (const std::string& file : files) {
        EXPECT_EQ(GetFileVersionInfoSizeA(file.c_str(), nullptr), 0u) << file;
        // The read has to fail on its own as well, even for a caller that skips the size query and
        // offers a buffer.
        char block[64];
        EXPECT_FALSE(GetFileVersionInfoA(file.c_str(), 0, sizeof block, block)) << file;
    }
}

// A module that is loaded already is read where it is; one that is not is loaded for the reading only.
TEST(VersionInfo, ReadingLeavesTheModuleLoadedOrNotAsItWas) {
    testsupport::TempFolder folder;
    // The test works on a private copy, because the plug-in itself might already be loaded and
    // would hide a change of state.
    fs::copy_file(kPlugin, folder.path / "copy.so");
    const std::string copy = folder.WindowsPath("copy.so");
    ASSERT_FALSE(IsLoaded(folder.path / "copy.so"));
    EXPECT_GT(GetFileVersionInfoSizeA(copy.c_str(), nullptr), 0u);
    EXPECT_FALSE(IsLoaded(folder.path / "copy.so"));

    HMODULE module = LoadLibraryA(copy.c_str());
    ASSERT_NE(module, nullptr) << platform::LastLoadError();
    // Reading while the module is loaded must not drop the reference held by LoadLibraryA: the
    // resources are still found afterwards, and the single FreeLibrary unloads it.
    std::vector<char> block = BlockOf(copy);
    EXPECT_EQ(Query(block, "\\StringFileInfo\\041104b0\\ProductName"),
              "Ks7 Ferro Cortex-A9 Cyclone V CPU plug-in");
    EXPECT_NE(platform::FindModuleResources(module), nullptr);
    FreeLibrary(module);
    EXPECT_FALSE(IsLoaded(folder.path / "copy.so"));
}

TEST(VersionInfo, BufferSmallerThanTheBlockIsRefused) {
    const std::string plugin = platform::ToWindowsPath(kPlugin.string());
    DWORD size = GetFileVersionInfoSizeA(plugin.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    // The fill of 'x' shows that a refused read writes nothing, not even the part that would have
    // fitted.
    std::vector<char> block(size, 'x');
    EXPECT_FALSE(GetFileVersionInfoA(plugin.c_str(), 0, size - 1, block.data()));
    EXPECT_EQ(block, std::vector<char>(size, 'x'));
    EXPECT_FALSE(GetFileVersionInfoA(plugin.c_str(), 0, size, nullptr));

    // A zero-filled buffer holds no version block, so the query must report failure rather than
    // search it.
    std::vector<char> notABlock(64, '\0');
    LPVOID value = nullptr;
    UINT length = 0;
    EXPECT_FALSE(
        VerQueryValueA(notABlock.data(), "\\StringFileInfo\\041104b0\\ProductName", &value, &length));
}

} // namespace
