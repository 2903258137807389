/*
 * Posts messages to a test window, pumps the queue and compares what was handled with an expected
 * list. The window procedure, and in one test a message filter, append to the same global log, so
 * it shows the order across both. They are plain functions without an object, which is why the log
 * and the window are globals that the fixture sets anew for each test. The last test works without
 * the queue and checks that characters and keys map to each other both ways.
 */
#include "platform/win32/MessageQueue.h"
#include "platform/win32/Keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_handled;
HWND g_window = nullptr;

LRESULT CALLBACK QueueProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER) {
        g_handled.push_back("user " + std::to_string(wParam));
        // Only 1 posts a follow-up. The 3 posts nothing more, so the pump comes to an end.
        if (wParam == 1) {
            PostMessageA(window, WM_USER, 3, 0); // posted while handling: handled in the same pump
        }
    } else if (message == WM_KEYDOWN) {
        // The high bit is set while the key is down.
        bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
        // Virtual keys of letters equal their capitals and read well in the log; Ctrl appears as
        // \x11 and Shift as \x10.
        g_handled.push_back(std::string("keydown ") + static_cast<char>(wParam) +
                            (control ? " with ctrl" : ""));
    } else if (message == WM_CHAR) {
        g_handled.push_back("char " + std::to_string(wParam));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

BOOL SwallowUserTwo(MSG* message) {
    if (message->message == WM_USER && message->wParam == 2) {
        g_handled.push_back("filtered 2");
        return TRUE;
    }
    return FALSE;
}

class MessageQueue : public ::testing::Test {
protected:
    // Once for the whole suite, since registering a class name a second time fails.
    static void SetUpTestSuite() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = QueueProcedure;
        windowClass.lpszClassName = "QueueWindow";
        RegisterClassA(&windowClass);
    }
    void SetUp() override {
        g_handled.clear();
        platform::ResetKeyboard();
        g_window = CreateWindowExA(0, "QueueWindow", "", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                   nullptr);
    }
    void TearDown() override {
        DestroyWindow(g_window);
        // Empties the queue so that nothing left over reaches the next test.
        platform::PumpMessages();
    }
};

TEST_F(MessageQueue, PostedMessagesWaitForThePumpAndPassTheFilterFirst) {
    platform::MessageFilter previous = platform::SetMessageFilter(&SwallowUserTwo);
    PostMessageA(g_window, WM_USER, 1, 0);
    PostMessageA(g_window, WM_USER, 2, 0);
    EXPECT_TRUE(g_handled.empty());
    EXPECT_EQ(platform::PostedMessageCount(), 2u);

    // The count covers user 1, the filtered 2 and the 3 posted during the pump.
    EXPECT_EQ(platform::PumpMessages(), 3);
    // The filter is global and would go on swallowing messages in later tests.
    platform::SetMessageFilter(previous);
    EXPECT_EQ(g_handled, (std::vector<std::string>{"user 1", "filtered 2", "user 3"}));
    EXPECT_EQ(platform::PostedMessageCount(), 0u);
}

TEST_F(MessageQueue, MessagesOfAWindowThatGoesAreDropped) {
    PostMessageA(g_window, WM_USER, 7, 0);
    DestroyWindow(g_window);
    // A message already queued for the window is dropped uncounted, while posting to the dead
    // handle below fails at once.
    EXPECT_EQ(platform::PumpMessages(), 0);
    EXPECT_FALSE(PostMessageA(g_window, WM_USER, 8, 0));
    EXPECT_TRUE(g_handled.empty());
}

// The key state a handler sees is the one of the message it handles, and a key-down gives its character
// right after it.
TEST_F(MessageQueue, KeysTranslateToCharactersWithTheStateOfTheirTime) {
    // Everything is posted before the pump runs, so the key state has to follow the messages as
    // they are taken out. Ctrl+V gives 86 - 64 = 22, Shift+A gives 65, Shift with minus gives '_'
    // (95), and A after the release of Shift gives 97. Key-ups are not logged.
    PostMessageA(g_window, WM_KEYDOWN, VK_CONTROL, 1);
    PostMessageA(g_window, WM_KEYDOWN, 'V', 1);
    PostMessageA(g_window, WM_KEYUP, 'V', 1);
    PostMessageA(g_window, WM_KEYUP, VK_CONTROL, 1);
    PostMessageA(g_window, WM_KEYDOWN, VK_SHIFT, 1);
    PostMessageA(g_window, WM_KEYDOWN, 'A', 1);
    PostMessageA(g_window, WM_KEYDOWN, VK_OEM_MINUS, 1);
    PostMessageA(g_window, WM_KEYUP, VK_SHIFT, 1);
    PostMessageA(g_window, WM_KEYDOWN, 'A', 1);
    platform::PumpMessages();

    EXPECT_EQ(g_handled, (std::vector<std::string>{"keydown \x11 with ctrl", "keydown V with ctrl", "char 22",
                                                   "keydown \x10", "keydown A", "char 65", "keydown \xBD",
                                                   "char 95", "keydown A", "char 97"}));
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
}

struct LayoutCase {
    char character;
    int key;
    bool shift;
};

TEST(KeyboardLayout, TypedCharactersComeBackFromTheirKeys) {
    const LayoutCase cases[] = {{'a', 'A', false},      {'Z', 'Z', true},          {'7', '7', false},
                                {'&', '7', true},       {'_', VK_OEM_MINUS, true}, {'-', VK_OEM_MINUS, false},
                                {' ', VK_SPACE, false}, {'\b', VK_BACK, false}};
    for (const LayoutCase& c : cases) {
        std::optional<platform::KeyStroke> stroke = platform::KeyOfCharacter(c.character);
        ASSERT_TRUE(stroke) << c.character;
        EXPECT_EQ(stroke->virtualKey, c.key) << c.character;
        EXPECT_EQ(stroke->shift, c.shift) << c.character;
        // CharacterOfKey depends on the keyboard state, so Shift is set just as the stroke
        // demands, with nothing left from the case before.
        platform::ResetKeyboard();
        platform::SetKeyDown(VK_SHIFT, stroke->shift);
        EXPECT_EQ(platform::CharacterOfKey(stroke->virtualKey), c.character);
    }
    platform::ResetKeyboard();
    // 0x82 is only the first half of a double-byte character, and no key types it.
    EXPECT_FALSE(platform::KeyOfCharacter('\x82'));
}

} // namespace
