#include "support/WindowSupport.h"

#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Focus.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CodesFrom;
using testsupport::Notes;

TEST(Button, AClickMovesTheFocusThenTogglesThenTellsTheParent) {
    std::vector<std::string> seen;
    HWND box = nullptr;
    // The handler records the check state and the focus as they are during the notification, not
    // after the click has finished. It captures box by reference because the box is created only
    // after its parent.
    testsupport::Parent parent([&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && HIWORD(wParam) == EN_KILLFOCUS) {
            seen.push_back("edit lost the focus");
        }
        if (message == WM_COMMAND && LOWORD(wParam) == 2 && HIWORD(wParam) == BN_CLICKED) {
            bool checked = SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
            seen.push_back(std::string("clicked, ") + (checked ? "checked" : "unchecked") +
                           (GetFocus() == box ? ", focused" : ""));
        }
        return std::nullopt;
    });
    HWND edit = parent.Add(WC_EDITA, 1, WS_TABSTOP);
    box = parent.Add(WC_BUTTONA, 2, BS_AUTOCHECKBOX | WS_TABSTOP, "use");
    // The first click needs a focus to take away from the edit. The second one finds the box
    // already focused, so the edit reports its loss just once.
    SetFocus(edit);

    testkit::Click(box);
    testkit::Click(box);
    EXPECT_EQ(seen, (std::vector<std::string>{"edit lost the focus", "clicked, checked, focused",
                                              "clicked, unchecked, focused"}));

    // Space on the focused box clicks it as well.
    testkit::PressKey(VK_SPACE);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
}

TEST(Button, SettingTheCheckByProgramRaisesNothing) {
    testsupport::Parent parent;
    HWND box = parent.Add(WC_BUTTONA, 2, BS_AUTOCHECKBOX, "use");
    HWND push = parent.Add(WC_BUTTONA, 3, BS_PUSHBUTTON, "reset");

    SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
    // A push button has no check state, so the message leaves it unchecked.
    SendMessageA(push, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
    EXPECT_EQ(SendMessageA(push, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_UNCHECKED));
    EXPECT_TRUE(Notes().empty());

    testkit::Click(push);
    // A button without BS_NOTIFY does not report focus changes, so BN_CLICKED stands alone.
    EXPECT_EQ(CodesFrom(3), (std::vector<UINT>{BN_CLICKED}));
    EXPECT_EQ(SendMessageA(push, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_UNCHECKED));
}

TEST(Button, AGroupBoxTakesNeitherClicksNorTheFocus) {
    testsupport::Parent parent;
    HWND group = parent.Add(WC_BUTTONA, 4, BS_GROUPBOX, "frame");
    testkit::Click(group);
    EXPECT_TRUE(Notes().empty());
    EXPECT_NE(GetFocus(), group);
    EXPECT_EQ(SendMessageA(group, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

} // namespace
