/*
 * Checks library loading through the Win32 calls, then the chain of extension libraries in the
 * module state. The loading tests use a real plug-in file or the running executable, while the
 * chain test uses made-up handles and loads nothing. Loads are counted, so each successful
 * LoadLibraryA needs its own FreeLibrary. A CDynLinkLibrary enters the chain when constructed, and
 * AfxTermExtensionModule takes it out.
 */
#include "platform/win32/Module.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/Path.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string PluginWindowsPath() {
    return platform::ToWindowsPath(KS7_PLUGIN_FILE);
}

TEST(Modules, MissingLibraryGivesNull) {
    EXPECT_EQ(LoadLibraryA("Z:\\no\\such\\library.so"), nullptr);
    EXPECT_NE(platform::LastLoadError(), "");
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
}

TEST(Modules, LoadedLibraryKnowsItsWindowsFormPathAndExports) {
    HMODULE module = LoadLibraryA(PluginWindowsPath().c_str());
    ASSERT_NE(module, nullptr) << platform::LastLoadError();

    char buffer[1024];
    DWORD length = GetModuleFileNameA(module, buffer, sizeof buffer);
    // Resolved to its canonical form first, so links or dots in the configured path do not matter.
    std::string expected = platform::ToWindowsPath(std::filesystem::canonical(KS7_PLUGIN_FILE).string());
    EXPECT_EQ(std::string(buffer), expected);
    EXPECT_EQ(length, expected.size());

    EXPECT_NE(GetProcAddress(module, "ZELKpStartPlugin"), nullptr);
    EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);

    // A second load gives the same handle; the library stays until the last FreeLibrary.
    EXPECT_EQ(LoadLibraryA(PluginWindowsPath().c_str()), module);
    // Two loads need two releases: after the first the exports are still found, and a third
    // release is refused.
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_NE(GetProcAddress(module, "GetPluginApi"), nullptr);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_FALSE(FreeLibrary(module));
}

TEST(Modules, ShortBufferIsTruncatedAndTerminated) {
    char buffer[5] = {'x', 'x', 'x', 'x', 'x'};
    // A result equal to the buffer size signals truncation. The five bytes hold "Z:\", the first
    // letter of the path and the terminating zero.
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
    // Other libraries may already be in the chain, so the end state is compared with this head,
    // not with null.
    CDynLinkLibrary* before = state->m_libraryList;
    AFX_EXTENSION_MODULE first{};
    AFX_EXTENSION_MODULE second{};
    ASSERT_TRUE(AfxInitExtensionModule(first, reinterpret_cast<HMODULE>(0x1000)));
    ASSERT_TRUE(AfxInitExtensionModule(second, reinterpret_cast<HMODULE>(0x2000)));
    // A null handle is refused and leaves the record as it was.
    EXPECT_FALSE(AfxInitExtensionModule(first, nullptr));
    EXPECT_EQ(first.hResource, reinterpret_cast<HMODULE>(0x1000));

    new CDynLinkLibrary(first);
    new CDynLinkLibrary(second);
    new CDynLinkLibrary(first);
    ASSERT_EQ(state->m_libraryList->m_pOwner, &first);
    ASSERT_EQ(state->m_libraryList->m_pNextDLL->m_pOwner, &second);

    // The chain is first, second, first, before. Both entries of first must go, the one at the
    // head and the one behind second.
    AfxTermExtensionModule(first, FALSE);
    ASSERT_NE(state->m_libraryList, nullptr);
    EXPECT_EQ(state->m_libraryList->m_pOwner, &second);
    EXPECT_EQ(state->m_libraryList->m_pNextDLL, before);
    AfxTermExtensionModule(second, FALSE);
    EXPECT_EQ(state->m_libraryList, before);
}

} // namespace
