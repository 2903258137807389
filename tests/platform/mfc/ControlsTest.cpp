/*
 * Drives the MFC-style wrappers for list, edit, spin, combo box and tooltip against live windows
 * and reads the results back. The fixture creates a visible host window, which the controls need
 * as their parent. The tests concentrate on results that depend on packed arguments, index shifts,
 * return values and replaced objects.
 */
#include "support/WindowSupport.h"

#include "platform/mfc/ListCtrl.h"
#include "platform/mfc/ToolTip.h"
#include "platform/win32/ToolTip.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

namespace {

class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed fatal assertion in SetUp keeps the test body from running without a host.
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, "host", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr));
    }
    CWnd host;
};

// The exception list's set-up: delete what columns the header reports, then add three.
TEST_F(Controls, AListsColumnsAreCountedByItsHeader) {
    CMFCListCtrl list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_SORTASCENDING, RECT{0, 0, 400, 200}, &host, 1002));
    EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CListCtrl)));
    list.InsertColumn(0, "old");
    list.InsertColumn(1, "older");
    // Deleting column 0 moves the others down, so index 0 is right in each round: with two columns
    // the count goes 2, 1, 0. Counting an index upwards would skip columns.
    for (int count = list.GetHeaderCtrl()->GetItemCount(); count > 0; --count) {
        list.DeleteColumn(0);
    }
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 0);
    list.ModifyStyle(0, LVS_SINGLESEL | LVS_SHOWSELALWAYS);
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    EXPECT_EQ(list.InsertColumn(0, "ハンドラ番号", LVCFMT_LEFT, 100), 0);
    EXPECT_EQ(list.InsertColumn(1, "例外タイプ", LVCFMT_LEFT, 200), 1);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);
    EXPECT_EQ(list.GetColumnWidth(1), 200);

    EXPECT_EQ(list.InsertItem(0, "2"), 0);
    // Also inserted at 0, which pushes "2" down to row 1, the row used below.
    EXPECT_EQ(list.InsertItem(0, "1"), 0);
    std::string longName(300, 'h');
    list.SetItemText(1, 1, longName.c_str());
    EXPECT_EQ(list.GetItemText(1, 1), longName.c_str()); // longer than a first guess of buffer

    EXPECT_EQ(list.GetFirstSelectedItemPosition(), nullptr);
    testkit::SelectListRow(list.m_hWnd, 1);
    POSITION position = list.GetFirstSelectedItemPosition();
    ASSERT_NE(position, nullptr);
    // The call returns the selected row and moves the position on; with one row selected the
    // position becomes null, which ends such a loop.
    EXPECT_EQ(list.GetNextSelectedItem(position), 1);
    EXPECT_EQ(position, nullptr);
}

TEST_F(Controls, WrappersPackTheirArgumentsAsTheControlsExpect) {
    CEdit edit;
    CSpinButtonCtrl spin;
    CComboBox combo;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | ES_NUMBER, RECT{0, 0, 80, 20}, &host, 1));
    // UDS_SETBUDDYINT makes the spin write its position into the edit, and UDS_NOTHOUSANDS keeps
    // separators out, hence "99999" below.
    ASSERT_TRUE(spin.Create(WS_VISIBLE | UDS_SETBUDDYINT | UDS_NOTHOUSANDS, RECT{80, 0, 90, 20}, &host, 2));
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, RECT{0, 30, 80, 130}, &host, 3));

    EXPECT_EQ(spin.SetBuddy(&edit), nullptr);
    // This message packs both limits into 16-bit halves, so -5 comes back right only if its half
    // is sign-extended. The limits of 100000 further down do not fit 16 bits and need the 32-bit
    // call.
    spin.SetRange(-5, 300);
    int lower = 0;
    int upper = 0;
    spin.GetRange(lower, upper);
    EXPECT_EQ(lower, -5);
    EXPECT_EQ(upper, 300);
    spin.SetRange32(-100000, 100000);
    spin.GetRange32(lower, upper);
    EXPECT_EQ(lower, -100000);
    // Returns the previous position, not the new one.
    EXPECT_EQ(spin.SetPos32(99999), 0);
    EXPECT_EQ(spin.GetPos32(), 99999);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "99999");

    edit.SetSel(1, 3);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    // 0 to -1 selects the whole text. The high word of the packed result is the end of the
    // selection, 5 for "99999".
    edit.SetSel(0, -1);
    EXPECT_EQ(HIWORD(edit.GetSel()), 5);

    EXPECT_EQ(combo.AddString("first"), 0);
    EXPECT_EQ(combo.AddString("second"), 1);
    combo.SetItemData(1, 0xFFFFFFFFu);
    EXPECT_EQ(combo.GetItemData(1), 0xFFFFFFFFu);
    combo.GetLBText(1, text);
    EXPECT_EQ(text, "second");
    // There is no item 7, so the text is emptied and does not keep "second" from the call before.
    combo.GetLBText(7, text);
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(Controls, TheTooltipManagerMakesAndDeletesTooltips) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, RECT{0, 0, 80, 20}, &host, 1));
    CToolTipCtrl* tip = nullptr;
    ASSERT_TRUE(CTooltipManager::CreateToolTip(tip, &edit, AFX_TOOLTIP_TYPE_EDIT));
    ASSERT_NE(tip, nullptr);
    HWND first = tip->m_hWnd;
    // The owner is the top-level window above the edit, not the edit itself.
    EXPECT_EQ(GetWindow(first, GW_OWNER), host.m_hWnd);
    EXPECT_TRUE(tip->AddTool(&edit, "識別子"));
    tip->UpdateTipText("identifier", &edit);
    CString text;
    tip->GetText(text, &edit);
    EXPECT_EQ(text, "identifier");
    tip->Activate(FALSE);
    EXPECT_FALSE(platform::ToolTipActive(first));
    MSG move{edit.m_hWnd, WM_MOUSEMOVE, 0, 0, 0, {}};
    tip->RelayEvent(&move);
    EXPECT_EQ(platform::RelayedToolTipMessages(first), (std::vector<UINT>{WM_MOUSEMOVE}));

    // Making one again replaces the old tooltip, window and object.
    ASSERT_TRUE(CTooltipManager::CreateToolTip(tip, &edit, AFX_TOOLTIP_TYPE_EDIT));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(tip->GetToolCount(), 0);
    CTooltipManager::DeleteToolTip(tip);
    EXPECT_EQ(tip, nullptr);
    // The pointer is null by now; deleting again has to do nothing.
    CTooltipManager::DeleteToolTip(tip);

    // Registering the same string again returns the same number, so the two can be compared.
    EXPECT_EQ(AFX_WM_UPDATETOOLTIPS, RegisterWindowMessageA("AFX_WM_UPDATETOOLTIPS"));
}

} // namespace
