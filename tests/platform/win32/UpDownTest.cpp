/*
 * Checks an up-down control paired with an edit, its buddy: the position is held within a range,
 * written to the buddy as text and read back from that text before a step. A click on an arrow
 * first sends the parent UDN_DELTAPOS, where it can refuse or change the step; then the buddy's
 * text changes, and WM_VSCROLL reports the new position last. MakeSpin builds the pair for each
 * test, and the range has to be set before a position that lies outside the default one.
 */
#include "support/WindowSupport.h"

#include "platform/win32/Controls.h"
#include "platform/win32/Focus.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

using testsupport::CodesFrom;
using testsupport::Notes;
using testsupport::Text;

// UDS_ARROWKEYS lets Up and Down pressed in the edit step the value. UDS_NOTHOUSANDS keeps large
// numbers free of separators, so the buddy's text can be compared with std::to_string.
constexpr DWORD kSpinStyle =
    UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

struct Spin {
    HWND edit;
    HWND upDown;
};

Spin MakeSpin(testsupport::Parent& parent, DWORD style = kSpinStyle) {
    // The edit has to be added first: UDS_AUTOBUDDY takes the window before the up-down in z-order
    // as its buddy.
    HWND edit = parent.Add(WC_EDITA, 11, ES_NUMBER | WS_TABSTOP);
    HWND upDown = parent.Add(UPDOWN_CLASSA, 12, style, "", 10, 20);
    return {edit, upDown};
}

struct PositionCase {
    int requested;
    int position;
    const char* text;
};

TEST(UpDown, SetPos32ClampsToTheRangeAndRewritesTheBuddy) {
    testsupport::Parent parent;
    Spin spin = MakeSpin(parent);
    ASSERT_EQ(reinterpret_cast<HWND>(SendMessageA(spin.upDown, UDM_GETBUDDY, 0, 0)), spin.edit);
    // The lower end travels in an unsigned WPARAM, so -10 has to come out as a signed number
    // again; the case of -11 shows that it does.
    SendMessageA(spin.upDown, UDM_SETRANGE32, static_cast<WPARAM>(-10), 255);

    const PositionCase cases[] = {{42, 42, "42"}, {300, 255, "255"}, {-11, -10, "-10"}, {0, 0, "0"}};
    // UDM_SETPOS32 answers the position before it, which is the clamped one: after 300 is asked,
    // the next call answers 255. A new control starts at 0.
    int previous = 0;
    for (const PositionCase& c : cases) {
        EXPECT_EQ(SendMessageA(spin.upDown, UDM_SETPOS32, 0, c.requested), previous) << c.requested;
        EXPECT_EQ(SendMessageA(spin.upDown, UDM_GETPOS32, 0, 0), c.position) << c.requested;
        EXPECT_EQ(Text(spin.edit), c.text) << c.requested;
        previous = c.position;
    }
    // Every write reaches the buddy, so its change notification comes each time.
    EXPECT_EQ(CodesFrom(11).size(), 2 * std::size(cases));
}

TEST(UpDown, TheBaseIsTenOrSixteenAndDecidesTheBuddysText) {
    testsupport::Parent parent;
    Spin spin = MakeSpin(parent);
    HWND grouped = parent.Add(UPDOWN_CLASSA, 13, UDS_SETBUDDYINT, "", 10, 20);
    // Without UDS_AUTOBUDDY the buddy has to be named by message.
    SendMessageA(grouped, UDM_SETBUDDY, reinterpret_cast<WPARAM>(parent.Add(WC_EDITA, 14, 0)), 0);
    SendMessageA(spin.upDown, UDM_SETRANGE32, 0, 100000);
    SendMessageA(grouped, UDM_SETRANGE32, 0, 100000);

    // Base 8 is refused with 0 and the base stays 10, which is why setting 16 afterwards answers
    // 10 as the base before.
    EXPECT_EQ(SendMessageA(spin.upDown, UDM_SETBASE, 8, 0), 0);
    EXPECT_EQ(SendMessageA(spin.upDown, UDM_GETBASE, 0, 0), 10);
    EXPECT_EQ(SendMessageA(spin.upDown, UDM_SETBASE, 16, 0), 10);
    SendMessageA(spin.upDown, UDM_SETPOS32, 0, 42);
    // 42 is 2 * 16 + 10, hex 2A, padded to four digits.
    EXPECT_EQ(Text(spin.edit), "0x002A");

    SendMessageA(grouped, UDM_SETPOS32, 0, 12345);
    EXPECT_EQ(Text(GetDlgItem(parent, 14)), "12,345"); // thousands grouped without UDS_NOTHOUSANDS
}

