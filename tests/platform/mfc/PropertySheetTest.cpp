#include "platform/mfc/PropertySheet.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Module.h"
#include "testkit/Dump.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr UINT kGeneralPage = 11;
constexpr UINT kDetailPage = 12;
constexpr UINT kThirdPage = 13;

// Page templates as resource scripts write them: captioned, disabled children.
constexpr DWORD kPageStyle = WS_CHILD | WS_DISABLED | WS_CAPTION | DS_SETFONT;

// Captions are written in UTF-8, while the windows hold code page 932 text, so the tests convert
// before they compare.
const platform::DialogControl kGeneralControls[] = {
    {"Edit", 2001, nullptr, 7, 7, 80, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"Button", 2002, "使う", 7, 28, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
};
const platform::DialogControl kDetailControls[] = {
    {"Edit", 2101, nullptr, 7, 7, 80, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
};
const platform::DialogControl kThirdControls[] = {
    {"Edit", 2201, nullptr, 7, 7, 80, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
};
// The title of a template becomes the caption of the page's tab. The styles include WS_DISABLED,
// yet a page must come up enabled once the sheet shows it.
const platform::DialogTemplate kDialogs[] = {
    {kGeneralPage, kPageStyle, 0, 0, 0, 200, 120, "MS UI Gothic", 9, "一般", kGeneralControls,
     std::size(kGeneralControls)},
    {kDetailPage, kPageStyle, 0, 0, 0, 240, 100, "MS UI Gothic", 9, "詳細", kDetailControls,
     std::size(kDetailControls)},
    {kThirdPage, kPageStyle, 0, 0, 0, 200, 100, "MS UI Gothic", 9, "Third", kThirdControls,
     std::size(kThirdControls)},
};
const platform::ModuleResources kResources{
    .strings = nullptr, .stringCount = 0, .dialogs = kDialogs, .dialogCount = std::size(kDialogs)};

// The address of a static object serves as a module handle that no other module has. It is the
// same at each call, so registering, looking up and unregistering agree on it.
HINSTANCE SheetModule() {
    static int anchor = 0;
    return reinterpret_cast<HINSTANCE>(&anchor);
}

class Page : public CPropertyPage {
public:
    // The log is held by reference and has to outlive the page.
    Page(std::string name, UINT templateId, std::vector<std::string>& log)
        : CPropertyPage(templateId), m_name(std::move(name)), m_log(log) {}

    bool keep = false; // refuses to be left
    int exchanges = 0;

protected:
    // Counts the transfers between controls and data, which shows whether a page was filled again
    // without being made again.
    void DoDataExchange(CDataExchange*) override { ++exchanges; }
    BOOL OnInitDialog() override {
        m_log.push_back(m_name + " init");
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override {
        m_log.push_back(m_name + " set");
        return CPropertyPage::OnSetActive();
    }
    // Logs before it decides, so a refused switch leaves a kill entry too. FALSE keeps the sheet
    // on this page.
    BOOL OnKillActive() override {
        m_log.push_back(m_name + " kill");
        return keep ? FALSE : CPropertyPage::OnKillActive();
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

class PropertySheetTest : public ::testing::Test {
protected:
    // The templates are registered before the module becomes the current resource source. The
    // pages go in as general, detail, third and so get the indexes 0, 1 and 2.
    void SetUp() override {
        platform::RegisterModuleResources(SheetModule(), &kResources);
        savedResource = AfxGetResourceHandle();
        AfxSetResourceHandle(SheetModule());
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                                    nullptr));
        for (Page* page : {&general, &detail, &third}) {
            sheet.AddPage(page);
        }
    }
    // The parent goes first and takes a child sheet with it while the templates are still
    // registered; the resource handle found at the start is put back afterwards.
    void TearDown() override {
        parent.DestroyWindow();
        AfxSetResourceHandle(savedResource);
        platform::UnregisterModuleResources(SheetModule());
    }

    HWND Tabs() { return sheet.GetTabControl()->m_hWnd; }
    static HWND Item(CWnd& page, int id) { return GetDlgItem(page.m_hWnd, id); }

    // The order of these members matters: the log is constructed before the pages that refer to
    // it, and the sheet, declared after the pages, is destroyed before them.
    std::vector<std::string> log;
    CWnd parent;
    Page general{"general", kGeneralPage, log};
    Page detail{"detail", kDetailPage, log};
    Page third{"third", kThirdPage, log};
    CPropertySheet sheet;
    HINSTANCE savedResource = nullptr;
};

TEST_F(PropertySheetTest, PagesKeepTheirOrderAndAnIndexOutsideThemRaisesInvalidArgument) {
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetPage(1), &detail);
    EXPECT_EQ(sheet.GetPageIndex(&third), 2);
    EXPECT_EQ(sheet.GetPageIndex(nullptr), -1);
    // The two values lie just outside the valid range 0 to 2, one on either side.
    for (int index : {-1, 3}) {
        bool raised = false;
        try {
            sheet.GetPage(index);
        } catch (CException* exception) {
            raised = exception->IsKindOf(RUNTIME_CLASS(CInvalidArgException)) != FALSE;
            // The exception is caught by pointer, so the catcher has to release it, after the last
            // use of its kind.
            exception->Delete();
        }
        EXPECT_TRUE(raised) << index;
    }
}

TEST_F(PropertySheetTest, AChildSheetHasATabPerPageAndMakesAPagesWindowWhenItIsFirstActive) {
    ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(GetParent(sheet.m_hWnd), parent.m_hWnd);
    EXPECT_EQ(sheet.GetExStyle() & WS_EX_CONTROLPARENT, 0u); // exactly the style asked for
    ASSERT_EQ(sheet.GetTabControl()->GetItemCount(), 3);
    const char* captions[] = {"一般", "詳細", "Third"};
    for (int i = 0; i < 3; ++i) {
        char text[32] = {};
        // The structure hands GetItem a buffer and its size; the caption is copied into text.
        TCITEMA item{TCIF_TEXT, 0, 0, text, sizeof text, 0, 0};
        sheet.GetTabControl()->GetItem(i, &item);
        EXPECT_EQ(std::string(text), platform::Utf8ToCp932(captions[i]));
    }
    // Creation activates the first page, and that is the one page with a window so far; the other
    // two handles are still null.
    EXPECT_EQ(log, (std::vector<std::string>{"general init", "general set"}));
    EXPECT_EQ(GetParent(general.m_hWnd), sheet.m_hWnd);
    EXPECT_TRUE(IsWindowVisible(general.m_hWnd)) << testkit::Dump(sheet.m_hWnd);
    EXPECT_TRUE(IsWindowEnabled(general.m_hWnd)); // whatever the template says
    EXPECT_EQ(detail.m_hWnd, nullptr);
    EXPECT_EQ(third.m_hWnd, nullptr);

    testkit::TypeText(Item(general, 2001), "x"); // the shown page is in reach of the person

    log.clear();
    // The old page is asked first, then the new one gets its window, and after that it is set
    // active. Asking first means that a refusal costs no window.
    testkit::SelectTab(Tabs(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"general kill", "detail init", "detail set"}));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.GetActivePage(), &detail);
    EXPECT_TRUE(IsWindowVisible(detail.m_hWnd));
    EXPECT_FALSE(IsWindowVisible(general.m_hWnd));
    // The general page still has its window and its edit, but hidden, so typing is refused.
    EXPECT_THROW(testkit::TypeText(Item(general, 2001), "x"), testkit::Refused);

    // A page that was active before is not made again; its controls are filled again.
    log.clear();
    // Taken before the switch, as the first activation has already counted transfers. The return
    // must add exactly one.
    int exchangesBefore = general.exchanges;
    testkit::SelectTab(Tabs(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"detail kill", "general set"}));
    EXPECT_EQ(general.exchanges, exchangesBefore + 1);
    EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 0);
}

