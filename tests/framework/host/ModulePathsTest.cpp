/*
 * Checks how the plug-in finds its own file and folder, loads and frees the language library
 * beside it, and expands folder macros at the start of a path. The module tests attach a real
 * library file through the shared fixture, and swap it for a copy under another name or in a
 * deeper folder where the path itself matters. The macro tests need no module: they start the
 * plug-in and set the host folders directly in its application object.
 */
#include "framework/host/ModulePaths.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "framework/host/PluginModuleFixture.h"
#include "framework/host/ZELKpApp.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/ResourceLoad.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testsupport::PluginModuleTest;

// Cuts before the last backslash, so the folder carries no trailing one; a path without a
// backslash comes back whole.
std::string FolderOf(const std::string& windowsPath) {
    return windowsPath.substr(0, windowsPath.rfind('\\'));
}

// The number before the extension is the language identifier that LoadLanguageResourceDll is
// given.
const fs::path kBuiltLanguageLibrary = fs::path(KS7_PLUGIN_FILE).parent_path() / "Ks7FerCpuCycloneV.1033.so";

TEST_F(PluginModuleTest, ModuleAndPluginPathsNameTheLibraryFile) {
    const std::string file = WindowsPathOf(KS7_PLUGIN_FILE);
    EXPECT_EQ(GetModuleFilePath(module), file);
    EXPECT_EQ(GetModuleDirectory(module), FolderOf(file));
    EXPECT_EQ(GetPluginFilePath(), file);
    EXPECT_EQ(GetPluginDirectory(), FolderOf(file));

    HMODULE noModule = reinterpret_cast<HMODULE>(0x5000); // an address that starts no module
    EXPECT_EQ(GetModuleFilePath(noModule), "");
    EXPECT_EQ(GetModuleDirectory(noModule), "");
}

// The plug-in's own file is read into MAX_PATH characters, a module's file into 1024: a path that does not
// fit is no path at all rather than a cut one.
TEST_F(PluginModuleTest, APathLongerThanItsBufferReadsAsEmpty) {
    // SetUp has already attached the built library. It must be let go first, because Attach
    // overwrites the handle and the first module could then no longer be detached.
    Detach();
    testsupport::TempFolder temporary;
    // Two folder names of 120 characters, the file name of 20 and three separators make 263
    // characters before the temporary folder's own path is added, which is already above the 260
    // of MAX_PATH. The length is split over two folders because file systems commonly limit a
    // single name to 255 bytes.
    fs::path deep = temporary.path / std::string(120, 'd') / std::string(120, 'e');
    fs::create_directories(deep);
    fs::copy_file(KS7_PLUGIN_FILE, deep / "Ks7FerCpuCycloneV.so");
    const std::string file = WindowsPathOf(deep / "Ks7FerCpuCycloneV.so");
    ASSERT_GT(file.size(), static_cast<std::size_t>(MAX_PATH));
    // A failed assertion inside Attach only leaves Attach; the wrapper is what ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(Attach(file));

    EXPECT_EQ(GetPluginFilePath(), "");
    EXPECT_EQ(GetModuleFilePath(module), file);
    // The folder is still answered in full although the plug-in's file path reads as empty, so the
    // two must not be expected to fail together.
    EXPECT_EQ(GetPluginDirectory(), FolderOf(file));

    // Three more folders add 753 characters. With the two above and the file name that makes 1016
    // before the temporary folder's path, and the assertion below confirms that the sum passes
    // 1024.
    fs::path deeper = deep / std::string(250, 'f') / std::string(250, 'g') / std::string(250, 'h');
    fs::create_directories(deeper);
    fs::copy_file(KS7_PLUGIN_FILE, deeper / "Ks7FerCpuCycloneV.so");
    const std::string deeperFile = WindowsPathOf(deeper / "Ks7FerCpuCycloneV.so");
    ASSERT_GT(deeperFile.size(), 1024u);
    HMODULE deeperModule = LoadLibraryA(deeperFile.c_str());
    ASSERT_NE(deeperModule, nullptr) << platform::LastLoadError();
    EXPECT_EQ(GetModuleFilePath(deeperModule), "");
    EXPECT_EQ(GetModuleDirectory(deeperModule), "");
    FreeLibrary(deeperModule);
    // Detaching here unloads the copy while its temporary folder is still in scope. TearDown then
    // finds a null handle and does nothing.
    Detach();
}

