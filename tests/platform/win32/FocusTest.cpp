/*
 * Checks how the keyboard focus moves between two edit controls and what their parent window hears
 * about it. The first test logs each focus notification from inside the parent's WM_COMMAND
 * handler, so the order and the owner at that moment can be compared afterwards. The second takes
 * the focus away by disabling a control and by hiding the parent.
 */
#include "support/WindowSupport.h"

#include "platform/win32/Controls.h"
#include "platform/win32/Focus.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Note;
using testsupport::Notes;

struct FocusNote {
    WORD code;
    int id;
    HWND focusAtTheTime;
};

TEST(Focus, TheOldControlHearsOfTheLossBeforeTheNewOneOfTheGain) {
    std::vector<FocusNote> seen;
    testsupport::Parent parent([&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && (HIWORD(wParam) == EN_SETFOCUS || HIWORD(wParam) == EN_KILLFOCUS)) {
            seen.push_back({HIWORD(wParam), LOWORD(wParam), GetFocus()});
        }
        return std::nullopt;
    });
    HWND first = parent.Add(WC_EDITA, 1, WS_TABSTOP);
    HWND second = parent.Add(WC_EDITA, 2, WS_TABSTOP);

    EXPECT_EQ(SetFocus(first), nullptr);
    EXPECT_EQ(SetFocus(second), first);
    EXPECT_EQ(SetFocus(second), second); // already there: nothing happens

    // The first call has no earlier owner and gives a gain alone, the second gives a loss and a
    // gain, the third nothing: three notes.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].code, EN_SETFOCUS);
    EXPECT_EQ(seen[0].id, 1);
    // While the old control handles its loss it still has the focus; the new one has it when told.
    EXPECT_EQ(seen[1].code, EN_KILLFOCUS);
    EXPECT_EQ(seen[1].id, 1);
    EXPECT_EQ(seen[1].focusAtTheTime, first);
    EXPECT_EQ(seen[2].code, EN_SETFOCUS);
    EXPECT_EQ(seen[2].id, 2);
    EXPECT_EQ(seen[2].focusAtTheTime, second);
    EXPECT_EQ(GetFocus(), second);
}

TEST(Focus, DisabledOrHiddenControlsCannotKeepOrTakeTheFocus) {
    testsupport::Parent parent;
    HWND first = parent.Add(WC_EDITA, 1, WS_TABSTOP);
    HWND second = parent.Add(WC_EDITA, 2, WS_TABSTOP);

    SetFocus(first);
    // Drops what gaining the focus recorded, so that only the effect of disabling is compared
    // below.
    Notes().clear();
    EnableWindow(first, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(testsupport::CodesFrom(1), (std::vector<UINT>{EN_KILLFOCUS}));

    // Null here could also mean that nobody had the focus before, so GetFocus is asked too.
    EXPECT_EQ(SetFocus(first), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);

    SetFocus(second);
    ShowWindow(parent, SW_HIDE);
    EXPECT_EQ(GetFocus(), nullptr);
}

} // namespace