TEST_F(PropertySheetTest, APageThatWillNotBeLeftKeepsTheSheetOnIt) {
    ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE));
    general.keep = true;
    log.clear();
    // The click on tab 2 gets no further than the kill call: the tab control shows 0 again and the
    // third page gets no window.
    testkit::SelectTab(Tabs(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"general kill"}));
    EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 0);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(third.m_hWnd, nullptr);
    // Switching from code asks the page just as a click does. This adds a second kill entry, so
    // the log is cleared before the next part.
    EXPECT_FALSE(sheet.SetActivePage(2));

    general.keep = false;
    log.clear();
    EXPECT_TRUE(sheet.SetActivePage(&third));
    EXPECT_EQ(log, (std::vector<std::string>{"general kill", "third init", "third set"}));
    EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 2);
    // With three pages the index 3 is out of range. It is answered with FALSE where GetPage would
    // throw, and the active page is not asked.
    EXPECT_FALSE(sheet.SetActivePage(3));
    EXPECT_TRUE(sheet.SetActivePage(2)); // the active page: nothing to do
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(PropertySheetTest, ThePageChosenBeforeCreationIsTheFirstActiveAndTheOnlyOneMade) {
    // Without a window the choice is just remembered; no page is called until Create, which then
    // starts with the third page.
    EXPECT_TRUE(sheet.SetActivePage(2));
    EXPECT_FALSE(sheet.SetActivePage(3));
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(log, (std::vector<std::string>{"third init", "third set"}));
    EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 2);
    EXPECT_EQ(general.m_hWnd, nullptr);

    // Pages added to a sheet that exists get their tab at once.
    std::vector<std::string> laterLog;
    // The page and its log are locals, while the sheet belongs to the fixture. The sheet's window
    // is therefore destroyed at the end of the test, when both still exist.
    Page later("later", kDetailPage, laterLog);
    sheet.AddPage(&later);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 4);
    EXPECT_EQ(later.m_hWnd, nullptr);
    sheet.DestroyWindow();
}

// Keys are the sheet's to handle: Tab goes round the tab control and the page's controls, which a page
// handling its own keys would keep to itself.
TEST_F(PropertySheetTest, TabMovesThroughTheTabsAndTheActivePagesControls) {
    ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE));
    // The click puts the focus in the edit, the starting point of the round: edit 2001, check box
    // 2002, tab control.
    testkit::Click(Item(general, 2001));
    testkit::Tab();
    EXPECT_EQ(GetFocus(), Item(general, 2002));
    testkit::Tab();
    EXPECT_EQ(GetFocus(), Tabs());
    // The focus is on the tab control, so the arrow moves the selection from tab 0 to tab 1. The
    // next Tab must then enter the detail page and no longer the hidden general one.
    testkit::PressKey(VK_RIGHT); // the tab control's own keys switch pages
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    testkit::Tab();
    EXPECT_EQ(GetFocus(), Item(detail, 2101)) << testkit::Dump(sheet.m_hWnd);
}

} // namespace
