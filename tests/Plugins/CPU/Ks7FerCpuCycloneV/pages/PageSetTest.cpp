// The pages the plug-in adds after each project entry, in the order of the host's form indices.
#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/A9IntcView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/A9PTimerView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/EtherView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/UartView.h"
#include "framework/host/PluginModule.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Module.h"
#include "support/MessageBoxRecorder.h"
#include "testkit/Person.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/SamplePageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::SamplePageTest;

// The core a core view shows, which the view keeps to itself.
struct CoreIndex : CCortexARView {
    static constexpr int CCortexARView::*member = &CoreIndex::m_coreIndex;
};

// Caption, images and the index the page shows, of every form in order.
std::vector<std::string> Forms(const CKs7FerCpuBase& plugin) {
    std::vector<std::string> forms;
    for (std::size_t i = 0; i < plugin.m_formManager.GetCount(); ++i) {
        const auto* entry = plugin.m_formManager.GetEntry(i);
        int index = -1;
        if (auto* core = dynamic_cast<CCortexARView*>(entry->view)) {
            index = core->*CoreIndex::member;
        } else if (auto* uart = dynamic_cast<CUartView*>(entry->view)) {
            index = uart->m_channel;
        } else if (auto* ether = dynamic_cast<CEtherView*>(entry->view)) {
            index = ether->m_channel;
        } else if (dynamic_cast<CA9IntcView*>(entry->view) != nullptr ||
                   dynamic_cast<CA9PTimerView*>(entry->view) != nullptr) {
            index = 0;
        }
        forms.push_back(platform::Cp932ToUtf8(entry->name.str()) + " " + std::to_string(entry->image) + "/" +
                        std::to_string(entry->selectedImage) + " " + std::to_string(index));
    }
    return forms;
}

const std::vector<std::string> kSampleForms = {
    "Cortex-A9 C0 0/0 0", "Cortex-A9 C1 0/0 1", "割込みコントローラ 0/0 0", "周期タイマ 7/7 0",
    "UART0 2/2 0",        "UART1 2/2 1",        "Ethernet0 5/5 0",
};

class PageSetTest : public SamplePageTest {
protected:
    void SetUp() override {
        SamplePageTest::SetUp();
        EditMarkup("CoreName=\"CPU0\"", "CoreName=\"C0\"");
        EditMarkup("CoreName=\"CPU1\"", "CoreName=\"C1\"");
    }
};

TEST_F(PageSetTest, TwoCoresTwoUartsAndOneEthernetGiveSevenFormsInOrder) {
    Start("5CSEBA5");
    ASSERT_EQ(plugin->OpenProject(ProjectPath("DualCore.7cf").c_str()), 0);
    EXPECT_EQ(Forms(*plugin), kSampleForms);
    EXPECT_EQ(plugin->m_formManager.GetFrame(), &frame);
    // Every form is a hidden child of the frame until the host selects one.
    for (std::size_t i = 0; i < plugin->m_formManager.GetCount(); ++i) {
        CView* view = plugin->m_formManager.GetEntry(i)->view;
        EXPECT_EQ(view->GetParent(), &frame);
        EXPECT_FALSE(IsWindowVisible(view->GetSafeHwnd()));
    }
}

TEST_F(PageSetTest, AChipTheTableDoesNotListGetsOnlyTheInterruptControllerAndTimer) {
    Start("5CSXXX9");
    ASSERT_EQ(plugin->NewProject(0), 0);
    EXPECT_EQ(Forms(*plugin), (std::vector<std::string>{"割込みコントローラ 0/0 0", "周期タイマ 7/7 0"}));
}

