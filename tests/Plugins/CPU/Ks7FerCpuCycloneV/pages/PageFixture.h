// The plug-in started over the sample installation in a host frame, on the sample chip with two UARTs and
// one Ethernet controller, and pages shown in the frame as the host shows them. The person of the test
// driver acts on the shown page.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"
#include "framework/gui/ZELKpFormView.h"
#include "framework/host/PluginModuleFixture.h"
#include "framework/host/ZELKpDocument.h"
#include "framework/host/ZELKpStaticModuleResource.h"
#include "host/HostFrame.h"
#include "platform/win32/Path.h"
#include "platform/win32/Window.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

class PageTest : public testsupport::PluginModuleTest {
protected:
    void SetUp() override {
        PluginModuleTest::SetUp();
        ASSERT_TRUE(frame.Create());
        ZELKP_CHIP_ID chipId{"Altera", "5CSEBA5", "CV-SoC-DevKit"};
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, "$(KS7_ROOT)\\plugins\\Ks7FerCpuCycloneV.xml"), 0);
        plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
        ASSERT_NE(plugin, nullptr);
        plugin->m_formManager.SetFrame(&frame);
    }
    void TearDown() override {
        ZELKpFinishPlugin();
        PluginModuleTest::TearDown();
    }

    // The chip's markup with the project file's records; "" for the markup's defaults.
    void Open(const std::string& project = kSampleProject) {
        plugin->m_document->Clear();
        ASSERT_TRUE(plugin->LoadChipMarkup());
        if (!project.empty()) {
            ASSERT_TRUE(plugin->m_document->LoadProject(platform::ToWindowsPath(project).c_str()));
        }
    }

    CCycloneVConfigs& Configs() { return *dynamic_cast<CCycloneVConfigs*>(plugin->m_document->GetConfigs()); }
    CCycloneVSettings& Settings() {
        return *dynamic_cast<CCycloneVSettings*>(plugin->m_document->GetSettings());
    }

    // Adds a page of that class for the index, as the plug-in adds its pages, and shows it.
    template <typename View>
    View* Show(int index) {
        CView* view = nullptr;
        {
            CZELKpStaticModuleResource resources;
            ZELKP_VIEW_CONTEXT context{plugin->m_document, index};
            view = plugin->m_formManager.AddView(&context, RUNTIME_CLASS(View), "page", 0, 0);
        }
        EXPECT_NE(view, nullptr);
        if (view == nullptr) {
            return nullptr;
        }
        plugin->m_formManager.SelectView(static_cast<unsigned>(plugin->m_formManager.GetCount() - 1));
        testkit::Pump();
        return dynamic_cast<View*>(view);
    }

    // Shows the form of that entry again, as the host does when the person selects it in its list.
    void Reselect(std::size_t entry) {
        plugin->m_formManager.SelectView(static_cast<unsigned>(entry));
        testkit::Pump();
    }

    static HWND Control(CWnd* view, int id) { return ::GetDlgItem(view->GetSafeHwnd(), id); }
    static std::string TextOf(CWnd* view, int id) {
        char text[256] = {};
        ::GetWindowTextA(Control(view, id), text, sizeof text);
        return text;
    }
    static bool Enabled(CWnd* view, int id) { return ::IsWindowEnabled(Control(view, id)) != FALSE; }

    // The object messages the host took since the last call, as "verb kind id", with the level of ISRs.
    std::vector<std::string> TakeObjects() {
        std::vector<std::string> seen;
        for (const host::ObjectMessage& object : frame.objects) {
            std::string verb = object.message == ZELKP_MSG_ADD_OBJECT      ? "add"
                               : object.message == ZELKP_MSG_REMOVE_OBJECT ? "remove"
                                                                           : "update";
            std::string line = verb + " " + object.record.type;
            for (const char* field : {"id", "imask"}) {
                if (const std::string* value = object.record.Field(field)) {
                    line += " " + *value;
                }
            }
            seen.push_back(line);
        }
        frame.objects.clear();
        return seen;
    }

    static inline const std::string kSampleProject = KS7_SOURCE_DIR "/samples/projects/DualCore.7cf";

    host::HostFrame frame;
    const std::string root = platform::ToWindowsPath(KS7_SAMPLE_TREE "/root");
    const std::string config = platform::ToWindowsPath(KS7_SAMPLE_TREE "/cfg");
    ZELKP_START_INFO startInfo{&frame, ZELKP_LANG_BUILTIN, root.c_str(), config.c_str()};
    CKs7FerCpuBase* plugin = nullptr;
};

} // namespace testsupport
