#include "support/WindowSupport.h"

#include "platform/win32/Beep.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Imm.h"
#include "platform/win32/MessageQueue.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Text;

// What a numeric field that wants no input method does: switch it off while the field has the focus,
// select the whole text once the click that brought the focus is over, and give the default back after.
TEST(InputContext, AFieldSwitchesItsInputMethodOffWhileItHasTheFocus) {
    platform::ClearInputContextCalls();
    testsupport::Parent parent(
        [](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            auto edit = reinterpret_cast<HWND>(lParam);
            if (message == WM_COMMAND && LOWORD(wParam) == 1 && HIWORD(wParam) == EN_SETFOCUS) {
                ImmAssociateContext(edit, nullptr);
                PostMessageA(edit, EM_SETSEL, 0, -1);
            } else if (message == WM_COMMAND && LOWORD(wParam) == 1 && HIWORD(wParam) == EN_KILLFOCUS) {
                ImmAssociateContextEx(edit, nullptr, IACE_DEFAULT);
            }
            return std::nullopt;
        });
    HWND field = parent.Add(WC_EDITA, 1, WS_TABSTOP, "100");
    HWND other = parent.Add(WC_EDITA, 2, WS_TABSTOP);
    EXPECT_EQ(platform::InputContextOf(field), platform::DefaultInputContext());

    testkit::Click(field);
    EXPECT_EQ(platform::InputContextOf(field), nullptr);
    testkit::TypeKeys("25"); // the posted selection came after the click's caret, so the text is replaced
    EXPECT_EQ(Text(field), "25");

    testkit::Click(other);
    EXPECT_EQ(platform::InputContextOf(field), platform::DefaultInputContext());
    EXPECT_EQ(platform::InputContextOf(other), platform::DefaultInputContext());
    const auto& calls = platform::InputContextCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].extended);
    EXPECT_EQ(calls[0].window, field);
    EXPECT_TRUE(calls[1].extended);
    EXPECT_EQ(calls[1].flags, IACE_DEFAULT);
}

TEST(InputContext, AssociatingReturnsTheContextBefore) {
    testsupport::Parent parent;
    HWND edit = parent.Add(WC_EDITA, 1, 0);
    EXPECT_EQ(ImmAssociateContext(edit, nullptr), platform::DefaultInputContext());
    EXPECT_EQ(ImmAssociateContext(edit, platform::DefaultInputContext()), nullptr);
    EXPECT_EQ(ImmAssociateContext(nullptr, nullptr), nullptr);

    platform::ClearBeeps();
    MessageBeep(0xFFFFFFFF);
    MessageBeep(0x30);
    EXPECT_EQ(platform::Beeps(), (std::vector<UINT>{0xFFFFFFFF, 0x30}));
}

} // namespace
