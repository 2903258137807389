/*
 * Drives a single-line edit control both as a program does, by window messages, and as a person
 * does, by simulated keys and pastes, then checks the text and notifications that follow. Each
 * test builds its own parent window and adds edits to it by control id. The notes behind CodesFrom
 * pile up during a test, so Notes().clear() has to come before the step whose codes are to be seen
 * alone.
 */
#include "support/WindowSupport.h"

#include "platform/win32/Clipboard.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Focus.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CodesFrom;
using testsupport::Notes;
using testsupport::Text;

TEST(Edit, SettingTheTextNotifiesAtOnceEvenWhenItIsTheSame) {
    std::vector<std::string> textsSeen;
    testsupport::Parent parent(
        [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            // The text is read inside the handler, which shows that the new text is already in
            // place when EN_CHANGE arrives.
            if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
                textsSeen.push_back(Text(reinterpret_cast<HWND>(lParam)));
            }
            return std::nullopt;
        });
    HWND edit = parent.Add(WC_EDITA, 7, 0);
    SendMessageA(edit, EM_LIMITTEXT, 3, 0);

    SetWindowTextA(edit, "12345");
    EXPECT_EQ(textsSeen, (std::vector<std::string>{"12345"})); // inside the call, and past the limit
    SetWindowTextA(edit, "12345");
    EXPECT_EQ(CodesFrom(7), (std::vector<UINT>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(SendMessageA(edit, EM_GETMODIFY, 0, 0), FALSE);
}

TEST(Edit, TheLimitHoldsForTypingAndPastingOnly) {
    testsupport::Parent parent;
    HWND edit = parent.Add(WC_EDITA, 7, 0);
    SendMessageA(edit, EM_LIMITTEXT, 4, 0);

    testkit::TypeText(edit, "12345");
    EXPECT_EQ(Text(edit), "1234");
    // One change per key that went in, and the refused key reports the full edit.
    EXPECT_EQ(CodesFrom(7), (std::vector<UINT>{EN_SETFOCUS, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE,
                                               EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_MAXTEXT}));

    // One character against a limit of 4 leaves room for three, so "abcdef" goes in as "abc". The
    // notes are cleared after the typing so that only the paste's codes are compared.
    testkit::Clear(edit);
    testkit::TypeText(edit, "9");
    Notes().clear();
    testkit::Paste(edit, "abcdef");
    EXPECT_EQ(Text(edit), "9abc"); // the paste is cut to what fits
    EXPECT_EQ(CodesFrom(7), (std::vector<UINT>{EN_MAXTEXT, EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(SendMessageA(edit, EM_GETMODIFY, 0, 0), TRUE);

    SetWindowTextA(edit, "a longer text");
    EXPECT_EQ(Text(edit), "a longer text");
}

struct StyleCase {
    DWORD style;
    const char* typed;
    const char* expected;
};

TEST(Edit, StylesActOnTypedCharacters) {
    const StyleCase cases[] = {
        {0, "aB-1", "aB-1"},
        {ES_NUMBER, "1a2-3 ", "123"},
        {ES_UPPERCASE, "aB-1", "AB-1"},
        {ES_LOWERCASE, "aB-1", "ab-1"},
        {ES_READONLY, "aB-1", ""},
    };
    // A new edit for each style keeps one case's text out of the next.
    for (const StyleCase& c : cases) {
        testsupport::Parent parent;
        HWND edit = parent.Add(WC_EDITA, 7, c.style);
        testkit::TypeText(edit, c.typed);
        EXPECT_EQ(Text(edit), c.expected) << "style " << c.style;
    }
}

TEST(Edit, PastedTextIsNotFilteredByTheTypingStyles) {
    testsupport::Parent parent;
    HWND edit = parent.Add(WC_EDITA, 7, ES_NUMBER | ES_UPPERCASE);
    // The small letters and the hyphen survive both styles; the cut comes at the line break, since
    // the edit holds one line.
    testkit::Paste(edit, "ab-12\r\nsecond line");
    EXPECT_EQ(Text(edit), "ab-12");

    HWND readOnly = parent.Add(WC_EDITA, 8, ES_READONLY);
    testkit::Paste(readOnly, "x");
    EXPECT_EQ(Text(readOnly), "");
}

TEST(Edit, SelectionBackspaceAndDoubleByteCharacters) {
    testsupport::Parent parent;
    HWND edit = parent.Add(WC_EDITA, 7, 0);
    SetWindowTextA(edit, "hello");
    // PressKey and TypeKeys name no window, so the edit needs the focus first.
    SetFocus(edit);

    // The end is exclusive: 1 to 3 covers "el".
    SendMessageA(edit, EM_SETSEL, 1, 3);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 3u);
    testkit::PressKey('C', testkit::kControl);
    EXPECT_EQ(platform::ClipboardText(), "el");
    testkit::TypeKeys("X");
    EXPECT_EQ(Text(edit), "hXlo");
    testkit::PressKey(VK_BACK);
    testkit::PressKey(VK_BACK);
    EXPECT_EQ(Text(edit), "lo");

    // "割込" in code page 932: two characters of two bytes each, typed byte by byte.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    testkit::TypeKeys("\x8A\x84\x8D\x9E");
    EXPECT_EQ(Text(edit), "\x8A\x84\x8D\x9E");
    // One Backspace must take both bytes of the last character; half of it would leave a stray
    // lead byte.
    testkit::PressKey(VK_BACK);
    EXPECT_EQ(Text(edit), "\x8A\x84");
    testkit::PressKey(VK_HOME);
    testkit::PressKey(VK_DELETE);
    EXPECT_EQ(Text(edit), "");
}

} // namespace
