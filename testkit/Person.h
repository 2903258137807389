// Acting on windows as a person does: every action goes through the input messages that the person's
// keyboard and mouse would post, and the queue is pumped after each of them. A person cannot reach a
// window that is hidden or disabled (or lies in a hidden or disabled window): such an action is refused
// with testkit::Refused. Texts are code page 932.
#pragma once

#include "platform/mfc/Dialog.h"
#include "platform/win32/Keyboard.h"
#include "platform/win32/Window.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace testkit {

struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum Modifiers : unsigned { kNoModifier = 0, kShift = 1, kControl = 2, kAlt = 4 };

// Handles every posted message, as the message loop does between two actions; the number handled.
int Pump();

// Why a person cannot act on the window now; empty when they can.
std::string WhyUnusable(HWND window);

// A left click in the window: the middle of a button, the end of an edit's text, a combo box's field
// (which opens or closes its list).
void Click(HWND window);
// Clicks the edit unless it has the focus, then types the text key by key: characters of a US keyboard as
// key presses, every other character as an input method delivers it (WM_CHAR).
void TypeText(HWND edit, std::string_view text);
// Types into whatever window has the focus.
void TypeKeys(std::string_view text);
// Puts the text on the clipboard and presses Ctrl+V in the edit.
void Paste(HWND edit, std::string_view text);
// Selects the edit's whole text with the keyboard (Home, Shift+End) and deletes it.
void Clear(HWND edit);
// A key press (down and up) with the modifiers held, in the window that has the focus.
void PressKey(int virtualKey, unsigned modifiers = kNoModifier);
void Tab(bool backwards = false);
// Opens the combo box's list and clicks the item.
void ChooseComboItem(HWND comboBox, int index);
void SpinUp(HWND upDown, int clicks = 1);
void SpinDown(HWND upDown, int clicks = 1);
// A click on a row of a list view; -1 clicks the empty space below the rows.
void SelectListRow(HWND listView, int row);
void DoubleClickListRow(HWND listView, int row);
void SelectTab(HWND tabControl, int index);
// The close box of a window's caption.
void Close(HWND window);

// Acts for the person in every modal dialog that runs while the scope lives.
class ModalScope {
public:
    explicit ModalScope(platform::ModalHandler handler);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    platform::ModalHandler m_previous;
};

} // namespace testkit
