#include "support/WindowSupport.h"

#include "platform/win32/Controls.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CodesFrom;
using testsupport::Notes;
using testsupport::Text;

// Puts "1/4" at index 0, "1/2" at 1 and "full" at 2 and selects nothing. The tests rely on these
// positions.
HWND ThreeItems(testsupport::Parent& parent, DWORD style = 0) {
    HWND combo = parent.Add(WC_COMBOBOXA, 5, CBS_DROPDOWNLIST | WS_TABSTOP | style, "", 100, 120);
    for (const char* text : {"1/4", "1/2", "full"}) {
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    return combo;
}

struct RangeCase {
    UINT message;
    WPARAM index;
    LRESULT expected;
    int selectionAfter;
};

TEST(ComboBox, AnIndexOutsideTheListIsAnErrorAndSelectingOneClearsTheSelection) {
    testsupport::Parent parent;
    HWND combo = ThreeItems(parent);
    SendMessageA(combo, CB_SETITEMDATA, 2, 0x40);
    char text[16] = {};
    // The rows run in sequence on one combo box, so their order matters. Selecting 5 fails and
    // also drops the selection of 1 made by the row before. Selecting -1 clears the selection on
    // purpose and still answers CB_ERR. No later row selects anything, so the selection stays at
    // -1.
    const RangeCase cases[] = {
        {CB_SETCURSEL, 1, 1, 1},         {CB_SETCURSEL, 5, CB_ERR, -1},
        {CB_SETCURSEL, 2, 2, 2},         {CB_SETCURSEL, static_cast<WPARAM>(-1), CB_ERR, -1},
        {CB_GETITEMDATA, 2, 0x40, -1},   {CB_GETITEMDATA, 3, CB_ERR, -1},
        {CB_SETITEMDATA, 3, CB_ERR, -1}, {CB_GETLBTEXT, 7, CB_ERR, -1},
        {CB_GETLBTEXTLEN, 0, 3, -1},     {CB_DELETESTRING, 4, CB_ERR, -1},
    };
    for (const RangeCase& c : cases) {
        LPARAM lParam = c.message == CB_GETLBTEXT ? reinterpret_cast<LPARAM>(text) : 0;
        EXPECT_EQ(SendMessageA(combo, c.message, c.index, lParam), c.expected)
            << "message " << std::hex << c.message << " index " << std::dec << c.index;
        EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), c.selectionAfter)
            << "after " << std::hex << c.message;
    }
    EXPECT_TRUE(Notes().empty()); // the program's changes raise nothing

    SendMessageA(combo, CB_SETCURSEL, 2, 0);
    // CB_DELETESTRING returns the number of items left: 3 - 1 = 2.
    EXPECT_EQ(SendMessageA(combo, CB_DELETESTRING, 0, 0), 2);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1); // the selected item moved up
    EXPECT_EQ(SendMessageA(combo, CB_RESETCONTENT, 0, 0), CB_OKAY);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST(ComboBox, ASortedListPlacesItemsByTextWithoutRegardToCase) {
    testsupport::Parent parent;
    HWND combo = parent.Add(WC_COMBOBOXA, 5, CBS_DROPDOWNLIST | CBS_SORT, "", 100, 120);
    // Each result is the index where the new item landed. "Alpha" goes to 0 and pushes "beta" to
    // 1, "gamma" follows at 2, and "BETA" lands at 2, which moves "gamma" to 3.
    EXPECT_EQ(SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("beta")), 0);
    EXPECT_EQ(SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Alpha")), 0);
    EXPECT_EQ(SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("gamma")), 2);
    EXPECT_EQ(SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("BETA")),
              2); // after the equal one
    // A start index of -1 searches from the top of the list.
    EXPECT_EQ(
        SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("GAMMA")),
        3);
}

TEST(ComboBox, APersonsChoiceNotifiesOnceAndOnlyWhenItChanges) {
    testsupport::Parent parent;
    HWND combo = ThreeItems(parent);
    SendMessageA(combo, CB_SETCURSEL, 0, 0);

    // The combo box does not have the focus yet, so this first choice also reports CBN_SETFOCUS.
    testkit::ChooseComboItem(combo, 2);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(Text(combo), "full");
    EXPECT_EQ(CodesFrom(5),
              (std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));

    Notes().clear();
    // Choosing the item that is already selected still opens and closes the list, but
    // CBN_SELCHANGE is left out.
    testkit::ChooseComboItem(combo, 2);
    EXPECT_EQ(CodesFrom(5), (std::vector<UINT>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP}));

    Notes().clear();
    // The key reaches the combo box because the first choice focused it. The list is closed, so
    // the selection moves from 2 to 1 without any drop-down notification.
    testkit::PressKey(VK_UP);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(CodesFrom(5), (std::vector<UINT>{CBN_SELCHANGE}));
}

} // namespace
