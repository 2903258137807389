/*
 * Checks the exchange between a tab control and its parent. On a click the parent hears
 * TCN_SELCHANGING while the old tab is still selected and may refuse by answering TRUE;
 * TCN_SELCHANGE follows when it agrees. A selection by TCM_SETCURSEL sends neither.
 */
#include "support/WindowSupport.h"

#include "platform/win32/Controls.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CodesFrom;
using testsupport::Notes;

void AddTab(HWND tabs, const char* text) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(text);
    // Index 99 lies past the end, so tabs are appended in the order of the calls.
    SendMessageA(tabs, TCM_INSERTITEMA, 99, reinterpret_cast<LPARAM>(&item));
}

TEST(TabControl, AClickAsksTheParentBeforeTheTabChanges) {
    // -2 is neither a tab's index nor the -1 for no selection, so it would show that the handler
    // never ran.
    int selectionWhenAsked = -2;
    bool refuse = false;
    HWND tabs = nullptr;
    testsupport::Parent parent([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGING) {
            selectionWhenAsked = static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
            return refuse ? TRUE : FALSE;
        }
        return std::nullopt;
    });
    tabs = parent.Add(WC_TABCONTROLA, 20, WS_TABSTOP, "", 300, 200);
    AddTab(tabs, "CPU例外ハンドラ");
    AddTab(tabs, "低消費電力モード");
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0); // the first tab is selected when added

    testkit::SelectTab(tabs, 1);
    EXPECT_EQ(selectionWhenAsked, 0);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(CodesFrom(20, WM_NOTIFY), (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));

    Notes().clear();
    refuse = true;
    testkit::SelectTab(tabs, 0);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(CodesFrom(20, WM_NOTIFY), (std::vector<UINT>{TCN_SELCHANGING}));

    // The program selects without asking anyone.
    Notes().clear();
    // The answer is the tab selected before, or -1 when the index names no tab.
    EXPECT_EQ(SendMessageA(tabs, TCM_SETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessageA(tabs, TCM_SETCURSEL, 5, 0), -1);
    EXPECT_TRUE(Notes().empty());
}

} // namespace