TEST_F(PluginModuleTest, LanguageLibraryBesideThePluginIsLoadedForItsLanguage) {
    HINSTANCE english = LoadLanguageResourceDll(1033);
    ASSERT_NE(english, nullptr) << platform::LastLoadError();
    EXPECT_EQ(GetModuleFilePath(english),
              FolderOf(WindowsPathOf(KS7_PLUGIN_FILE)) + "\\Ks7FerCpuCycloneV.1033.so");
    const std::string* text = platform::FindString(english, IDS_INTC);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "Interrupt Controller");
    EXPECT_TRUE(AfxFreeLibrary(english));

    // Besides two languages without a library, these are both ends of the 16-bit identifier range;
    // each must give null rather than some other language's library.
    for (LANGID missing : {LANGID{1041}, LANGID{1036}, LANGID{0}, LANGID{65535}}) {
        EXPECT_EQ(LoadLanguageResourceDll(missing), nullptr) << missing;
    }
}

// The name comes from the plug-in's own file name without its last extension, and the library is looked
// for in the plug-in's folder only.
TEST_F(PluginModuleTest, LanguageLibraryIsNamedAfterThePluginFile) {
    Detach();
    testsupport::TempFolder temporary;
    fs::copy_file(KS7_PLUGIN_FILE, temporary.path / "Other.plugin.so");
    ASSERT_NO_FATAL_FAILURE(Attach(WindowsPathOf(temporary.path / "Other.plugin.so")));
    // The built language library still lies beside the original plug-in, but neither its folder
    // nor its name fits the copy. Only ".so" is dropped from "Other.plugin.so", so the name looked
    // for is "Other.plugin.1033.so".
    EXPECT_EQ(LoadLanguageResourceDll(1033), nullptr);

    fs::copy_file(kBuiltLanguageLibrary, temporary.path / "Other.plugin.1033.so");
    HINSTANCE english = LoadLanguageResourceDll(1033);
    ASSERT_NE(english, nullptr) << platform::LastLoadError();
    EXPECT_EQ(GetModuleFilePath(english), WindowsPathOf(temporary.path / "Other.plugin.1033.so"));
    AfxFreeLibrary(english);
    Detach();
}

// Freeing the library puts the plug-in's own module back wherever the library was named.
TEST_F(PluginModuleTest, FreeingTheLanguageLibraryRestoresTheOwnModule) {
    HINSTANCE english = LoadLanguageResourceDll(1033);
    ASSERT_NE(english, nullptr);
    AFX_EXTENSION_MODULE& extension = GetPluginExtensionModule();
    extension.hModule = english;
    extension.hResource = english;
    // The entry holds handles of its own, taken from the record when it is built. Putting back the
    // record alone would leave the entry naming an unloaded library, so both are checked after the
    // call.
    CDynLinkLibrary* entry = new CDynLinkLibrary(extension);
    ASSERT_EQ(entry->m_hResource, english);

    FreeLanguageResourceDll(english);
    EXPECT_EQ(extension.hModule, module);
    EXPECT_EQ(extension.hResource, module);
    EXPECT_EQ(entry->m_hModule, module);
    EXPECT_EQ(entry->m_hResource, module);
    EXPECT_EQ(platform::FindModuleResources(english), nullptr); // unloaded
    // A load that finds no library answers null, so null has to be accepted here too.
    FreeLanguageResourceDll(nullptr);
}

class PathMacroTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, ""), 0); }
    void TearDown() override { ZELKpFinishPlugin(); }

    ZELKP_START_INFO startInfo{nullptr, ZELKP_LANG_BUILTIN, "", ""};
    ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", "-"};
};

