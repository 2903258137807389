#include "framework/gui/GuiTestResources.h"

#include "framework/gui/EnableChildControls.h"
#include "framework/gui/ZELKpFormManager.h"
#include "framework/gui/ZELKpFormView.h"
#include "framework/gui/ZELKpPropertyPage.h"
#include "framework/gui/ZELKpPropertySheet.h"
#include "host/HostFrame.h"
#include "platform/mfc/Controls.h"
#include "platform/win32/Focus.h"
#include "testkit/Dump.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page that logs its protocol; its UpdateEnableState disables one button, as a page's own rules do.
class LoggingPage : public GUI::CZELKpPropertyPage {
public:
    LoggingPage(std::string name, UINT templateId, int ruledButton, std::vector<std::string>& log)
        : CZELKpPropertyPage(templateId), m_name(std::move(name)), m_ruledButton(ruledButton), m_log(log) {}

    void SaveData() override { m_log.push_back("save " + m_name); }
    void LoadData() override { m_log.push_back("load " + m_name); }
    void UpdateEnableState() override {
        ++updates;
        if (m_hWnd != nullptr) {
            ::EnableWindow(::GetDlgItem(m_hWnd, m_ruledButton), FALSE);
        }
    }
    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }

    int updates = 0;
    CEdit nested; // a control inside a control of the page

protected:
    BOOL OnInitDialog() override {
        BOOL result = CZELKpPropertyPage::OnInitDialog();
        if (CWnd* container = GetDlgItem(1204)) {
            nested.Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, RECT{2, 2, 60, 16}, container, 1205);
        }
        return result;
    }

private:
    std::string m_name;
    int m_ruledButton;
    std::vector<std::string>& m_log;
};

// A page of the host frame that holds a property sheet with two pages, laid over its placeholder.
class SheetView : public GUI::CZELKpFormView {
    DECLARE_DYNCREATE(SheetView)

public:
    SheetView() : CZELKpFormView(testsupport::kViewTemplate) {}
    ~SheetView() override {
        delete two;
        delete one;
    }

    void OnInitialUpdate() override {
        CZELKpFormView::OnInitialUpdate();
        if (one != nullptr) {
            return;
        }
        one = new LoggingPage("one", testsupport::kPageOne, 1203, log);
        two = new LoggingPage("two", testsupport::kPageTwo, 1302, log);
        CPropertySheet& sheet = Sheet();
        sheet.AddPage(one);
        sheet.AddPage(two);
        sheet.Create(this, WS_CHILD | WS_VISIBLE, 0);
        RECT place{};
        GetDlgItem(1103)->GetWindowRect(&place);
        ScreenToClient(&place);
        sheet.SetWindowPos(nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
    }
    virtual CPropertySheet& Sheet() { return sheet; }
    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }

    std::vector<std::string> log;
    GUI::CZELKpPropertySheet sheet;
    LoggingPage* one = nullptr;
    LoggingPage* two = nullptr;
};
IMPLEMENT_DYNCREATE(SheetView, GUI::CZELKpFormView)

// The same with MFC's sheet as it comes.
class PlainSheetView : public SheetView {
    DECLARE_DYNCREATE(PlainSheetView)

public:
    CPropertySheet& Sheet() override { return plainSheet; }
    CMFCPropertySheet plainSheet;
};
IMPLEMENT_DYNCREATE(PlainSheetView, SheetView)

class PropertyPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(frame.Create());
        manager.SetFrame(&frame);
    }
    void TearDown() override { manager.DestroyAllViews(); }

    // The view, shown in the frame.
    SheetView* Show(CRuntimeClass* viewClass = RUNTIME_CLASS(SheetView)) {
        ZELKP_VIEW_CONTEXT context{nullptr, 0};
        auto* view = dynamic_cast<SheetView*>(manager.AddView(&context, viewClass, "cpu", 0, 0));
        manager.SelectView(static_cast<unsigned>(manager.GetCount() - 1));
        return view;
    }

    static std::vector<bool> Enabled(const std::vector<HWND>& windows) {
        std::vector<bool> enabled;
        for (HWND window : windows) {
            enabled.push_back(IsWindowEnabled(window) != FALSE);
        }
        return enabled;
    }

    testsupport::Resources resources;
    host::HostFrame frame;
    GUI::CZELKpFormManager manager;
};

