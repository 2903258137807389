// The plug-in started in a host frame over a copy of the sample installation, with a project opened and
// pages added to the form manager as the plug-in adds its own. A test may change the copy's markup before
// it starts the plug-in.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "framework/gui/ZELKpFormView.h"
#include "framework/host/PluginModuleFixture.h"
#include "framework/host/ZELKpDocument.h"
#include "host/HostFrame.h"
#include "platform/win32/Path.h"
#include "support/TempFolder.h"
#include "support/WindowLookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

class SamplePageTest : public testsupport::PluginModuleTest {
protected:
    void SetUp() override {
        PluginModuleTest::SetUp();
        ASSERT_TRUE(frame.Create());
        namespace fs = std::filesystem;
        const fs::path sample = KS7_SAMPLE_TREE;
        fs::create_directories(installation.path / "root" / "plugins");
        fs::copy(sample / "cfg", installation.path / "cfg", fs::copy_options::recursive);
        fs::copy(sample / "projects", installation.path / "projects", fs::copy_options::recursive);
        fs::copy_file(sample / "root" / "plugins" / "Ks7FerCpuCycloneV.xml",
                      installation.path / "root" / "plugins" / "Ks7FerCpuCycloneV.xml");
    }
    void TearDown() override {
        ZELKpFinishPlugin();
        PluginModuleTest::TearDown();
    }

    std::filesystem::path MarkupFile() const {
        return installation.path / "cfg" / "Ferro" / "CycloneV" / "CycloneV.quarn";
    }
    // Replaces a text of the copy's chip markup, which must hold it.
    void EditMarkup(const std::string& from, const std::string& to) {
        std::stringstream read;
        read << std::ifstream(MarkupFile(), std::ios::binary).rdbuf();
        std::string text = read.str();
        std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(MarkupFile(), std::ios::binary | std::ios::trunc) << text;
    }

    void Start(const char* chip = "5CSEBA5") {
        chipName = chip;
        ZELKP_CHIP_ID chipId{"Altera", chipName.c_str(), "-"};
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, "$(KS7_ROOT)\\plugins\\Ks7FerCpuCycloneV.xml"), 0);
        plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
        ASSERT_NE(plugin, nullptr);
    }
    // Starts the plug-in and opens the project of the copy's projects folder.
    void Open(const std::string& project = "DualCore.7cf") {
        Start();
        ASSERT_EQ(plugin->OpenProject(ProjectPath(project).c_str()), 0);
        ASSERT_NE(Configs(), nullptr);
        // The tests add the pages they show themselves, from form 0 on.
        plugin->m_formManager.DestroyAllViews();
    }
    std::string ProjectPath(const std::string& project) const {
        return platform::ToWindowsPath((installation.path / "projects" / project).string());
    }
    void WriteProject(const std::string& name, const std::string& text) const {
        std::ofstream(installation.path / "projects" / name, std::ios::binary | std::ios::trunc) << text;
    }

    CCycloneVConfigs* Configs() const {
        return plugin != nullptr && plugin->m_document != nullptr
                   ? dynamic_cast<CCycloneVConfigs*>(plugin->m_document->GetConfigs())
                   : nullptr;
    }

    // Adds a view of the class for the index and shows it, as the host selects a form.
    template <typename View>
    View* Show(int index = 0) {
        ZELKP_VIEW_CONTEXT context{plugin->m_document, index};
        CView* view = plugin->m_formManager.AddView(&context, RUNTIME_CLASS(View), "page", 0, 0);
        EXPECT_NE(view, nullptr);
        Select(plugin->m_formManager.GetCount() - 1);
        return dynamic_cast<View*>(view);
    }
    void Select(std::size_t form) { plugin->OnHostCommand(ZELKP_CMD_SELECT_FORM, form, 0); }
    int SaveForm() { return plugin->OnHostCommand(ZELKP_CMD_SAVE_FORM, 0, 0); }

    // The first descendant with that control identifier and class, in Z order, depth first.
    static HWND Find(HWND root, int id, const char* className) {
        return testsupport::FindControl(root, id, className);
    }
    static std::string Text(HWND window) {
        char text[256] = {};
        GetWindowTextA(window, text, sizeof text);
        return text;
    }
    static bool Enabled(HWND window) { return IsWindowEnabled(window) != FALSE; }

    testsupport::TempFolder installation;
    host::HostFrame frame;
    const std::string root = platform::ToWindowsPath((installation.path / "root").string());
    const std::string config = platform::ToWindowsPath((installation.path / "cfg").string());
    ZELKP_START_INFO startInfo{&frame, ZELKP_LANG_BUILTIN, root.c_str(), config.c_str()};
    std::string chipName;
    CKs7FerCpuBase* plugin = nullptr;
};

} // namespace testsupport