TEST(UpDown, AnArrowStepsByTheFirstIncrementAfterAskingTheParent) {
    std::vector<std::string> seen;
    // The handler captures this by reference, because the edit can be made only after the parent
    // that owns the handler.
    HWND edit = nullptr;
    bool refuse = false;
    testsupport::Parent parent(
        [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == UDN_DELTAPOS) {
                auto* change = reinterpret_cast<NMUPDOWN*>(lParam);
                seen.push_back("delta " + std::to_string(change->iPos) + " " +
                               std::to_string(change->iDelta) + " buddy " + Text(edit));
                // Any answer but zero refuses the step.
                return refuse ? 1 : 0;
            }
            if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
                seen.push_back("text " + Text(edit));
            }
            if (message == WM_VSCROLL) {
                // The high word holds the position in 16 bits; the cast to SHORT keeps its sign.
                seen.push_back("scroll " + std::to_string(static_cast<SHORT>(HIWORD(wParam))));
            }
            return std::nullopt;
        });
    Spin spin = MakeSpin(parent);
    edit = spin.edit;
    SendMessageA(spin.upDown, UDM_SETRANGE32, 0, 20);
    // The second increment applies once an arrow has been held for two seconds, so single clicks
    // step by 8.
    UDACCEL accels[] = {{0, 8}, {2, 16}};
    SendMessageA(spin.upDown, UDM_SETACCEL, 2, reinterpret_cast<LPARAM>(accels));
    SetWindowTextA(edit, "7"); // a person typed it: the position is read from the buddy first
    // Drops the "text 7" entry that setting the text has just caused.
    seen.clear();

    testkit::SpinUp(spin.upDown, 2);
    // 7 + 8 is 15, and 15 + 8 is 23, held at 20. The parent hears the full delta of 8 both times,
    // while the buddy still shows the old text.
    EXPECT_EQ(seen, (std::vector<std::string>{"delta 7 8 buddy 7", "text 15", "scroll 15",
                                              "delta 15 8 buddy 15", "text 20", "scroll 20"}));
    EXPECT_EQ(GetFocus(), edit); // the buddy has the focus after a click on the arrows

    seen.clear();
    refuse = true;
    testkit::SpinDown(spin.upDown);
    // A refused step leaves no text change and no scroll message behind it.
    EXPECT_EQ(seen, (std::vector<std::string>{"delta 20 -8 buddy 20"}));
    EXPECT_EQ(Text(edit), "20");

    // Up and Down in the buddy do the same.
    refuse = false;
    testkit::PressKey(VK_DOWN);
    EXPECT_EQ(Text(edit), "12");
    EXPECT_EQ(SendMessageA(spin.upDown, UDM_GETPOS32, 0, 0), 12);
}

