#include "support/WindowSupport.h"

#include "support/WindowLookup.h"

#include "platform/win32/Controls.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace {

using testsupport::ListViewCell;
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

std::vector<std::string> Labels(HWND list) {
    std::vector<std::string> labels;
    auto count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        labels.push_back(ListViewCell(list, row, 0));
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

// Where a sorted list has always put a new row: a scan from the top, case ignored byte by byte (so the
// second byte of a two-byte CP932 character too), to the first row that sorts after the text (before it
// for a descending list). The list must place every row where this rule does, in any state of its rows.
int PlaceByScan(const std::vector<std::string>& labels, const std::string& text, bool ascending) {
    auto compare = [](const std::string& a, const std::string& b) {
        std::size_t count = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < count; ++i) {
            int left = std::tolower(static_cast<unsigned char>(a[i]));
            int right = std::tolower(static_cast<unsigned char>(b[i]));
            if (left != right) {
                return left < right ? -1 : 1;
            }
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    };
    int index = 0;
    for (; index < static_cast<int>(labels.size()); ++index) {
        int order = compare(labels[static_cast<std::size_t>(index)], text);
        if (ascending ? order > 0 : order < 0) {
            break;
        }
    }
    return index;
}

LPARAM Data(HWND list, int row) {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return item.lParam;
}

int InsertWithData(HWND list, int index, const std::string& text, LPARAM data) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = index;
    item.pszText = const_cast<char*>(text.c_str());
    item.lParam = data;
    return static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

// Each row as "label#data".
std::vector<std::string> LabelsAndData(HWND list) {
    std::vector<std::string> rows;
    auto count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        rows.push_back(ListViewCell(list, row, 0) + "#" + std::to_string(Data(list, row)));
    }
    return rows;
}

// Equal texts, letters of either case and CP932 texts: a new row goes after the rows equal to it, in both
// directions, whatever index is asked.
TEST(ListView, ASortedListPlacesARowAfterTheRowsEqualToIt) {
    const std::string a = "\x83\x41";   // katakana A: its second byte is the letter A
    const std::string chi = "\x83\x60"; // katakana TI: its second byte is the grave accent
    const std::string di = "\x83\x61";  // katakana DI: its second byte is a, so it equals katakana A
    const std::string kanji = "\x88\x9f";
    const struct {
        const char* what;
        DWORD order;
        std::vector<std::string> inserted;
        std::vector<int> places;
        std::vector<std::string> rows;
    } cases[] = {
        {"equal numbers",
         LVS_SORTASCENDING,
         {"2", "1", "2", "2", "10"},
         {0, 0, 2, 3, 1},
         {"1#1", "10#4", "2#0", "2#2", "2#3"}},
        {"letter case",
         LVS_SORTASCENDING,
         {"b", "B", "a", "A", "ab", "AB"},
         {0, 1, 0, 1, 2, 3},
         {"a#2", "A#3", "ab#4", "AB#5", "b#0", "B#1"}},
        {"CP932",
         LVS_SORTASCENDING,
         {kanji, a, "z", di, chi, ""},
         {0, 0, 0, 2, 1, 0},
         {"#5", "z#2", chi + "#4", a + "#1", di + "#3", kanji + "#0"}},
        {"descending",
         LVS_SORTDESCENDING,
         {"2", "1", "2", "B", "b", "10"},
         {0, 1, 1, 0, 1, 4},
         {"B#3", "b#4", "2#0", "2#2", "10#5", "1#1"}},
        {"both orders asked: ascending",
         LVS_SORTASCENDING | LVS_SORTDESCENDING,
         {"b", "a", "c"},
         {0, 0, 2},
         {"a#1", "b#0", "c#2"}},
    };
    for (const auto& c : cases) {
        testsupport::Parent parent;
        HWND list = parent.Add(WC_LISTVIEWA, 9, LVS_REPORT | c.order, "", 300, 200);
        std::vector<int> places;
        for (std::size_t i = 0; i < c.inserted.size(); ++i) {
            places.push_back(InsertWithData(list, static_cast<int>(i % 2 == 0 ? 0 : 99), c.inserted[i],
                                            static_cast<LPARAM>(i)));
        }
        EXPECT_EQ(places, c.places) << c.what;
        EXPECT_EQ(LabelsAndData(list), c.rows) << c.what;
    }
}

