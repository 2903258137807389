/*
 * Checks the enabled state and the text of a window, both through the return values and through
 * the messages the window receives. A recording window procedure logs WM_ENABLE and WM_SETTEXT
 * into a shared list and then lets the default procedure do the work. Each test clears that list
 * after creating its window, so only its own calls are compared.
 */
#include "platform/win32/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_messages;

LRESULT CALLBACK Recording(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) {
        g_messages.push_back("enable " + std::to_string(wParam));
    } else if (message == WM_SETTEXT) {
        g_messages.push_back(std::string("settext ") + reinterpret_cast<LPCSTR>(lParam));
    }
    // The default procedure has to run after recording, since it is what stores the new text.
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow(DWORD style) {
    // A static initializer registers the class once per process; a second registration under the
    // same name would fail.
    static bool registered = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = Recording;
        windowClass.lpszClassName = "StateRecording";
        return RegisterClassA(&windowClass) != 0;
    }();
    EXPECT_TRUE(registered);
    return CreateWindowExA(0, "StateRecording", "start", style, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                           nullptr);
}

TEST(WindowState, EnableWindowAnnouncesOnlyChangesAndAnswersThePreviousState) {
    HWND window = MakeWindow(WS_DISABLED);
    g_messages.clear();
    EXPECT_FALSE(IsWindowEnabled(window));
    // EnableWindow answers whether the window was disabled before, not whether the call succeeded.
    // Of the four calls only the first and third change the state, hence two messages.
    EXPECT_TRUE(EnableWindow(window, TRUE)) << "it was disabled";
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_FALSE(EnableWindow(window, TRUE));
    EXPECT_FALSE(EnableWindow(window, FALSE));
    EXPECT_TRUE(EnableWindow(window, FALSE));
    EXPECT_EQ(g_messages, (std::vector<std::string>{"enable 1", "enable 0"}));
    EXPECT_NE(GetWindowLongPtrA(window, GWL_STYLE) & WS_DISABLED, 0);
    DestroyWindow(window);
    EXPECT_FALSE(EnableWindow(window, TRUE));
    EXPECT_FALSE(IsWindowEnabled(window));
}

TEST(WindowState, TextGoesThroughTheTextMessages) {
    HWND window = MakeWindow(0);
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(GetWindowTextLengthA(window), 5);
    EXPECT_EQ(GetWindowTextA(window, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "start");
    g_messages.clear();
    EXPECT_TRUE(SetWindowTextA(window, "a longer text"));
    EXPECT_EQ(g_messages, (std::vector<std::string>{"settext a longer text"}));
    EXPECT_EQ(GetWindowTextLengthA(window), 13);
    // Eight bytes hold seven characters and the terminator, so the 13-character text is cut to "a
    // longe".
    EXPECT_EQ(GetWindowTextA(window, buffer, sizeof buffer), 7) << "cut to the buffer with its terminator";
    EXPECT_STREQ(buffer, "a longe");
    EXPECT_EQ(GetWindowTextA(window, buffer, 0), 0);
    DestroyWindow(window);
    // Spoils the buffer so that the empty string below must come from the failed call.
    buffer[0] = 'x';
    EXPECT_EQ(GetWindowTextA(window, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(GetWindowTextLengthA(window), 0);
}

} // namespace
