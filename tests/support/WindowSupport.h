// Shared by the window tests: a top-level parent window that records the notifications its children send
// and lets a test answer them, and the test program's own resource table.
#pragma once

#include "platform/win32/Window.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct Note {
    UINT message; // WM_COMMAND, WM_NOTIFY, WM_VSCROLL or WM_HSCROLL
    UINT code;    // notification code (scroll code for WM_VSCROLL)
    int id;       // the control's identifier
    HWND from;
};

// Every note since the parent was made, in order.
std::vector<Note>& Notes();
// Codes of the notes of one message kind (WM_COMMAND by default) from one control.
std::vector<UINT> CodesFrom(int id, UINT message = WM_COMMAND);

// Called for every message to the parent before it is recorded; a value stops the default answer.
using Answer = std::function<std::optional<LRESULT>(HWND parent, UINT message, WPARAM wParam, LPARAM lParam)>;

// A visible, enabled top-level window; clears the notes and installs the answer.
class Parent {
public:
    explicit Parent(Answer answer = {});
    ~Parent();
    Parent(const Parent&) = delete;
    Parent& operator=(const Parent&) = delete;
    HWND handle() const { return m_handle; }
    operator HWND() const { return m_handle; }

    // A visible child control of the given class, style and identifier.
    HWND Add(const char* className, int id, DWORD style, const char* text = "", int width = 100,
             int height = 20);

private:
    HWND m_handle = nullptr;
};

// The module handle of the test program, whose resource table holds the templates below.
HINSTANCE TestModule();

// Dialog templates of the test program.
inline constexpr UINT kFormTemplate = 100;   // a child form with the controls of a settings page
inline constexpr UINT kModalTemplate = 101;  // a captioned popup with an edit, OK and Cancel
inline constexpr UINT kNestedTemplate = 102; // an edit, a control parent (filled in by the test), a button
inline constexpr UINT kChainTemplate = 103;  // found only in the second resource module
inline constexpr UINT kStringInFirst = 500;

// A second resource module (its handle is an address inside the test program that holds no other
// table), for lookups through the extension-library chain.
HINSTANCE SecondModule();

std::string Text(HWND window);

} // namespace testsupport
