#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "framework/gui/ZELKpFormView.h"
#include "framework/host/PluginModuleFixture.h"
#include "framework/host/ZELKpStaticModuleResource.h"
#include "host/HostFrame.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Module.h"

#include "support/OneEditPage.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

using testsupport::kOneEditPage;
using testsupport::kOneEditResources;
using testsupport::OneEditPageModule;

std::vector<std::string> g_captionsWhileGoing;

// A page that reads one of the plug-in's strings while its window goes, as pages may.
class CaptionPage : public GUI::CZELKpFormView {
    DECLARE_DYNCREATE(CaptionPage)

public:
    CaptionPage() : CZELKpFormView(kOneEditPage) {}

protected:
    afx_msg void OnDestroy() {
        CZELKpStaticModuleResource resources;
        CString caption;
        caption.LoadString(IDS_INTC);
        g_captionsWhileGoing.push_back(caption.str());
        CZELKpFormView::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CaptionPage, GUI::CZELKpFormView)

BEGIN_MESSAGE_MAP(CaptionPage, GUI::CZELKpFormView)
ON_WM_DESTROY()
END_MESSAGE_MAP()

class PluginViewsTest : public testsupport::PluginModuleTest {
protected:
    void SetUp() override {
        PluginModuleTest::SetUp();
        ASSERT_TRUE(frame.Create());
        platform::RegisterModuleResources(OneEditPageModule(), &kOneEditResources);
        savedResource = AfxGetResourceHandle();
        g_captionsWhileGoing.clear();
    }
    void TearDown() override {
        ZELKpFinishPlugin();
        AfxSetResourceHandle(savedResource);
        platform::UnregisterModuleResources(OneEditPageModule());
        PluginModuleTest::TearDown();
    }

    CKs7FerCpuBase* Start(LANGID language) {
        startInfo.language = language;
        EXPECT_EQ(ZELKpStartPlugin(&startInfo, &chipId, ""), 0);
        return dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
    }

    // Pages as the plug-in adds them, from templates of the current resource module.
    static void AddPages(CKs7FerCpuBase& plugin, int count) {
        AfxSetResourceHandle(OneEditPageModule());
        for (int i = 0; i < count; ++i) {
            ZELKP_VIEW_CONTEXT context{plugin.m_document, i};
            ASSERT_NE(plugin.m_formManager.AddView(&context, RUNTIME_CLASS(CaptionPage), "page", 0, 0),
                      nullptr);
        }
        AfxSetResourceHandle(nullptr);
    }

    host::HostFrame frame;
    ZELKP_START_INFO startInfo{&frame, ZELKP_LANG_BUILTIN, "Z:\\ks7", "Z:\\ks7\\cfg"};
    ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", "-"};
    HINSTANCE savedResource = nullptr;
};

TEST_F(PluginViewsTest, CreateViewsPutsTheFormManagerOnTheHostFrameAndFinishDestroysThePages) {
    CKs7FerCpuBase* plugin = Start(ZELKP_LANG_BUILTIN);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->m_formManager.GetFrame(), nullptr);
    EXPECT_EQ(plugin->m_formManager.GetCount(), 0u);
    EXPECT_TRUE(plugin->CreateViews());
    EXPECT_EQ(plugin->m_formManager.GetFrame(), &frame);

    AddPages(*plugin, 2);
    plugin->m_formManager.SelectView(1);
    EXPECT_NE(frame.GetWindow(GW_CHILD), nullptr);
    ZELKpFinishPlugin();
    EXPECT_EQ(GetPluginObject(), nullptr);
    EXPECT_EQ(frame.GetWindow(GW_CHILD), nullptr);
    EXPECT_EQ(frame.GetActiveView(), nullptr);
    EXPECT_EQ(g_captionsWhileGoing.size(), 2u);
}

TEST_F(PluginViewsTest, PagesGoWhileTheLanguageLibraryStillServesThem) {
    CKs7FerCpuBase* plugin = Start(1033);
    ASSERT_NE(plugin, nullptr);
    ASSERT_NE(plugin->m_languageLibrary, nullptr) << platform::LastLoadError();
    plugin->CreateViews();
    AddPages(*plugin, 1);
    ZELKpFinishPlugin();
    EXPECT_EQ(g_captionsWhileGoing, (std::vector<std::string>{"Interrupt Controller"}));
}

} // namespace
