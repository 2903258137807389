#include "framework/util/TVKMaskedEdit.h"

#include "platform/mfc/Exception.h"
#include "platform/win32/Beep.h"
#include "platform/win32/Edit.h"
#include "platform/win32/Keyboard.h"
#include "platform/win32/MessageQueue.h"
#include "platform/win32/ToolTip.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// This set and the next differ only in the minus sign, so the same typed "-" is refused with one
// and accepted with the other.
constexpr const char* kHandlerName = "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kDeviceId = "-_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr UINT kSimpleBeep = 0xFFFFFFFF;

class MaskedEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                    nullptr));
        platform::ClearBeeps();
    }
    // Resetting the keyboard keeps a key marked as held from reaching the next test.
    void TearDown() override {
        parent.DestroyWindow();
        platform::ResetKeyboard();
    }

    // Returns the result of the creation so that a test can stop at once when there is no window
    // to work with.
    BOOL Make(CTVKMaskedEdit& edit, DWORD style = 0) {
        return edit.Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | style,
                           RECT{10, 10, 200, 30}, &parent, 1);
    }
    static std::string Text(const CWnd& edit) {
        CString text;
        edit.GetWindowText(text);
        return text.str();
    }

    CWnd parent;
};

// Each case gives the text before and after typing and the number of beeps. A refusal affects only
// its own character: typing "a-" after "x" leaves "xa" and one beep.
TEST_F(MaskedEditTest, TypedCharactersPassOrAreRefusedWithABeep) {
    const struct {
        const char* typed; // code page 932
        DWORD style;
        bool control;
        const char* allowed;
        const char* before;
        const char* after;
        int beeps;
    } cases[] = {
        {"_", 0, false, kHandlerName, "", "_", 0},
        {"7", 0, false, kHandlerName, "", "7", 0},
        {" ", 0, false, kHandlerName, "", "", 1},
        {"-", 0, false, kHandlerName, "", "", 1},
        {"-", 0, false, kDeviceId, "", "-", 0},
        {"a-", 0, false, kHandlerName, "x", "xa", 1},
        // With Ctrl held every character passes.
        {"-", 0, true, kHandlerName, "", "-", 0},
        // Tested folded by the style, inserted folded by the edit.
        {"a", ES_UPPERCASE, false, "ABC", "", "A", 0},
        {"d", ES_UPPERCASE, false, "ABC", "", "", 1},
        {"B", ES_LOWERCASE, false, "abc", "", "b", 0},
        {"a", 0, false, "ABC", "", "", 1},
        // An empty set allows every character.
        {"%", 0, false, "", "", "%", 0},
        {" ", 0, false, "", "", " ", 0},
        // Characters that are not printable pass.
        {"\b", 0, false, "xyz", "ab", "a", 0},
        // A half-width katakana is a printable single byte.
        {"\xB1", 0, false, kHandlerName, "", "", 1},
        {"\xB1", 0, false, "", "", "\xB1", 0},
        // A double-byte character is tested whole: katakana a is in the set, and A, its second byte, is not.
        {"\x83\x41", 0, false, "\x83\x41", "", "\x83\x41", 0},
        {"A", 0, false, "\x83\x41", "", "", 1},
        // The long-vowel mark is refused with both its bytes, so the next letter goes in on its own.
        {"\x81\x5B"
         "a",
         0, false, kHandlerName, "", "a", 1},
        {"\x82\xA0", 0, false, "", "", "\x82\xA0", 0},
        {"\x82\xA0", 0, true, kHandlerName, "", "\x82\xA0", 0},
    };
    for (const auto& c : cases) {
        // A new control for each case, because the case's style is passed at creation.
        CTVKMaskedEdit edit;
        ASSERT_TRUE(Make(edit, c.style));
        edit.m_allowed = c.allowed;
        edit.SetWindowText(c.before);
        // Cleared after the starting text is set, so that only beeps from the typing are counted.
        platform::ClearBeeps();
        // TypeKeys names no window, so the click comes first to direct the keys to this control.
        testkit::Click(edit.m_hWnd);
        if (c.control) {
            // Ctrl held while characters arrive, as with AltGr or an input method.
            platform::SetKeyDown(VK_CONTROL, true);
            // Each byte is its own message, so a double-byte character arrives as two. The cast
            // keeps bytes from 0x80 up from turning negative where char is signed.
            for (const char* byte = c.typed; *byte != '\0'; ++byte) {
                PostMessageA(edit.m_hWnd, WM_CHAR, static_cast<unsigned char>(*byte), 1);
            }
            // Posted messages wait in the queue, so they must be handled before Ctrl is released;
            // otherwise the control would see the key as up.
            testkit::Pump();
            platform::SetKeyDown(VK_CONTROL, false);
        } else {
            testkit::TypeKeys(c.typed);
        }
        EXPECT_EQ(Text(edit), c.after) << "typed \"" << c.typed << "\" with \"" << c.allowed << "\"";
        // Compares the whole log, so both the number and the kind of beeps must match. A refused
        // double-byte character counts as one beep, not two.
        EXPECT_EQ(platform::Beeps(), std::vector<UINT>(static_cast<std::size_t>(c.beeps), kSimpleBeep))
            << "typed \"" << c.typed << "\" with \"" << c.allowed << "\"";
    }
}

