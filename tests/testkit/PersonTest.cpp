#include "support/WindowSupport.h"

#include "platform/win32/CodePage.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Focus.h"
#include "testkit/Dump.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::Text;

struct Action {
    const char* name;
    std::function<void(HWND)> act;
};

const Action kActions[] = {
    {"click", [](HWND window) { testkit::Click(window); }},
    {"type", [](HWND window) { testkit::TypeText(window, "1"); }},
    {"paste", [](HWND window) { testkit::Paste(window, "1"); }},
    {"clear", [](HWND window) { testkit::Clear(window); }},
};

// A person can reach no control that is hidden or disabled, or that lies in such a window.
TEST(Person, RefusesWhatAPersonCouldNotReach) {
    enum class Block { kHidden, kDisabled, kParentDisabled, kParentHidden };
    for (Block block : {Block::kHidden, Block::kDisabled, Block::kParentDisabled, Block::kParentHidden}) {
        for (const Action& action : kActions) {
            testsupport::Parent parent;
            HWND edit = parent.Add(WC_EDITA, 1, WS_TABSTOP);
            switch (block) {
            case Block::kHidden:
                ShowWindow(edit, SW_HIDE);
                break;
            case Block::kDisabled:
                EnableWindow(edit, FALSE);
                break;
            case Block::kParentDisabled:
                EnableWindow(parent, FALSE);
                break;
            case Block::kParentHidden:
                ShowWindow(parent, SW_HIDE);
                break;
            }
            EXPECT_THROW(action.act(edit), testkit::Refused)
                << action.name << " in case " << static_cast<int>(block) << "\n"
                << testkit::Dump(parent);
            EXPECT_EQ(Text(edit), "");
            // The program still reaches the control by message.
            SetWindowTextA(edit, "by program");
            EXPECT_EQ(Text(edit), "by program");
        }
    }
}

TEST(Person, RefusesTheSpecialControlsLikewise) {
    testsupport::Parent parent;
    HWND combo = parent.Add(WC_COMBOBOXA, 2, CBS_DROPDOWNLIST | WS_DISABLED, "", 100, 100);
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
    HWND upDown = parent.Add(UPDOWN_CLASSA, 3, UDS_SETBUDDYINT | WS_DISABLED, "", 10, 20);
    HWND list = parent.Add(WC_LISTVIEWA, 4, LVS_REPORT, "", 200, 100);
    ShowWindow(list, SW_HIDE);
    HWND tabs = parent.Add(WC_TABCONTROLA, 5, WS_DISABLED, "", 200, 100);
    EXPECT_THROW(testkit::ChooseComboItem(combo, 0), testkit::Refused);
    EXPECT_THROW(testkit::SpinUp(upDown), testkit::Refused);
    EXPECT_THROW(testkit::SelectListRow(list, -1), testkit::Refused);
    EXPECT_THROW(testkit::SelectTab(tabs, 0), testkit::Refused);
    EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 0, 0), 0);

    EnableWindow(combo, TRUE);
    EXPECT_THROW(testkit::ChooseComboItem(combo, 1), std::out_of_range);
    SetFocus(nullptr);
    EXPECT_THROW(testkit::PressKey('A'), testkit::Refused);
}

TEST(Person, TheDumpShowsTheTreeWithItsStates) {
    testsupport::Parent parent;
    HWND group = parent.Add(WC_BUTTONA, -1, BS_GROUPBOX, "\x8A\x84\x8D\x9E"); // "割込" in code page 932
    (void)group;
    HWND box = parent.Add(WC_BUTTONA, 1014, BS_AUTOCHECKBOX | WS_DISABLED, "use");
    SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
    HWND edit = parent.Add(WC_EDITA, 1011, ES_READONLY, "7");
    ShowWindow(edit, SW_HIDE);
    HWND combo = parent.Add(WC_COMBOBOXA, 1015, CBS_DROPDOWNLIST, "", 100, 100);
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("only"));
    SetFocus(combo);

    EXPECT_EQ(testkit::Dump(parent), "Ks7TestParent \"parent\"\n"
                                     "  Button #-1 \"割込\"\n"
                                     "  Button #1014 \"use\" disabled checked\n"
                                     "  Edit #1011 \"7\" hidden read-only\n"
                                     "  ComboBox #1015 \"\" focus items=1 selected=-1\n");
    EXPECT_EQ(testkit::Dump(nullptr), "(no window)\n");
}

} // namespace
