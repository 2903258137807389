/*
 * Checks window creation, destruction, ordering, styles and properties by letting window
 * procedures write what they receive into global lists, which the tests compare entry by entry
 * with the expected order. Each of the two fixtures registers its own window class once per suite
 * and empties its own list before every test. Windows are told apart in the lists by the
 * identifier given to Make, which the procedures read back through GWLP_ID. Lists fill as soon as
 * a window exists, so tests that care about a later step clear them again just before it. The two
 * tests without a fixture check extra bytes and properties by return values alone.
 */
#include "platform/win32/Window.h"
#include "platform/win32/Focus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_trace;
// The child end of the ping-pong; its parent is the other end. It is null outside the test that
// uses it.
HWND g_peer = nullptr;

// The WM_USER result counts the nested calls, since each level adds one to what the inner send
// returned: wParam 0 gives 1, wParam 3 gives 4. Everything else ends in the default handling.
LRESULT CALLBACK TracingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER) {
        g_trace.push_back("enter " + std::to_string(wParam));
        // Ping-pong between the two windows until the count runs out: every send nests in the one before.
        LRESULT inner = wParam > 0 ? SendMessageA(window == g_peer ? GetParent(window) : g_peer, WM_USER,
                                                  wParam - 1, lParam)
                                   : 0;
        // Reached only after the nested send has returned, so the leave entries come in the
        // reverse order of the enter entries.
        g_trace.push_back("leave " + std::to_string(wParam));
        return inner + 1;
    }
    if (message == WM_DESTROY || message == WM_NCDESTROY) {
        // The identifier is read from the window itself, so it must still be readable during
        // WM_NCDESTROY, the last message traced.
        g_trace.push_back((message == WM_DESTROY ? "destroy " : "ncdestroy ") +
                          std::to_string(GetWindowLongPtrA(window, GWLP_ID)));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class WindowRegistry : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = TracingProcedure;
        windowClass.lpszClassName = "TracingWindow";
        RegisterClassA(&windowClass);
    }
    // The trace is global and would otherwise carry entries over from the test before.
    void SetUp() override { g_trace.clear(); }

    static HWND Make(HWND parent, int id) {
        // A parent makes the window a child, and for a child the menu argument carries the
        // identifier, hence the cast from int to HMENU.
        return CreateWindowExA(0, "TracingWindow", "", parent != nullptr ? WS_CHILD : 0, 0, 0, 10, 10, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
};

TEST_F(WindowRegistry, SendMessageIsSynchronousAndReentrant) {
    HWND top = Make(nullptr, 0);
    g_peer = Make(top, 1);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(g_peer, nullptr);

    // The counts 3, 2, 1, 0 go to top, child, top, child. Four procedure calls are open at the
    // deepest point, which gives the result 4.
    EXPECT_EQ(SendMessageA(top, WM_USER, 3, 0), 4);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"enter 3", "enter 2", "enter 1", "enter 0", "leave 0",
                                                 "leave 1", "leave 2", "leave 3"}));
    DestroyWindow(top);
    // The global outlives the test, and the child it names was destroyed together with top.
    g_peer = nullptr;
}

TEST_F(WindowRegistry, DestroyOrderAndHandlesNeverComeBack) {
    HWND top = Make(nullptr, 0);
    HWND child = Make(top, 1);
    HWND grandchild = Make(child, 2);
    ASSERT_TRUE(IsWindow(grandchild));

    EXPECT_TRUE(DestroyWindow(top));
    // WM_DESTROY travels from the parent down, WM_NCDESTROY from the deepest window up, so a
    // window gets its last message after all its descendants have had theirs.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"destroy 0", "destroy 1", "destroy 2", "ncdestroy 2",
                                                 "ncdestroy 1", "ncdestroy 0"}));
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(grandchild));
    EXPECT_FALSE(DestroyWindow(top));
    // A live window would answer 1 here, as wParam 0 ends the recursion at once; 0 shows that the
    // procedure was not reached.
    EXPECT_EQ(SendMessageA(top, WM_USER, 0, 0), 0);

    HWND next = Make(nullptr, 3);
    // A handle kept after its window is gone must not come to mean the next window that is made.
    EXPECT_NE(next, top);
    EXPECT_NE(next, child);
    EXPECT_NE(next, grandchild);
    DestroyWindow(next);
}

