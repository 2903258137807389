#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "framework/host/ModulePaths.h"
#include "framework/host/PluginModuleFixture.h"
#include "framework/host/ZELKpStaticModuleResource.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/CodePage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Start and finish of the plug-in object over the built plug-in library, with the English language
// library that the build puts beside it.
class LanguageStartTest : public testsupport::PluginModuleTest {
protected:
    void SetUp() override {
        PluginModuleTest::SetUp();
        savedCurrent = AfxGetResourceHandle();
        AfxSetResourceHandle(nullptr); // the host's own resources: none of the plug-in's strings
    }
    void TearDown() override {
        ZELKpFinishPlugin();
        AfxSetResourceHandle(savedCurrent);
        PluginModuleTest::TearDown();
    }

    HINSTANCE Start(LANGID language) {
        startInfo.language = language;
        EXPECT_EQ(ZELKpStartPlugin(&startInfo, &chipId, ""), 0);
        auto* plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
        return plugin != nullptr ? plugin->m_languageLibrary : nullptr;
    }

    static std::string GuardedString(UINT id) {
        CZELKpStaticModuleResource guard;
        CString text;
        text.LoadString(id);
        return text.str();
    }

    static bool ChainNames(HINSTANCE library) {
        for (CDynLinkLibrary* entry = AfxGetModuleState()->m_libraryList; entry != nullptr;
             entry = entry->m_pNextDLL) {
            if (entry->m_hModule == library || entry->m_hResource == library) {
                return true;
            }
        }
        return false;
    }

    const std::string japaneseIntc = platform::Utf8ToCp932("割込みコントローラ");
    ZELKP_START_INFO startInfo{nullptr, ZELKP_LANG_BUILTIN, "Z:\\ks7", "Z:\\ks7\\cfg"};
    ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", "-"};
    HINSTANCE savedCurrent = nullptr;
};

TEST_F(LanguageStartTest, EnglishStartServesTheLanguageLibraryAndFinishGoesBackToTheOwnModule) {
    HINSTANCE english = Start(1033);
    ASSERT_NE(english, nullptr) << platform::LastLoadError();
    EXPECT_EQ(GetModuleFilePath(english), GetPluginDirectory() + "\\Ks7FerCpuCycloneV.1033.so");
    EXPECT_EQ(GetPluginExtensionModule().hModule, english);
    EXPECT_EQ(GetPluginExtensionModule().hResource, english);

    EXPECT_EQ(GuardedString(IDS_INTC), "Interrupt Controller");
    EXPECT_EQ(GuardedString(IDS_SUCCEEDED), "Succeeded");
    // Start-up had no description file to read: its error box was loaded under a guard begun while no handle
    // was current, and such a guard leaves the plug-in's resource module current.
    EXPECT_EQ(AfxGetResourceHandle(), english);
    AfxSetResourceHandle(nullptr);
    // Outside a guard the library registered at start answers through MFC's chain.
    CString unguarded;
    EXPECT_TRUE(unguarded.LoadString(IDS_PTIMER));
    EXPECT_EQ(unguarded, "Cyclic Timer");
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);

    ZELKpFinishPlugin();
    EXPECT_EQ(GetPluginExtensionModule().hModule, module);
    EXPECT_EQ(GetPluginExtensionModule().hResource, module);
    EXPECT_EQ(platform::FindModuleResources(english), nullptr); // unloaded
    EXPECT_FALSE(ChainNames(english));
    EXPECT_EQ(GuardedString(IDS_INTC), japaneseIntc);
}

TEST_F(LanguageStartTest, BuiltInOrMissingLanguageKeepsTheOwnResources) {
    for (LANGID language : {ZELKP_LANG_BUILTIN, LANGID{1036}}) {
        EXPECT_EQ(Start(language), nullptr) << language;
        EXPECT_EQ(GetPluginExtensionModule().hModule, module);
        EXPECT_EQ(GetPluginExtensionModule().hResource, module);
        EXPECT_EQ(GuardedString(IDS_INTC), japaneseIntc);
        EXPECT_EQ(AfxGetModuleState()->m_libraryList->m_hResource, module); // registered at start
        ZELKpFinishPlugin();
    }
}

// Japanese is the plug-in's own: a library named for 1041 beside the plug-in is never loaded.
TEST_F(LanguageStartTest, BuiltInLanguageNeverAsksForALibrary) {
    namespace fs = std::filesystem;
    Detach();
    testsupport::TempFolder temp;
    const fs::path& folder = temp.path;
    const fs::path english = fs::path(KS7_PLUGIN_FILE).parent_path() / "Ks7FerCpuCycloneV.1033.so";
    fs::copy_file(KS7_PLUGIN_FILE, folder / "Ks7FerCpuCycloneV.so");
    fs::copy_file(english, folder / "Ks7FerCpuCycloneV.1041.so");
    Attach(WindowsPathOf(folder / "Ks7FerCpuCycloneV.so"));

    EXPECT_EQ(Start(ZELKP_LANG_BUILTIN), nullptr);
    EXPECT_EQ(GuardedString(IDS_INTC), japaneseIntc);
    ZELKpFinishPlugin();
    Detach();
}

TEST_F(LanguageStartTest, StartingAgainAfterFinishTakesTheNewLanguage) {
    const struct {
        LANGID language;
        bool english;
    } starts[] = {{1033, true}, {ZELKP_LANG_BUILTIN, false}, {1033, true}, {1036, false}};
    for (const auto& s : starts) {
        Start(s.language);
        EXPECT_EQ(GuardedString(IDS_INTC), s.english ? "Interrupt Controller" : japaneseIntc) << s.language;
        ZELKpFinishPlugin();
    }
}

// Each start holds one load of the language library at most: the one of an earlier start is freed.
TEST_F(LanguageStartTest, SecondStartFreesTheLibraryOfTheFirst) {
    HINSTANCE first = Start(1033);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Start(ZELKP_LANG_BUILTIN), nullptr);
    EXPECT_EQ(platform::FindModuleResources(first), nullptr);
    EXPECT_FALSE(ChainNames(first));
    EXPECT_EQ(GetPluginExtensionModule().hModule, module);
    EXPECT_EQ(GuardedString(IDS_INTC), japaneseIntc);

    HINSTANCE again = Start(1033);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Start(1033), again); // the same library stays loaded
    EXPECT_EQ(GetPluginExtensionModule().hModule, again);
    EXPECT_EQ(GuardedString(IDS_INTC), "Interrupt Controller");
    ZELKpFinishPlugin();
    EXPECT_EQ(platform::FindModuleResources(again), nullptr);
    EXPECT_EQ(GetPluginExtensionModule().hModule, module);
}

} // namespace