// One click on an arrow, for every step and range the markup can give: the increment is a count without
// sign (a markup step of -2147483648 arrives as 2147483648, one of -1 as 4294967295), the value moves the
// way the arrow points (towards the upper end, which may be the smaller number) by the whole step, and
// stops at the end of the range or wraps round to the other. The parent hears the step as iDelta, one
// beyond what an int holds as the largest it holds; a delta it changes is the one taken.
TEST(UpDown, AStepOfAnySizeMovesTheWayTheArrowPointsWithinTheRange) {
    // The step taken can be larger than the step told. Down by 2147483648 from INT_MAX ends at -1,
    // although the parent hears -INT_MAX; moving by the told value would end at 0.
    const struct {
        const char* what;
        // The lower end may be the larger number: in a range from 100 to 0, up by 5 from 50 gives
        // 45.
        int lower;
        int upper;
        int start;
        UINT increment;
        bool up;
        // A wrap lands exactly on the other end and carries nothing over: 98 up by 5 in 0 to 100
        // gives 0.
        bool wrap;
        int position;
        int told;                        // the iDelta the parent hears
        // It keeps its own sign whichever arrow was clicked: up from 50 with -3 in its place gives
        // 47.
        std::optional<int> parentsDelta; // what the parent puts in its place
    } cases[] = {
        {"up", 0, 100, 50, 5, true, false, 55, 5, {}},
        {"down", 0, 100, 50, 5, false, false, 45, -5, {}},
        {"up to the end", 0, 100, 98, 5, true, false, 100, 5, {}},
        {"down to the end", 0, 100, 2, 5, false, false, 0, -5, {}},
        {"up wraps", 0, 100, 98, 5, true, true, 0, 5, {}},
        {"down wraps", 0, 100, 2, 5, false, true, 100, -5, {}},
        {"up a reversed range", 100, 0, 50, 5, true, false, 45, 5, {}},
        {"down a reversed range", 100, 0, 50, 5, false, false, 55, -5, {}},
        {"no step", 0, 100, 50, 0, true, false, 50, 0, {}},
        {"the parent's delta", 0, 100, 50, 5, true, false, 47, 5, -3},
        {"-2147483648 up", 0, 100, 50, 0x80000000u, true, false, 100, INT_MAX, {}},
        {"-2147483648 down", 0, 100, 50, 0x80000000u, false, false, 0, -INT_MAX, {}},
        {"-2147483648 up wraps", 0, 100, 50, 0x80000000u, true, true, 0, INT_MAX, {}},
        {"-2147483648 up from INT_MIN", INT_MIN, INT_MAX, INT_MIN, 0x80000000u, true, false, 0, INT_MAX, {}},
        {"-2147483648 down from INT_MAX",
         INT_MIN,
         INT_MAX,
         INT_MAX,
         0x80000000u,
         false,
         false,
         -1,
         -INT_MAX,
         {}},
        {"-2147483648 up a reversed range",
         INT_MAX,
         INT_MIN,
         0,
         0x80000000u,
         true,
         false,
         INT_MIN,
         INT_MAX,
         {}},
        {"-2147483648 and the parent's delta", 0, 100, 50, 0x80000000u, true, false, 47, INT_MAX, -3},
        {"INT_MAX up from 0", INT_MIN, INT_MAX, 0, INT_MAX, true, false, INT_MAX, INT_MAX, {}},
        {"INT_MAX down from 0", INT_MIN, INT_MAX, 0, INT_MAX, false, false, INT_MIN + 1, -INT_MAX, {}},
        {"INT_MAX down wraps", INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX, false, true, INT_MAX, -INT_MAX, {}},
        {"-1 up across the range", INT_MIN, INT_MAX, INT_MIN, 0xFFFFFFFFu, true, false, INT_MAX, INT_MAX, {}},
        {"-1 down across the range",
         INT_MIN,
         INT_MAX,
         INT_MAX,
         0xFFFFFFFFu,
         false,
         false,
         INT_MIN,
         -INT_MAX,
         {}},
        {"INT_MAX up wraps", INT_MIN, INT_MAX, INT_MAX, 1, true, true, INT_MIN, 1, {}},
        {"INT_MIN down wraps", INT_MIN, INT_MAX, INT_MIN, 1, false, true, INT_MAX, -1, {}},
        {"up at the top of int", INT_MAX - 1, INT_MAX, INT_MAX - 1, 3, true, false, INT_MAX, 3, {}},
        {"down at the foot of int", INT_MIN, INT_MIN + 1, INT_MIN + 1, 3, false, false, INT_MIN, -3, {}},
        {"a parent's INT_MIN", INT_MIN, INT_MAX, 0, 1, false, false, INT_MIN, -1, INT_MIN},
        {"a parent's INT_MIN, reversed", INT_MAX, INT_MIN, 0, 1, false, false, INT_MAX, -1, INT_MIN},
    };
    for (const auto& c : cases) {
        // Stays empty if no UDN_DELTAPOS arrives, and then the comparison with the expected delta
        // fails.
        std::optional<int> told;
        testsupport::Parent parent([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == UDN_DELTAPOS) {
                auto* change = reinterpret_cast<NMUPDOWN*>(lParam);
                told = change->iDelta;
                if (c.parentsDelta) {
                    // Written into the notification itself, since the control reads the delta back
                    // from there once the handler returns.
                    change->iDelta = *c.parentsDelta;
                }
            }
            return std::nullopt;
        });
        Spin spin = MakeSpin(parent, kSpinStyle | (c.wrap ? UDS_WRAP : 0));
        // The range goes in before the position; otherwise a start such as INT_MIN would be
        // clamped to the default range.
        SendMessageA(spin.upDown, UDM_SETRANGE32, static_cast<WPARAM>(c.lower), c.upper);
        SendMessageA(spin.upDown, UDM_SETPOS32, 0, c.start);
        UDACCEL accel{0, c.increment};
        SendMessageA(spin.upDown, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
        if (c.up) {
            testkit::SpinUp(spin.upDown);
        } else {
            testkit::SpinDown(spin.upDown);
        }
        EXPECT_EQ(told, c.told) << c.what;
        EXPECT_EQ(SendMessageA(spin.upDown, UDM_GETPOS32, 0, 0), c.position) << c.what;
        EXPECT_EQ(Text(spin.edit), std::to_string(c.position)) << c.what;
    }
}

TEST(UpDown, ABuddyTextOutOfRangeIsReportedAndTheDefaultRangeRunsDownwards) {
    testsupport::Parent parent;
    Spin spin = MakeSpin(parent);
    int lower = 0;
    int upper = 0;
    SendMessageA(spin.upDown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                 reinterpret_cast<LPARAM>(&upper));
    EXPECT_EQ(lower, 100);
    EXPECT_EQ(upper, 0);
    SendMessageA(spin.upDown, UDM_SETPOS32, 0, 50);
    testkit::SpinUp(spin.upDown); // up goes towards the upper end, which is 0
    // With no increments set, a click steps by one.
    EXPECT_EQ(Text(spin.edit), "49");

    SetWindowTextA(spin.edit, "500");
    BOOL error = FALSE;
    // 500 is outside the range, so the last valid position, 49, is answered rather than the nearer
    // end, 100, and the error flag is set.
    EXPECT_EQ(SendMessageA(spin.upDown, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 49);
    EXPECT_TRUE(error);
}

} // namespace