TEST_F(WindowRegistry, UnknownClassOrParentCreatesNothing) {
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    // The made-up parent is not null, so Make asks for a child; the call must fail rather than
    // fall back to a window without a parent.
    EXPECT_EQ(Make(reinterpret_cast<HWND>(0x4), 1), nullptr);
    EXPECT_FALSE(IsWindow(nullptr));
}

} // namespace

namespace {

// Records the messages a window gets, by name, for the order tests below.
std::vector<std::string> g_seen;
// Called in every window's WM_DESTROY when set.
std::function<void(HWND)> g_onDestroy;

// Every case breaks to the default procedure at the end, so watching a message does not replace
// its normal handling.
LRESULT CALLBACK WatchingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ENABLE:
        g_seen.push_back(wParam ? "enable" : "disable");
        break;
    case WM_SHOWWINDOW:
        g_seen.push_back(wParam ? "show" : "hide");
        break;
    case WM_WINDOWPOSCHANGING: {
        auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
        g_seen.push_back("changing");
        // The window may correct where it goes: here it never goes left of x 5.
        if (position->x < 5) {
            // lParam points at the caller's proposal, so writing here changes where the window
            // ends up: a request for x 0 becomes 5.
            position->x = 5;
        }
        break;
    }
    case WM_WINDOWPOSCHANGED:
        g_seen.push_back("changed");
        break;
    case WM_STYLECHANGING:
        g_seen.push_back("style changing");
        break;
    case WM_STYLECHANGED:
        g_seen.push_back("style changed");
        break;
    case WM_KILLFOCUS:
        g_seen.push_back("killfocus " + std::to_string(GetWindowLongPtrA(window, GWLP_ID)));
        break;
    case WM_DESTROY:
        g_seen.push_back("destroy " + std::to_string(GetWindowLongPtrA(window, GWLP_ID)));
        // Runs after the entry is recorded and before the default handling, while the window is
        // still being destroyed.
        if (g_onDestroy) {
            g_onDestroy(window);
        }
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class WindowTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = WatchingProcedure;
        windowClass.lpszClassName = "WatchingWindow";
        RegisterClassA(&windowClass);
    }
    // Only the list is reset here; a test that sets g_onDestroy has to clear it itself.
    void SetUp() override { g_seen.clear(); }

    // A style passed in replaces the default, so WS_VISIBLE must be repeated where the window
    // should be shown.
    static HWND Make(HWND parent, int id, DWORD style = WS_VISIBLE, int x = 0, int y = 0) {
        // With WS_POPUP the window is no child even when a parent is given; the parent argument
        // then leads to its owner instead.
        DWORD kind = parent != nullptr && (style & WS_POPUP) == 0 ? WS_CHILD : 0;
        // The name is in lower case although the class is registered as WatchingWindow, so each
        // window made here also relies on class names ignoring letter case.
        return CreateWindowExA(0, "watchingwindow", "", kind | style, x, y, 50, 20, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
};

TEST_F(WindowTree, ChildrenKeepCreationOrderAndIdentifiers) {
    HWND top = Make(nullptr, 0);
    HWND first = Make(top, 11);
    HWND second = Make(top, 12);
    HWND third = Make(top, 13);

    EXPECT_EQ(GetWindow(top, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), third);
    EXPECT_EQ(GetWindow(third, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(third, GW_HWNDPREV), second);
    EXPECT_EQ(GetDlgItem(top, 12), second);
    EXPECT_EQ(GetDlgCtrlID(third), 13);
    EXPECT_EQ(GetDlgItem(top, 99), nullptr);

    // Raising a child to the top of the Z order moves it first in the list.
    SetWindowPos(third, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The order goes from 11, 12, 13 to 13, 11, 12.
    EXPECT_EQ(GetWindow(top, GW_CHILD), third);
    EXPECT_EQ(GetWindow(third, GW_HWNDNEXT), first);

    SetWindowLongPtrA(second, GWLP_ID, 42);
    // The lookup follows the identifier's current value, so 42 now finds the window and 12 finds
    // nothing.
    EXPECT_EQ(GetDlgItem(top, 42), second);
    EXPECT_EQ(GetDlgItem(top, 12), nullptr);
    DestroyWindow(top);
}

TEST_F(WindowTree, APopupNamedWithAChildIsOwnedByItsTopLevelWindow) {
    HWND top = Make(nullptr, 0);
    HWND child = Make(top, 1);
    HWND popup = Make(child, 0, WS_POPUP | WS_VISIBLE);
    ASSERT_NE(popup, nullptr);

    EXPECT_EQ(GetWindow(popup, GW_OWNER), top);
    // GetParent answers with the owner for a popup, while GA_PARENT counts only a real parent and
    // so gives null.
    EXPECT_EQ(GetParent(popup), top);
    EXPECT_EQ(GetAncestor(popup, GA_PARENT), nullptr);
    EXPECT_EQ(GetAncestor(child, GA_ROOT), top);
    EXPECT_FALSE(IsChild(top, popup));
    EXPECT_EQ(GetWindow(child, GW_HWNDNEXT), nullptr);

    // Owned windows go before their owner.
    DestroyWindow(top);
    // The popup and top both have identifier 0: the first entry is the popup, the second its
    // owner, and the child follows its parent.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"destroy 0", "destroy 0", "destroy 1"}));
    EXPECT_FALSE(IsWindow(popup));
}

// Each owner's windows go before it, oldest first, each once, the windows they own before them; one made
// while its owner goes outlives it.
TEST_F(WindowTree, OwnedWindowsGoOldestFirstAndOnlyOnce) {
    HWND top = Make(nullptr, 0);
    auto popup = [](HWND owner, int id) {
        HWND window = Make(owner, 0, WS_POPUP);
        // For a window that is no child the menu argument means a menu, so the identifier is set
        // afterwards.
        SetWindowLongPtrA(window, GWLP_ID, id);
        return window;
    };
    HWND first = popup(top, 21);
    HWND second = popup(top, 22);
    HWND third = popup(top, 23);
    HWND ownedByFirst = popup(first, 24);
    HWND other = popup(Make(nullptr, 30), 31);
    ASSERT_EQ(GetWindow(ownedByFirst, GW_OWNER), first);

    // Taken out of the middle of the owner's windows first, so that 22 must not show up again when
    // top goes.
    DestroyWindow(second);
    g_seen.clear();
    DestroyWindow(top);
    // 24 belongs to 21 and goes before it, then comes 23, and top is last. The pair 30 and 31 has
    // an owner of its own and stays.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"destroy 24", "destroy 21", "destroy 23", "destroy 0"}));
    EXPECT_FALSE(IsWindow(third));
    EXPECT_TRUE(IsWindow(other));

    HWND owner = Make(nullptr, 40);
    HWND late = nullptr;
    g_onDestroy = [&](HWND window) {
        if (window == owner) {
            late = popup(owner, 41);
        }
    };
    DestroyWindow(owner);
    // The hook refers to local variables, so it must be gone before the test ends.
    g_onDestroy = nullptr;
    EXPECT_FALSE(IsWindow(owner));
    ASSERT_TRUE(IsWindow(late));
    EXPECT_EQ(GetWindow(late, GW_OWNER), owner);
    g_seen.clear();
    EXPECT_TRUE(DestroyWindow(late));
    EXPECT_EQ(g_seen, (std::vector<std::string>{"destroy 41"}));
    // Destroys window 30, which takes the popup it owns along.
    DestroyWindow(GetWindow(other, GW_OWNER));
    EXPECT_FALSE(IsWindow(other));
}

TEST_F(WindowTree, EnableAndShowReportTheStateBeforeAndNotifyOnlyOnChange) {
    HWND top = Make(nullptr, 0);
    HWND child = Make(top, 1);

    EXPECT_FALSE(EnableWindow(child, FALSE)); // was enabled
    EXPECT_TRUE(EnableWindow(child, FALSE));  // was disabled: no second message
    EXPECT_FALSE(IsWindowEnabled(child));
    EXPECT_TRUE(EnableWindow(child, TRUE));
    EXPECT_TRUE(IsWindowEnabled(child));
    // Three calls but two changes, hence two entries. Creating the visible windows added none.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"disable", "enable"}));

    g_seen.clear();
    EXPECT_TRUE(ShowWindow(child, SW_HIDE));
    EXPECT_FALSE(ShowWindow(child, SW_HIDE));
    // The second hide finds the window already hidden and adds nothing.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"hide", "changing", "changed"}));
    EXPECT_FALSE(IsWindowVisible(child));
    ShowWindow(child, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(child));

    // Visible needs every parent visible; the child's own bit is kept.
    ShowWindow(top, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(child));
    EXPECT_NE(GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE, 0);
    DestroyWindow(top);
}

TEST_F(WindowTree, PositionsAreTheParentsClientCoordinatesAndTheWindowMayCorrectThem) {
    HWND top = Make(nullptr, 0, WS_VISIBLE, 100, 50);
    HWND child = Make(top, 1, WS_VISIBLE, 10, 20);
    HWND grandchild = Make(child, 2, WS_VISIBLE, 3, 4);

    RECT rect{};
    GetWindowRect(grandchild, &rect);
    // The offsets add up: 100 + 10 + 3 = 113 and 50 + 20 + 4 = 74. The grandchild keeps its x of
    // 3, so the correction to 5 is not applied at creation.
    EXPECT_EQ(rect.left, 113);
    EXPECT_EQ(rect.top, 74);
    EXPECT_EQ(rect.right - rect.left, 50);
    POINT point{113, 74};
    ScreenToClient(child, &point);
    EXPECT_EQ(point.x, 3);
    EXPECT_EQ(point.y, 4);

    g_seen.clear();
    // SWP_NOZORDER makes the null second argument meaningless, so only place and size change. The
    // requested x is 0, which the procedure raises to 5.
    ASSERT_TRUE(SetWindowPos(child, nullptr, 0, 7, 30, 15, SWP_NOZORDER));
    EXPECT_EQ(g_seen, (std::vector<std::string>{"changing", "changed"}));
    GetClientRect(child, &rect);
    EXPECT_EQ(rect.right, 30);
    EXPECT_EQ(rect.bottom, 15);
    GetWindowRect(child, &rect);
    EXPECT_EQ(rect.left, 105); // the window held itself at x 5
    EXPECT_EQ(rect.top, 57);
    DestroyWindow(top);
}

TEST_F(WindowTree, StyleChangesAreAnnouncedAndPropertiesAndRegisteredMessagesAreByName) {
    HWND top = Make(nullptr, 0);
    SetWindowLongPtrA(top, GWL_EXSTYLE, WS_EX_CONTROLPARENT);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"style changing", "style changed"}));
    EXPECT_EQ(GetWindowLongPtrA(top, GWL_EXSTYLE), static_cast<LONG_PTR>(WS_EX_CONTROLPARENT));

    int data = 0;
    EXPECT_TRUE(SetPropA(top, "Owner", &data));
    EXPECT_EQ(GetPropA(top, "OWNER"), &data);
    EXPECT_EQ(RemovePropA(top, "owner"), &data);
    EXPECT_EQ(GetPropA(top, "Owner"), nullptr);

    UINT message = RegisterWindowMessageA("Ks7TestMessage");
    // Registered messages are numbered from 0xC000 up, clear of the WM_USER and WM_APP ranges.
    EXPECT_GE(message, 0xC000u);
    EXPECT_EQ(RegisterWindowMessageA("KS7TESTMESSAGE"), message);
    EXPECT_NE(RegisterWindowMessageA("Ks7OtherMessage"), message);
    DestroyWindow(top);
}