TEST_F(PropertyPageTest, SetEditableSwitchesExactlyTheDirectChildrenAndRulesOnlyAnEditablePage) {
    SheetView* view = Show();
    ASSERT_NE(view, nullptr);
    LoggingPage& page = *view->one;
    // The first page was made and activated with the sheet; pages start editable.
    EXPECT_EQ(page.m_initialized, 1);
    EXPECT_EQ(view->two->m_initialized, 0);
    EXPECT_EQ(page.updates, 1);
    std::vector<HWND> controls{page.Item(1201), page.Item(1202), page.Item(1203), page.Item(1204),
                               page.nested.m_hWnd};
    EXPECT_EQ(Enabled(controls), (std::vector<bool>{true, true, false, true, true}))
        << testkit::Dump(page.m_hWnd);

    page.SetEditable(FALSE);
    EXPECT_EQ(Enabled(controls), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(page.updates, 1);
    EXPECT_THROW(testkit::TypeText(page.Item(1201), "x"), testkit::Refused);

    page.SetEditable(TRUE);
    EXPECT_EQ(Enabled(controls), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(page.updates, 2);
    testkit::TypeText(page.Item(1201), "x");

    // A page without a window keeps the flag only; a window that does not exist is left alone.
    view->two->SetEditable(FALSE);
    EXPECT_FALSE(view->two->m_editable);
    EXPECT_EQ(view->two->updates, 0);
    CWnd windowless;
    GUI::EnableChildControls(&windowless, FALSE);
    GUI::EnableChildControls(nullptr, FALSE);
}

TEST_F(PropertyPageTest, ActivatingAPageAppliesItsEditableFlagAgain) {
    SheetView* view = Show();
    LoggingPage& two = *view->two;
    two.SetEditable(FALSE);
    HWND tabs = view->sheet.GetTabControl()->m_hWnd;

    testkit::SelectTab(tabs, 1);
    ASSERT_NE(two.m_hWnd, nullptr);
    EXPECT_EQ(two.m_initialized, 1);
    std::vector<HWND> controls{two.Item(1301), two.Item(1302)};
    EXPECT_EQ(Enabled(controls), (std::vector<bool>{false, false}));
    EXPECT_EQ(two.updates, 0);

    // Enabled by code in between, disabled again when the page is entered.
    ::EnableWindow(two.Item(1301), TRUE);
    testkit::SelectTab(tabs, 0);
    testkit::SelectTab(tabs, 1);
    EXPECT_EQ(Enabled(controls), (std::vector<bool>{false, false}));
    EXPECT_EQ(two.updates, 0);

    // The owner makes every page editable; entering one then runs its rules each time.
    int oneUpdates = view->one->updates;
    view->sheet.EnableAllPages();
    EXPECT_TRUE(two.m_editable);
    EXPECT_EQ(Enabled(controls), (std::vector<bool>{true, false}));
    EXPECT_EQ(two.updates, 1);
    EXPECT_EQ(view->one->updates, oneUpdates + 1);
    testkit::SelectTab(tabs, 0);
    EXPECT_EQ(view->one->updates, oneUpdates + 2);
    testkit::SelectTab(tabs, 1);
    EXPECT_EQ(two.updates, 2);
}

TEST_F(PropertyPageTest, TheSheetSavesAndLoadsEveryPageInPageOrder) {
    SheetView* view = Show();
    view->log.clear();
    view->sheet.SaveAllPages();
    view->sheet.LoadAllPages();
    // The second page has no window yet; the pages themselves decide what that means.
    EXPECT_EQ(view->log, (std::vector<std::string>{"save one", "save two", "load one", "load two"}));
}

// The sheet makes itself a control parent with a tab stop, so that the form's Tab enters it; MFC's sheet
// as it comes keeps its keys to itself.
TEST_F(PropertyPageTest, TabFromTheFormsControlsEntersTheSheetAndItsPage) {
    const struct {
        CRuntimeClass* viewClass;
        bool entersSheet;
    } cases[] = {
        {RUNTIME_CLASS(SheetView), true},
        {RUNTIME_CLASS(PlainSheetView), false},
    };
    for (const auto& c : cases) {
        SheetView* view = Show(c.viewClass);
        CPropertySheet& sheet = view->Sheet();
        EXPECT_EQ((sheet.GetExStyle() & WS_EX_CONTROLPARENT) != 0, c.entersSheet);
        EXPECT_EQ((sheet.GetStyle() & WS_TABSTOP) != 0, c.entersSheet);
        testkit::Click(view->Item(1101));
        testkit::Tab();
        EXPECT_EQ(GetFocus(), view->Item(1102));
        testkit::Tab();
        if (c.entersSheet) {
            EXPECT_EQ(GetFocus(), sheet.GetTabControl()->m_hWnd) << testkit::Dump(view->m_hWnd);
            testkit::Tab();
            EXPECT_EQ(GetFocus(), view->one->Item(1201));
        } else {
            EXPECT_EQ(GetFocus(), view->Item(1101)) << testkit::Dump(view->m_hWnd);
        }
        view->DestroyWindow();
    }
}

} // namespace
