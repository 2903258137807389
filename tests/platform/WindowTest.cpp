/*
 * Checks window creation, nested sending and destruction through the Win32 calls, with one window
 * procedure that writes what reaches it into a shared trace. The fixture registers the window
 * class once for the suite and empties the trace before each test, so a test compares only its own
 * messages. Windows are told apart in the trace by the id given at creation, and the peer handle
 * must be set before the nested send test starts its exchange.
 */
#include "platform/win32/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_trace;
HWND g_peer = nullptr;

LRESULT CALLBACK TracingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER) {
        g_trace.push_back("enter " + std::to_string(wParam));
        // Ping-pong between the two windows until the count runs out: every send nests in the one before.
        LRESULT inner = wParam > 0 ? SendMessageA(window == g_peer ? GetParent(window) : g_peer, WM_USER,
                                                  wParam - 1, lParam)
                                   : 0;
        g_trace.push_back("leave " + std::to_string(wParam));
        return inner + 1;
    }
    if (message == WM_DESTROY || message == WM_NCDESTROY) {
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
    void SetUp() override { g_trace.clear(); }

    static HWND Make(HWND parent, int id) {
        return CreateWindowExA(0, "TracingWindow", "", parent != nullptr ? WS_CHILD : 0, 0, 0, 10, 10, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
};

TEST_F(WindowRegistry, SendMessageIsSynchronousAndReentrant) {
    HWND top = Make(nullptr, 0);
    g_peer = Make(top, 1);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(g_peer, nullptr);

    // The send with 0 returns 0 + 1 = 1 and each outer level adds one, so starting at 3 gives 4.
    EXPECT_EQ(SendMessageA(top, WM_USER, 3, 0), 4);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"enter 3", "enter 2", "enter 1", "enter 0", "leave 0",
                                                 "leave 1", "leave 2", "leave 3"}));
    DestroyWindow(top);
    g_peer = nullptr;
}

TEST_F(WindowRegistry, DestroyOrderAndHandlesNeverComeBack) {
    HWND top = Make(nullptr, 0);
    HWND child = Make(top, 1);
    HWND grandchild = Make(child, 2);
    ASSERT_TRUE(IsWindow(grandchild));

    EXPECT_TRUE(DestroyWindow(top));
    // The first message goes from parent to child, the second from child to parent.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"destroy 0", "destroy 1", "destroy 2", "ncdestroy 2",
                                                 "ncdestroy 1", "ncdestroy 0"}));
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(IsWindow(grandchild));
    EXPECT_FALSE(DestroyWindow(top));
    // A live window would answer 1 here, so 0 shows that the procedure was not reached.
    EXPECT_EQ(SendMessageA(top, WM_USER, 0, 0), 0);

    HWND next = Make(nullptr, 3);
    EXPECT_NE(next, top);
    EXPECT_NE(next, child);
    EXPECT_NE(next, grandchild);
    DestroyWindow(next);
}

TEST_F(WindowRegistry, UnknownClassOrParentCreatesNothing) {
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    // The parent handle is not null but names no window.
    EXPECT_EQ(Make(reinterpret_cast<HWND>(0x4), 1), nullptr);
    EXPECT_FALSE(IsWindow(nullptr));
}

} // namespace