// A class's extra bytes are slots of their own for every window, zero at first, whether the class has a
// few of them or many; an index beyond them, unaligned or negative reads 0 and writes nothing.
TEST(WindowExtraBytes, EachWindowHasItsClassesSlots) {
    for (int slots : {1, 7, 8, 20}) {
        SCOPED_TRACE(slots);
        const std::string name = "ExtraBytes" + std::to_string(slots);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.cbWndExtra = slots * static_cast<int>(sizeof(LONG_PTR));
        windowClass.lpszClassName = name.c_str();
        ASSERT_NE(RegisterClassA(&windowClass), 0);
        HWND first = CreateWindowExA(0, name.c_str(), "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        HWND second = CreateWindowExA(0, name.c_str(), "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        for (int slot = 0; slot < slots; ++slot) {
            const int index = slot * static_cast<int>(sizeof(LONG_PTR));
            EXPECT_EQ(GetWindowLongPtrA(first, index), 0);
            // The call returns the value it replaces, here the initial zero.
            EXPECT_EQ(SetWindowLongPtrA(first, index, 100 + slot), 0);
        }
        const int beyond = slots * static_cast<int>(sizeof(LONG_PTR));
        // One index just past the last slot, one before the first, and one inside the slots' range
        // but not on a slot boundary.
        for (int index : {beyond, -static_cast<int>(sizeof(LONG_PTR)), 3}) {
            EXPECT_EQ(SetWindowLongPtrA(first, index, 7), 0) << index;
            EXPECT_EQ(GetWindowLongPtrA(first, index), 0) << index;
        }
        for (int slot = 0; slot < slots; ++slot) {
            const int index = slot * static_cast<int>(sizeof(LONG_PTR));
            // Read again after the refused writes: none of them may have reached a slot of this
            // window or of the second one.
            EXPECT_EQ(GetWindowLongPtrA(first, index), 100 + slot);
            EXPECT_EQ(GetWindowLongPtrA(second, index), 0);
        }
        // Both windows go first, since a class that still has windows cannot be unregistered.
        DestroyWindow(first);
        DestroyWindow(second);
        EXPECT_TRUE(UnregisterClassA(name.c_str(), nullptr));
    }
}

// Properties by name, without regard to letter case: several on one window, a name that begins another,
// a property set again, and one removed that is not there.
TEST(WindowProperties, EachNameHoldsItsOwnData) {
    HWND window = CreateWindowExA(0, "Static", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    int a = 0;
    int b = 0;
    int c = 0;
    EXPECT_TRUE(SetPropA(window, "Own", &a));
    EXPECT_TRUE(SetPropA(window, "OwnerOfALongerName", &b));
    EXPECT_EQ(GetPropA(window, "OWN"), &a);
    EXPECT_EQ(GetPropA(window, "ownerofalongername"), &b);
    // Longer than one stored name and a beginning of the other, so only a comparison of whole
    // names gives null.
    EXPECT_EQ(GetPropA(window, "Owne"), nullptr);
    EXPECT_EQ(GetPropA(window, "OwnerOfALongerNames"), nullptr);
    EXPECT_EQ(GetPropA(window, ""), nullptr);
    EXPECT_TRUE(SetPropA(window, "own", &c));
    EXPECT_EQ(GetPropA(window, "Own"), &c);
    EXPECT_EQ(RemovePropA(window, "Missing"), nullptr);
    EXPECT_EQ(RemovePropA(window, "OWN"), &c);
    // Had the second set added an entry instead of replacing the first, the old pointer to a would
    // appear here.
    EXPECT_EQ(GetPropA(window, "Own"), nullptr);
    EXPECT_EQ(GetPropA(window, "OwnerOfALongerName"), &b);
    EXPECT_FALSE(SetPropA(window, nullptr, &a));
    EXPECT_EQ(GetPropA(window, nullptr), nullptr);
    DestroyWindow(window);
    EXPECT_EQ(GetPropA(window, "OwnerOfALongerName"), nullptr);
}

TEST_F(WindowTree, TheFocusLeavesAWindowBeforeItIsDestroyed) {
    HWND top = Make(nullptr, 0);
    HWND child = Make(top, 1);
    // SetFocus returns the window that had the focus before; null means that none had it.
    ASSERT_EQ(SetFocus(child), nullptr);
    g_seen.clear();

    DestroyWindow(top);
    // The focus is in the child, yet it is taken away before even top gets its WM_DESTROY, and no
    // other window receives it.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"killfocus 1", "destroy 0", "destroy 1"}));
    EXPECT_EQ(GetFocus(), nullptr);
}

} // namespace
