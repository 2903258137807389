#include "platform/win32/Module.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/Path.h"

#include <gtest/gtest.h>

#include "support/LibraryFile.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <elf.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <link.h>
#include <sys/stat.h>

namespace {

std::string PluginWindowsPath() {
    return platform::ToWindowsPath(KS7_PLUGIN_FILE);
}

TEST(Modules, MissingLibraryGivesNull) {
    EXPECT_EQ(LoadLibraryA("Z:\\no\\such\\library.so"), nullptr);
    EXPECT_NE(platform::LastLoadError(), "");
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
}

// Files that are no complete shared library of this machine give NULL and an error code, as Windows
// answers them, instead of blocking on a pipe or dying of SIGBUS when the loader touches a page that a
// truncated file lacks.
TEST(Modules, FileThatIsNoCompleteLibraryGivesNullAndAnErrorCode) {
    testsupport::TempFolder folder;
    std::ifstream in(KS7_PLUGIN_FILE, std::ios::binary);
    const std::string library((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(library.size(), sizeof(ElfW(Ehdr)));
    ElfW(Ehdr) header{};
    std::memcpy(&header, library.data(), sizeof header);
    const std::size_t segmentsEnd = testsupport::LoadableSegmentsEnd(library);
    ASSERT_GT(segmentsEnd, 0u);
    auto patched = [&library](std::size_t offset, char byte) {
        std::string copy = library;
        copy[offset] = byte;
        return copy;
    };
    ASSERT_EQ(mkfifo((folder.path / "pipe.so").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.path / "folder.so");
    const struct {
        const char* what;
        std::string path;
        DWORD code;
    } cases[] = {
        {"empty", folder.Write("empty.so", ""), ERROR_BAD_EXE_FORMAT},
        {"text", folder.Write("text.so", "not a library\n"), ERROR_BAD_EXE_FORMAT},
        {"only the ELF header", folder.Write("header.so", library.substr(0, sizeof header)),
         ERROR_BAD_EXE_FORMAT},
        {"cut in the program headers", folder.Write("headers.so", library.substr(0, header.e_phoff + 8)),
         ERROR_BAD_EXE_FORMAT},
        {"cut in the middle of its segments", folder.Write("half.so", library.substr(0, segmentsEnd / 2)),
         ERROR_BAD_EXE_FORMAT},
        {"cut one byte before the segments end", folder.Write("short.so", library.substr(0, segmentsEnd - 1)),
         ERROR_BAD_EXE_FORMAT},
        {"another class", folder.Write("class.so", patched(EI_CLASS, ELFCLASS32)), ERROR_BAD_EXE_FORMAT},
        {"another machine", folder.Write("machine.so", patched(offsetof(ElfW(Ehdr), e_machine), 0x28)),
         ERROR_BAD_EXE_FORMAT},
        {"a named pipe", folder.WindowsPath("pipe.so"), ERROR_ACCESS_DENIED},
        {"a folder", folder.WindowsPath("folder.so"), ERROR_ACCESS_DENIED},
        {"a device", "Z:\\dev\\zero", ERROR_ACCESS_DENIED},
        {"missing", folder.WindowsPath("missing.so"), ERROR_MOD_NOT_FOUND},
    };
    for (const auto& c : cases) {
        SetLastError(0);
        EXPECT_EQ(LoadLibraryA(c.path.c_str()), nullptr) << c.what;
        EXPECT_EQ(GetLastError(), c.code) << c.what;
        EXPECT_NE(platform::LastLoadError(), "") << c.what;
    }
    // The whole file still loads.
    HMODULE whole = LoadLibraryA(folder.Write("whole.so", library).c_str());
    ASSERT_NE(whole, nullptr) << platform::LastLoadError();
    EXPECT_TRUE(FreeLibrary(whole));
}

TEST(Modules, LoadedLibraryKnowsItsWindowsFormPathAndExports) {
    HMODULE module = LoadLibraryA(PluginWindowsPath().c_str());
    ASSERT_NE(module, nullptr) << platform::LastLoadError();

    char buffer[1024];
    DWORD length = GetModuleFileNameA(module, buffer, sizeof buffer);
    std::string expected = platform::ToWindowsPath(std::filesystem::canonical(KS7_PLUGIN_FILE).string());
    EXPECT_EQ(std::string(buffer), expected);
    EXPECT_EQ(length, expected.size());

    EXPECT_NE(GetProcAddress(module, "ZELKpStartPlugin"), nullptr);
    EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);

    // A second load gives the same handle; the library stays until the last FreeLibrary.
    EXPECT_EQ(LoadLibraryA(PluginWindowsPath().c_str()), module);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_NE(GetProcAddress(module, "GetPluginApi"), nullptr);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_FALSE(FreeLibrary(module));
}

TEST(Modules, ShortBufferIsTruncatedAndTerminated) {
    char buffer[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, sizeof buffer), 5u);
    EXPECT_EQ(std::string(buffer),
              std::string("Z:\\") + std::filesystem::canonical("/proc/self/exe").string()[1]);
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, 0), 0u);
}

TEST(Modules, ExecutableHasAHandleAndAPath) {
    HMODULE self = GetModuleHandleA(nullptr);
    EXPECT_NE(self, nullptr);
    char viaHandle[1024];
    char viaNull[1024];
    GetModuleFileNameA(self, viaHandle, sizeof viaHandle);
    GetModuleFileNameA(nullptr, viaNull, sizeof viaNull);
    EXPECT_STREQ(viaHandle, viaNull);
}

TEST(ExtensionModules, LibrariesChainNewestFirstAndTerminationRemovesOnlyTheirOwn) {
    AFX_MODULE_STATE* state = AfxGetModuleState();
    CDynLinkLibrary* before = state->m_libraryList;
    AFX_EXTENSION_MODULE first{};
    AFX_EXTENSION_MODULE second{};
    ASSERT_TRUE(AfxInitExtensionModule(first, reinterpret_cast<HMODULE>(0x1000)));
    ASSERT_TRUE(AfxInitExtensionModule(second, reinterpret_cast<HMODULE>(0x2000)));
    EXPECT_FALSE(AfxInitExtensionModule(first, nullptr));
    EXPECT_EQ(first.hResource, reinterpret_cast<HMODULE>(0x1000));

    new CDynLinkLibrary(first);
    new CDynLinkLibrary(second);
    new CDynLinkLibrary(first);
    ASSERT_EQ(state->m_libraryList->m_pOwner, &first);
    ASSERT_EQ(state->m_libraryList->m_pNextDLL->m_pOwner, &second);

    AfxTermExtensionModule(first, FALSE);
    ASSERT_NE(state->m_libraryList, nullptr);
    EXPECT_EQ(state->m_libraryList->m_pOwner, &second);
    EXPECT_EQ(state->m_libraryList->m_pNextDLL, before);
    AfxTermExtensionModule(second, FALSE);
    EXPECT_EQ(state->m_libraryList, before);
}

} // namespace