// The rows of a sorted list need not be in order: texts changed after the rows went in, rows put in while
// the list was not sorted, a first column deleted, the order turned round. A long run of steps, first
// keeping the rows in order and then not, over a thousand rows and more, places every row where the scan
// from the top always placed it.
TEST(ListView, ASortedListPlacesRowsByTheScanRuleWhateverHappenedToItsRows) {
    testsupport::Parent parent;
    HWND list = parent.Add(WC_LISTVIEWA, 9, LVS_REPORT | LVS_SORTASCENDING, "", 300, 200);
    for (int column = 0; column < 2; ++column) {
        LVCOLUMNA info{};
        info.mask = LVCF_WIDTH;
        info.cx = 50;
        SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info));
    }
    const std::vector<std::string> words = {"1", "10", "2", "a", "A", "ab", "B", "\x83\x41", "\x83\x61", ""};
    std::mt19937 random(23);
    auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };

    // What the list should hold: labels (the first column's texts), second columns and data.
    std::vector<std::string> labels;
    std::vector<std::string> seconds;
    std::vector<LPARAM> data;
    DWORD order = LVS_SORTASCENDING;
    LPARAM next = 0;
    std::size_t most = 0;
    auto check = [&] {
        std::vector<std::string> expected;
        for (std::size_t row = 0; row < labels.size(); ++row) {
            expected.push_back(labels[row] + "#" + std::to_string(data[row]));
        }
        ASSERT_EQ(LabelsAndData(list), expected);
        for (std::size_t row = 0; row < labels.size(); ++row) {
            ASSERT_EQ(ListViewCell(list, static_cast<int>(row), 1), seconds[row]) << row;
        }
    };
    for (int step = 0; step < 8000; ++step) {
        SCOPED_TRACE(step);
        const bool keepsOrder = step < 4000;
        const std::size_t kind = pick(2000);
        const std::size_t count = labels.size();
        if (kind < 1400 || count == 0) {
            std::string text = words[pick(words.size())] + words[pick(words.size())];
            int asked = static_cast<int>(pick(count + 2));
            int place = order != 0 ? PlaceByScan(labels, text, order == LVS_SORTASCENDING)
                                   : std::min(asked, static_cast<int>(count));
            ASSERT_EQ(InsertWithData(list, asked, text, next), place);
            labels.insert(labels.begin() + place, text);
            seconds.insert(seconds.begin() + place, "");
            data.insert(data.begin() + place, next++);
            most = std::max(most, labels.size());
        } else if (kind < 1600) {
            std::size_t row = pick(count);
            SendMessageA(list, LVM_DELETEITEM, row, 0);
            labels.erase(labels.begin() + static_cast<std::ptrdiff_t>(row));
            seconds.erase(seconds.begin() + static_cast<std::ptrdiff_t>(row));
            data.erase(data.begin() + static_cast<std::ptrdiff_t>(row));
        } else if (kind < 1800) {
            // A new text in the second column, or in the first, through either message.
            std::size_t row = pick(count);
            int column = keepsOrder ? 1 : static_cast<int>(pick(2));
            std::string text = words[pick(words.size())];
            LVITEMA item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(row);
            item.iSubItem = column;
            item.pszText = const_cast<char*>(text.c_str());
            if (pick(2) == 0) {
                SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
            } else {
                SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
            }
            (column == 0 ? labels : seconds)[row] = text;
        } else if (keepsOrder) {
            continue;
        } else if (kind < 1940) {
            const DWORD orders[] = {LVS_SORTASCENDING, LVS_SORTDESCENDING, 0};
            order = orders[pick(3)];
            auto style = static_cast<DWORD>(GetWindowLongPtrA(list, GWL_STYLE));
            style = (style & ~(LVS_SORTASCENDING | LVS_SORTDESCENDING)) | order;
            SetWindowLongPtrA(list, GWL_STYLE, static_cast<LONG_PTR>(style));
        } else if (kind < 1999) {
            // The first column goes: the second column's texts become the labels.
            ASSERT_TRUE(SendMessageA(list, LVM_DELETECOLUMN, 0, 0));
            LVCOLUMNA info{};
            info.mask = LVCF_WIDTH;
            SendMessageA(list, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&info));
            labels = seconds;
            seconds.assign(labels.size(), "");
        } else {
            SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
            labels.clear();
            seconds.clear();
            data.clear();
        }
        if (step % 500 == 499) {
            check();
            ASSERT_FALSE(HasFatalFailure());
        }
    }
    EXPECT_GT(most, 2000u);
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
    auto header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    ASSERT_NE(header, nullptr);
    for (int column = 0; column < 3; ++column) {
        LVCOLUMNA info{};
        info.mask = LVCF_TEXT | LVCF_WIDTH;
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
    EXPECT_EQ(ListViewCell(list, 0, 1), "SVC");
    EXPECT_EQ(ListViewCell(list, 0, 2), ""); // never set
    EXPECT_EQ(ListViewCell(list, 4, 0), ""); // no such row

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
