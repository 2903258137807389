/*
 * Runs a modal dialog once for each button that may end it and drives it with simulated keys and
 * clicks. DoModal blocks, so the input comes from a callback handed to ModalScope beforehand. The
 * callback leaves what it saw in locals, which are checked after DoModal has returned.
 */
#include "framework/gui/GuiTestResources.h"

#include "framework/gui/ZELKpDialog.h"
#include "platform/win32/Focus.h"
#include "testkit/Dump.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ZELKpDialog, EnterAndEscapeLeaveTheDialogOpenAndOnlyItsButtonsEndIt) {
    testsupport::Resources resources;
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr));
    for (int button : {IDOK, IDCANCEL}) {
        GUI::CZELKpDialog dialog(testsupport::kDialogTemplate, &owner);
        bool open = false;
        std::string typed;
        HWND focusAfterTab = nullptr;
        HWND okButton = nullptr;
        testkit::ModalScope scope([&](HWND window) {
            HWND edit = GetDlgItem(window, 1401);
            okButton = GetDlgItem(window, IDOK);
            EXPECT_EQ(GetFocus(), edit) << testkit::Dump(window);
            testkit::TypeKeys("ab");
            testkit::PressKey(VK_RETURN);
            testkit::PressKey(VK_ESCAPE);
            // Read after both keys but before the click below, which ends the dialog: a dialog
            // closed by Enter or Escape gives false here.
            open = IsWindowVisible(window) && !platform::DialogEnded(window);
            typed = platform::WindowText(edit);
            testkit::Tab(); // every other key still reaches the dialog manager
            focusAfterTab = GetFocus();
            // DoModal returns through this click, so its result must be this button's id.
            testkit::Click(GetDlgItem(window, button));
        });
        EXPECT_EQ(dialog.DoModal(), button);
        EXPECT_TRUE(open) << button;
        EXPECT_EQ(typed, "ab") << "Enter and Escape reach the edit, which takes no such characters";
        EXPECT_EQ(focusAfterTab, okButton);
    }
    owner.DestroyWindow();
}

} // namespace