TEST_F(MaskedEditTest, PastedTextIsNotFiltered) {
    CTVKMaskedEdit edit;
    ASSERT_TRUE(Make(edit));
    edit.m_allowed = kHandlerName;
    testkit::Paste(edit.m_hWnd, "a b-c");
    EXPECT_EQ(Text(edit), "a b-c");
    EXPECT_TRUE(platform::Beeps().empty());
}

// Follows one tooltip through its life: refused without a window, created on the first text,
// switched off and on, made again after a settings change, and destroyed with the control.
TEST_F(MaskedEditTest, TheTooltipIsMadeThroughTheManagerAndFollowsTheControl) {
    CTVKMaskedEdit edit;
    bool refused = false;
    try {
        edit.SetToolTip("name");
    } catch (CException* exception) {
        refused = exception->IsKindOf(RUNTIME_CLASS(CInvalidArgException)) != FALSE;
        // An exception caught by pointer belongs to the handler, which must free it with Delete.
        exception->Delete();
    }
    EXPECT_TRUE(refused) << "a control without a window";
    ASSERT_TRUE(Make(edit));
    edit.SetToolTip(nullptr);
    EXPECT_EQ(edit.m_toolTip, nullptr); // nothing to switch off

    // Asks the tooltip for the text registered for this control, so it can be called only while
    // m_toolTip is set.
    auto tipText = [&edit] {
        CString text;
        edit.m_toolTip->GetText(text, &edit);
        return text.str();
    };
    edit.SetToolTip("first");
    ASSERT_NE(edit.m_toolTip, nullptr);
    // The handle is kept to tell later whether the same window is still in use or a new one has
    // taken its place.
    HWND tip = edit.m_toolTip->m_hWnd;
    EXPECT_EQ(tipText(), "first");
    EXPECT_EQ(edit.m_toolTip->GetToolCount(), 1);
    EXPECT_TRUE(platform::ToolTipActive(tip));
    // A null text only deactivates the tooltip; its window stays, and the next text goes into it.
    edit.SetToolTip(nullptr);
    EXPECT_FALSE(platform::ToolTipActive(tip));
    edit.SetToolTip("second");
    EXPECT_EQ(edit.m_toolTip->m_hWnd, tip);
    EXPECT_EQ(tipText(), "second");
    EXPECT_TRUE(platform::ToolTipActive(tip));

    testkit::Click(edit.m_hWnd);
    // The tooltip sees mouse messages only if the control passes them on, so both halves of the
    // click must have reached it.
    EXPECT_EQ(platform::RelayedToolTipMessages(tip), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));

    // Only a change of the edit tooltips makes the tooltip again, with the text it had.
    edit.SendMessage(AFX_WM_UPDATETOOLTIPS, AFX_TOOLTIP_TYPE_TAB);
    EXPECT_EQ(edit.m_toolTip->m_hWnd, tip);
    edit.SendMessage(AFX_WM_UPDATETOOLTIPS, AFX_TOOLTIP_TYPE_ALL);
    HWND again = edit.m_toolTip->m_hWnd;
    EXPECT_NE(again, tip);
    EXPECT_FALSE(IsWindow(tip));
    EXPECT_EQ(tipText(), "second");
    // The new tooltip must have the control registered once, not twice.
    EXPECT_EQ(edit.m_toolTip->GetToolCount(), 1);

    // Destroying the control must clear the pointer as well as the window, so that no stale
    // tooltip is left to be used.
    edit.DestroyWindow();
    EXPECT_EQ(edit.m_toolTip, nullptr);
    EXPECT_FALSE(IsWindow(again));
}

} // namespace
