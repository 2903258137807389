/*
 * Drives a list-view control through its window messages and checks row order, item data, columns,
 * extended styles and selection. Small helpers wrap the messages for inserting a row, reading
 * texts back and finding the selected row. A row's index changes as others are inserted or deleted
 * before it, so the tests rely on the index an insert returns, not on the one they asked for. The
 * last test clicks as a person would and logs the notifications that reach the parent.
 */
#include "support/WindowSupport.h"

#include "platform/testkit/Person.h"
#include "platform/win32/Controls.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Note;
using testsupport::Notes;

// Returns the index at which the control really placed the row. The mask names the text alone, so
// such a row is inserted without item data. The cast is needed because the structure also serves
// for reading text and has a non-const pointer; inserting only reads from it.
int Insert(HWND list, int index, const char* text) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<char*>(text);
    return static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

// The row goes in wParam and the column in iSubItem. The buffer starts zeroed, so a request that
// writes nothing, as for a missing row, comes back as an empty string. Texts longer than 63
// characters would be cut.
std::string ItemText(HWND list, int row, int column) {
    char buffer[64] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return buffer;
}

std::vector<std::string> Labels(HWND list) {
    std::vector<std::string> labels;
    auto count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        labels.push_back(ItemText(list, row, 0));
    }
    return labels;
}

// Starting from -1 makes the search include row 0. The result is -1 when no row is selected.
int Selected(HWND list) {
    return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

TEST(ListView, ASortedListInsertsAtTheTextsPlaceWhateverIndexIsAsked) {
    testsupport::Parent parent;
    HWND sorted = parent.Add(WC_LISTVIEWA, 9, LVS_REPORT | LVS_SORTASCENDING, "", 300, 200);
    EXPECT_EQ(Insert(sorted, 0, "3"), 0);
    EXPECT_EQ(Insert(sorted, 0, "1"), 0);
    EXPECT_EQ(Insert(sorted, 0, "10"), 1); // "10" sorts between "1" and "3" as text
    // Index 9 is asked in a list of three rows, and the text still decides: "1", "10", "2", "3".
    EXPECT_EQ(Insert(sorted, 9, "2"), 2);
    EXPECT_EQ(Insert(sorted, 0, "b"), 4);
    // By byte value "B" (0x42) would come before "b" (0x62). Landing behind it shows that the
    // order ignores case.
    EXPECT_EQ(Insert(sorted, 0, "B"), 5); // after the equal text
    EXPECT_EQ(Labels(sorted), (std::vector<std::string>{"1", "10", "2", "3", "b", "B"}));

    // Without the sort style the asked index counts, so "1" inserted at 0 pushes "3" down.
    HWND plain = parent.Add(WC_LISTVIEWA, 10, LVS_REPORT, "", 300, 200);
    EXPECT_EQ(Insert(plain, 0, "3"), 0);
    EXPECT_EQ(Insert(plain, 0, "1"), 0);
    EXPECT_EQ(Insert(plain, 7, "2"), 2); // past the end: appended
    EXPECT_EQ(Labels(plain), (std::vector<std::string>{"1", "3", "2"}));
}

// A row's item data belongs to the row: it moves with the row as the sorted list places others before it.
TEST(ListView, ItemDataStaysWithItsRowInASortedList) {
    testsupport::Parent parent;
    HWND list = parent.Add(WC_LISTVIEWA, 9, LVS_REPORT | LVS_SORTASCENDING, "", 300, 200);
    // Reads the data of whichever row stands at this index now. The structure is zeroed, but the
    // EXPECT keeps a failed read from passing as a row whose data is 0.
    auto data = [&](int row) {
        LVITEMA item{};
        item.mask = LVIF_PARAM;
        item.iItem = row;
        EXPECT_TRUE(SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        return item.lParam;
    };
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.pszText = const_cast<char*>("2");
    item.lParam = 100;
    ASSERT_EQ(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), 0);
    // A row without data given has 0; data set later on a row replaces it.
    int ten = Insert(list, 1, "10");
    // Index 1 was asked, but "10" sorts before "2" as text. It takes row 0 and moves the row with
    // data 100 to row 1.
    ASSERT_EQ(ten, 0);
    EXPECT_EQ(data(0), 0);
    LVITEMA set{};
    // Only the data is named in the mask, so the text must survive; the labels are compared for
    // that reason.
    set.mask = LVIF_PARAM;
    set.iItem = ten;
    set.lParam = 200;
    EXPECT_TRUE(SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set)));
    EXPECT_EQ(Labels(list), (std::vector<std::string>{"10", "2"}));
    EXPECT_EQ(data(0), 200);
    EXPECT_EQ(data(1), 100);

    // With "10" gone, "2" moves back to row 0 and brings its 100 along.
    SendMessageA(list, LVM_DELETEITEM, 0, 0);
    EXPECT_EQ(data(0), 100);
    set.iItem = 5; // no such row
    EXPECT_FALSE(SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&set)));
}

