/*
 * Tests how a window message finds its handler through the message maps of a class and its bases.
 * The fixture's window belongs to a class without a map, so a lookup goes on to DerivedWindow's
 * entries and from there to BaseWindow's. Handlers leave a line in the shared g_calls, or show
 * their effect in SendMessage's result or in the window's position. The tests send messages by
 * hand or let real edit controls notify their parent, then compare the log, where order counts as
 * much as content.
 */
#include "platform/mfc/ToolTip.h"
#include "platform/mfc/Wnd.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

class BaseWindow : public CWnd {
protected:
    afx_msg void OnFirst() { g_calls.push_back("base first"); }
    afx_msg void OnSecond() { g_calls.push_back("base second"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWindow, CWnd)
ON_BN_CLICKED(1, &BaseWindow::OnFirst)
ON_BN_CLICKED(2, &BaseWindow::OnSecond)
END_MESSAGE_MAP()

class DerivedWindow : public BaseWindow {
protected:
    // Has a name of its own and overrides nothing: it replaces OnFirst because the derived map has
    // an entry for the same control and code, and that map is searched first.
    afx_msg void OnFirstHere() { g_calls.push_back("derived first"); }
    afx_msg void OnEditChange() { g_calls.push_back("edit changed"); }
    afx_msg void OnEditKillFocus() { g_calls.push_back("edit lost the focus"); }
    // What is stored in *result becomes the return value of the WM_NOTIFY, so the sender sees 5.
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result) {
        g_calls.push_back("double click from " + std::to_string(header->idFrom));
        *result = 5;
    }
    afx_msg void OnChar(UINT character, UINT repeat, UINT flags) {
        g_calls.push_back("char " + std::string(1, static_cast<char>(character)) + " " +
                          std::to_string(repeat) + " " + std::to_string(flags));
    }
    // Passes the message on by hand, since an entry in the map takes it away from CWnd's own
    // handler.
    afx_msg void OnDestroy() {
        g_calls.push_back("destroy");
        CWnd::OnDestroy();
    }
    afx_msg LRESULT OnUpdateToolTips(WPARAM types, LPARAM) {
        g_calls.push_back("tooltips " + std::to_string(types));
        return 0;
    }
    // Keeps no log; the sum shows that both parameters arrive and that the result travels back, as
    // in 40 + 2 = 42.
    afx_msg LRESULT OnUserMessage(WPARAM wParam, LPARAM lParam) {
        return static_cast<LRESULT>(wParam) + lParam;
    }
    // Runs before the move takes place, so changing the structure changes where the window ends
    // up.
    afx_msg void OnWindowPosChanging(WINDOWPOS* position) {
        position->x = 3; // the window keeps itself at x 3
        CWnd::OnWindowPosChanging(position);
    }
    DECLARE_MESSAGE_MAP()
};

// Naming BaseWindow here links the two maps. A click on control 2 has no entry in this one and is
// found in the base's.
BEGIN_MESSAGE_MAP(DerivedWindow, BaseWindow)
ON_BN_CLICKED(1, &DerivedWindow::OnFirstHere)
ON_EN_CHANGE(3, &DerivedWindow::OnEditChange)
ON_EN_KILLFOCUS(3, &DerivedWindow::OnEditKillFocus)
ON_NOTIFY(NM_DBLCLK, 4, &DerivedWindow::OnDoubleClick)
ON_WM_CHAR()
ON_WM_DESTROY()
ON_REGISTERED_MESSAGE(AFX_WM_UPDATETOOLTIPS, &DerivedWindow::OnUpdateToolTips)
ON_MESSAGE(WM_USER + 5, &DerivedWindow::OnUserMessage)
ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

// A class without a map of its own dispatches through its base's.
class MaplessWindow : public DerivedWindow {};

class MessageMaps : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        ASSERT_TRUE(window.CreateEx(0, nullptr, "maps", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                    nullptr));
    }
    // Builds the message as a control would: id in the low word, notification code in the high
    // word, a window handle in lParam. The window's own handle serves, as no real control is
    // needed.
    LRESULT Command(int id, WORD code) {
        return window.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), code),
                                  reinterpret_cast<LPARAM>(window.m_hWnd));
    }
    MaplessWindow window;
};

TEST_F(MessageMaps, TheClassesOwnEntryComesFirstThenTheBaseClasses) {
    EXPECT_EQ(Command(1, BN_CLICKED), 1);
    EXPECT_EQ(Command(2, BN_CLICKED), 1);
    EXPECT_EQ(Command(9, BN_CLICKED), 0); // nobody handles it
    EXPECT_EQ(Command(1, EN_CHANGE), 0);  // same control, other code
    EXPECT_EQ(g_calls, (std::vector<std::string>{"derived first", "base second"}));

    // With an info structure passed in, OnCmdMsg reports who would handle the command instead of
    // calling the handler.
    AFX_CMDHANDLERINFO info{};
    EXPECT_TRUE(window.OnCmdMsg(2, BN_CLICKED, nullptr, &info));
    EXPECT_EQ(info.pTarget, &window);
    EXPECT_EQ(g_calls.size(), 2u); // asking does not call
}

TEST_F(MessageMaps, ControlNotificationsReachTheParentsHandlers) {
    // For a child window the menu parameter carries the control id, so this edit is the control 3
    // of the derived map.
    HWND edit = CreateWindowExA(0, WC_EDITA, "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, window.m_hWnd,
                                reinterpret_cast<HMENU>(3), nullptr, nullptr);
    HWND other = CreateWindowExA(0, WC_EDITA, "", WS_CHILD | WS_VISIBLE, 0, 30, 50, 20, window.m_hWnd,
                                 reinterpret_cast<HMENU>(8), nullptr, nullptr);
    // The text change gives EN_CHANGE, and moving the focus to the other edit gives EN_KILLFOCUS,
    // hence the order in the log.
    SetWindowTextA(edit, "1");
    ::SetFocus(edit);
    ::SetFocus(other);
    SetWindowTextA(other, "2"); // another control's change has no handler
    EXPECT_EQ(g_calls, (std::vector<std::string>{"edit changed", "edit lost the focus"}));
}

TEST_F(MessageMaps, HandlersGetTheArgumentsOfTheirKind) {
    NMHDR header{window.m_hWnd, 4, NM_DBLCLK};
    EXPECT_EQ(window.SendMessage(WM_NOTIFY, 4, reinterpret_cast<LPARAM>(&header)), 5);
    header.code = NM_CLICK;
    EXPECT_EQ(window.SendMessage(WM_NOTIFY, 4, reinterpret_cast<LPARAM>(&header)), 0);
    // The low word 2 is the repeat count and the high word 0x1E the flags, logged in decimal as
    // 30.
    window.SendMessage(WM_CHAR, 'q', MAKELPARAM(2, 0x1E));
    window.SendMessage(AFX_WM_UPDATETOOLTIPS, AFX_TOOLTIP_TYPE_EDIT, 0);
    EXPECT_EQ(window.SendMessage(WM_USER + 5, 40, 2), 42);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"double click from 4", "char q 2 30", "tooltips 32"}));

    // Asks for x 50 and y 60. The handler rewrites x alone, so the window lands at 3, 60.
    window.SetWindowPos(nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT rect{};
    window.GetWindowRect(&rect);
    EXPECT_EQ(rect.left, 3);
    EXPECT_EQ(rect.top, 60);

    // Emptied so that the comparison below sees just what destruction logs.
    g_calls.clear();
    window.DestroyWindow();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"destroy"}));
    EXPECT_EQ(window.m_hWnd, nullptr);
}

} // namespace