// Empty components between backslashes are dropped and the first one left is compared with the
// macro names. For "\\$(KS7_ROOT)\\x\" the components are the macro and "x", which gives "C:\R\x".
// A forward slash does not separate, so "$(KS7_ROOT)/x" is one component and no macro.
TEST_F(PathMacroTest, LeadingMacroTakesTheHostFolder) {
    const struct {
        const char* root;
        const char* config;
        const char* path;
        const char* expanded;
    } cases[] = {
        {"C:\\R", "D:\\C", "$(KS7_ROOT)\\bin\\x.dll", "C:\\R\\bin\\x.dll"},
        {"C:\\R", "D:\\C", "$(KS7_CFG)\\a.xml", "D:\\C\\a.xml"},
        {"C:\\R", "D:\\C", "$(KS7_CFG_LUM)\\a.xml", "D:\\C\\Lumo\\a.xml"},
        {"C:\\R", "D:\\C", "$(KS7_CFG_FER)\\a.xml", "D:\\C\\Ferro\\a.xml"},
        {"C:\\R", "D:\\C", "$(KS7_ROOT)", "C:\\R"},
        {"C:\\R", "D:\\C", "\\\\$(KS7_ROOT)\\\\x\\", "C:\\R\\x"},
        // Only a whole first component in exactly this spelling is a macro.
        {"C:\\R", "D:\\C", "C:\\x\\$(KS7_ROOT)\\y", "C:\\x\\$(KS7_ROOT)\\y"},
        {"C:\\R", "D:\\C", "$(ks7_root)\\x", "$(ks7_root)\\x"},
        {"C:\\R", "D:\\C", "$(KS7_ROOT)y\\x", "$(KS7_ROOT)y\\x"},
        {"C:\\R", "D:\\C", "$(KS7_ROOT)/x", "$(KS7_ROOT)/x"},
        {"C:\\R", "D:\\C", "$(KS7_CFG_LUMO)\\x", "$(KS7_CFG_LUMO)\\x"},
        // A macro whose folder is empty stays as written.
        {"", "D:\\C", "$(KS7_ROOT)\\x", "$(KS7_ROOT)\\x"},
        {"C:\\R", "", "$(KS7_CFG)\\x", "$(KS7_CFG)\\x"},
        {"C:\\R", "", "\\$(KS7_CFG_LUM)\\\\a.xml", "$(KS7_CFG_LUM)\\a.xml"},
        {"C:\\R", "", "$(KS7_CFG_FER)\\a.xml", "$(KS7_CFG_FER)\\a.xml"},
        // Without a macro the path is only rebuilt with single backslashes.
        {"C:\\R", "D:\\C", "\\a\\\\b\\", "a\\b"},
        {"C:\\R", "D:\\C", "\\\\a\\b", "a\\b"},
        {"C:\\R", "D:\\C", "a/b\\c", "a/b\\c"},
        {"C:\\R", "D:\\C", "", ""},
        {"C:\\R", "D:\\C", "\\\\\\", ""},
    };
    CZELKpApp* app = GetPluginApp();
    ASSERT_NE(app, nullptr);
    for (const auto& c : cases) {
        // The folders are set in the running application object, so one start of the plug-in
        // serves the whole table.
        app->m_rootFolder = c.root;
        app->m_configFolder = c.config;
        EXPECT_EQ(ExpandPathMacros(c.path), c.expanded)
            << c.path << " with root " << c.root << ", config " << c.config;
    }
}

// Uses no fixture, so no plug-in is started and there are no folders to insert. The doubled
// backslash is still reduced to one.
TEST(PathMacros, StayAsWrittenWithoutAPluginObject) {
    ASSERT_EQ(GetPluginObject(), nullptr);
    EXPECT_EQ(ExpandPathMacros("$(KS7_ROOT)\\\\x"), "$(KS7_ROOT)\\x");
}

} // namespace