TEST(ListView, ColumnsSubItemsAndTheHeader) {
    testsupport::Parent parent;
    HWND list = parent.Add(WC_LISTVIEWA, 9, LVS_REPORT, "", 300, 200);
    // The header is a window of its own, and its item count is used below to count the list's
    // columns.
    auto header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    ASSERT_NE(header, nullptr);
    for (int column = 0; column < 3; ++column) {
        LVCOLUMNA info{};
        info.mask = LVCF_TEXT | LVCF_WIDTH;
        // A named string, because pszText wants a writable pointer that stays valid until the
        // message returns.
        std::string heading = "column " + std::to_string(column);
        info.pszText = heading.data();
        info.cx = 100;
        EXPECT_EQ(SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column),
                               reinterpret_cast<LPARAM>(&info)),
                  column);
    }
    EXPECT_EQ(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_TRUE(SendMessageA(list, LVM_DELETECOLUMN, 2, 0));
    EXPECT_EQ(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 2);

    Insert(list, 0, "1");
    LVITEMA item{};
    item.iSubItem = 1;
    item.pszText = const_cast<char*>("SVC");
    EXPECT_TRUE(SendMessageA(list, LVM_SETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_FALSE(SendMessageA(list, LVM_SETITEMTEXTA, 5, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(ItemText(list, 0, 1), "SVC");
    EXPECT_EQ(ItemText(list, 0, 2), ""); // never set
    EXPECT_EQ(ItemText(list, 4, 0), ""); // no such row

    // The call returns the styles held before, none here. A mask of 0 makes all bits of the new
    // value count, while the next call's mask limits the change to the full-row bit. Grid lines
    // (0x1) therefore stay and the result is 0x21.
    EXPECT_EQ(SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES), 0);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    EXPECT_EQ(SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0),
              static_cast<LRESULT>(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT));
}

TEST(ListView, APersonSelectsOneRowAndDoubleClicksIt) {
    std::vector<std::string> seen;
    testsupport::Parent parent([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_NOTIFY) {
            return std::nullopt;
        }
        // Both larger notification structures begin with an NMHDR, so the code can be read first
        // and the pointer cast to the fitting type after.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == LVN_ITEMCHANGED) {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            bool selected = (change->uNewState & LVIS_SELECTED) != 0;
            bool wasSelected = (change->uOldState & LVIS_SELECTED) != 0;
            // The control sends this notification for other state changes too, such as the focused
            // row. Only a flip of the selected bit is logged.
            if (selected != wasSelected) {
                seen.push_back((selected ? "select " : "deselect ") + std::to_string(change->iItem));
            }
        } else if (header->code == NM_DBLCLK) {
            seen.push_back("double click " +
                           std::to_string(reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem));
        }
        return std::nullopt;
    });
    HWND list = parent.Add(WC_LISTVIEWA, 9, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, "", 300, 200);
    // Index 99 is past the end each time, so the rows are appended in this order and row 1 carries
    // the label "2".
    for (const char* label : {"1", "2", "3", "4"}) {
        Insert(list, 99, label);
    }

    testkit::SelectListRow(list, 1);
    // The first click of the pair moves the selection from row 1 to row 3, with the loss reported
    // before the gain. The second click adds only the double-click note.
    testkit::DoubleClickListRow(list, 3);
    EXPECT_EQ(Selected(list), 3);
    EXPECT_EQ(SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    testkit::DoubleClickListRow(list, -1); // the empty space below the rows
    EXPECT_EQ(Selected(list), -1);
    EXPECT_EQ(seen, (std::vector<std::string>{"select 1", "deselect 1", "select 3", "double click 3",
                                              "deselect 3", "double click -1"}));

    // The program's selection of a row in a single-selection list takes it from the other rows too.
    LVITEMA state{};
    // The mask says which state bits to change, and the row travels in wParam. Nothing is selected
    // at this point, so selecting row 0 and then row 2 would give a count of 2 if the first kept
    // its selection.
    state.state = LVIS_SELECTED;
    state.stateMask = LVIS_SELECTED;
    SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
    SendMessageA(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state));
    EXPECT_EQ(Selected(list), 2);
    EXPECT_EQ(SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
}

} // namespace