TEST_F(PageSetTest, ASecondEntryAddsASecondSetAndNeitherFailsOverShorterLists) {
    Start("5CSEBA5");
    ASSERT_EQ(plugin->OpenProject(ProjectPath("DualCore.7cf").c_str()), 0);
    // The same chip, with one UART and no Ethernet element in the file.
    WriteProject("Short.7cf", "<Ks7Project><CPU fileversion=\"300\"><chip vendor=\"Altera\" name=\"5CSEBA5\" "
                              "target=\"-\"/><MPCore><Core id=\"Core0\"/><Core id=\"Core1\"/></MPCore><UART "
                              "name=\"UART0\" enable=\"true\"><CFG_UARTID>DID_ONLY</CFG_UARTID>"
                              "</UART></CPU></Ks7Project>");
    ASSERT_EQ(plugin->OpenProject(ProjectPath("Short.7cf").c_str()), 0);
    std::vector<std::string> twice = kSampleForms;
    twice.insert(twice.end(), kSampleForms.begin(), kSampleForms.end());
    EXPECT_EQ(Forms(*plugin), twice);
    ASSERT_EQ(Configs()->uarts.size(), 1u);
    ASSERT_EQ(Configs()->ethers.size(), 0u);

    // Each form shown, saved and hidden as the host does it.
    for (std::size_t form = 0; form < twice.size(); ++form) {
        SCOPED_TRACE(twice[form]);
        ASSERT_EQ(plugin->OnHostCommand(ZELKP_CMD_SELECT_FORM, form, 0), 1);
        testkit::Pump();
        CView* view = plugin->m_formManager.GetEntry(form)->view;
        EXPECT_TRUE(IsWindowVisible(view->GetSafeHwnd()));
        plugin->OnHostCommand(ZELKP_CMD_SAVE_FORM, 0, 0);
        EXPECT_EQ(plugin->OnHostCommand(ZELKP_CMD_HIDE_FORM, 0, 0), 1);
    }
    EXPECT_EQ(Configs()->uarts.size(), 1u);
    EXPECT_EQ(Configs()->uarts[0].id, "DID_ONLY");
    EXPECT_EQ(Configs()->ethers.size(), 0u);

    // The pages of the second UART and of the Ethernet controller take no input.
    for (std::size_t form : {5u, 6u, 12u, 13u}) {
        CView* view = plugin->m_formManager.GetEntry(form)->view;
        int use = form % 7 == 5 ? IDC_UART_LEVEL : IDC_ETHER_LEVEL;
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(view->GetSafeHwnd(), use))) << form;
    }
}

// A resource module whose UART template lacks its controls: the page's data exchange raises an MFC
// exception while the plug-in adds it.
const platform::DialogTemplate kBrokenDialogs[] = {
    {IDD_UART_VIEW, DS_SETFONT | WS_CHILD, 0, 0, 0, 100, 100, "MS UI Gothic", 9, nullptr, nullptr, 0},
};
const platform::ModuleResources kBrokenResources{.strings = nullptr,
                                                 .stringCount = 0,
                                                 .dialogs = kBrokenDialogs,
                                                 .dialogCount = std::size(kBrokenDialogs)};

HINSTANCE BrokenModule() {
    static int anchor = 0;
    return reinterpret_cast<HINSTANCE>(&anchor);
}

TEST_F(PageSetTest, AnMfcExceptionIsReportedAndThePagesAddedBeforeItStay) {
    Start("5CSEBA5");
    platform::RegisterModuleResources(BrokenModule(), &kBrokenResources);
    HINSTANCE pluginModule = GetPluginExtensionModule().hModule;
    testsupport::MessageBoxRecorder boxes;
    GetPluginExtensionModule().hModule = BrokenModule();
    EXPECT_EQ(plugin->OpenProject(ProjectPath("DualCore.7cf").c_str()), 0);
    GetPluginExtensionModule().hModule = pluginModule;
    platform::UnregisterModuleResources(BrokenModule());

    EXPECT_EQ(boxes.boxes.size(), 1u);
    const std::vector<std::string> before(kSampleForms.begin(), kSampleForms.begin() + 4);
    EXPECT_EQ(Forms(*plugin), before);
    // The page that failed left no window in the frame.
    int children = 0;
    for (HWND child = GetWindow(frame.GetSafeHwnd(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        ++children;
    }
    EXPECT_EQ(children, 4);
}

TEST_F(PageSetTest, AnotherLanguageCaptionsThePagesFromItsLibrary) {
    // The language library carries the pages' templates with its strings, as the pages load them there.
    startInfo.language = 1033;
    Start("5CSEBA5");
    ASSERT_NE(plugin->m_languageLibrary, nullptr);
    ASSERT_EQ(plugin->OpenProject(ProjectPath("DualCore.7cf").c_str()), 0);
    EXPECT_EQ(Forms(*plugin), (std::vector<std::string>{"Cortex-A9 C0 0/0 0", "Cortex-A9 C1 0/0 1",
                                                        "Interrupt Controller 0/0 0", "Cyclic Timer 7/7 0",
                                                        "UART0 2/2 0", "UART1 2/2 1", "Ethernet0 5/5 0"}));
}

} // namespace
