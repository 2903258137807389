/*
 * Plays a user's input by posting mouse and key messages and pumping the queue before the next
 * step. Actions aimed at a window first pass RequireUsable, which throws Refused where a user
 * could not act; a missing row, item or tab throws std::out_of_range. Mouse actions end in
 * MouseClick with client coordinates. Keys go through PressKey and PostKey, which looks up the
 * focus anew for each message, so focus changes made by handlers take effect between keys.
 */
#include "testkit/Person.h"

#include "platform/win32/Clipboard.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Keyboard.h"
#include "platform/win32/MessageQueue.h"

#include <cctype>

namespace testkit {

namespace {

constexpr WPARAM kLeftButton = 0x0001; // MK_LBUTTON

// Folded to lower case so that Click can compare it with plain literals.
std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    std::string folded = name;
    for (char& ch : folded) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return folded;
}

void RequireUsable(HWND window, const char* action) {
    std::string why = WhyUnusable(window);
    if (!why.empty()) {
        throw Refused(std::string(action) + ": " + why);
    }
}

// The casts keep the low 16 bits, so a negative coordinate survives as two's complement: -1
// travels as 0xFFFF.
LPARAM PointParam(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// A double click is down, up, double-click, up: WM_LBUTTONDBLCLK stands in for the second press.
// The whole sequence is queued before the single Pump.
void MouseClick(HWND window, int x, int y, bool twice = false) {
    PostMessageA(window, WM_LBUTTONDOWN, kLeftButton, PointParam(x, y));
    PostMessageA(window, WM_LBUTTONUP, 0, PointParam(x, y));
    if (twice) {
        PostMessageA(window, WM_LBUTTONDBLCLK, kLeftButton, PointParam(x, y));
        PostMessageA(window, WM_LBUTTONUP, 0, PointParam(x, y));
    }
    Pump();
}

void ClickCenterOf(HWND window, const RECT& rect, bool twice = false) {
    MouseClick(window, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2, twice);
}

// Keys go to the window that has the focus when each one is handled. A key that is let go after its press
// closed the window with the focus reaches no window, but it is up all the same.
void PostKey(UINT message, int virtualKey) {
    HWND focus = GetFocus();
    bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
    // No message can carry this release, so the key state is cleared directly; otherwise the key
    // would stay recorded as down.
    if (focus == nullptr && up) {
        platform::SetKeyDown(virtualKey, false);
        return;
    }
    if (focus == nullptr) {
        throw Refused("a key press: no window has the keyboard focus");
    }
    // The low bit is a repeat count of one; a release also sets the top two bits, for a key that
    // was down and is now going up.
    LPARAM bits = 1 | (up ? static_cast<LPARAM>(0xC0000000u) : 0);
    PostMessageA(focus, message, static_cast<WPARAM>(virtualKey), bits);
    Pump();
}

// An edit that already has the focus is left alone, as another click would move its caret.
void FocusByClick(HWND window) {
    if (GetFocus() != window) {
        Click(window);
    }
}

// The first byte of a two-byte character in code page 932. The gap between the two ranges holds
// the single-byte katakana.
bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// A negative row means the empty space below the last row. With the last row ending at 60 the
// target is 60 to 62, so the click lands at 61; an empty list is clicked just above its bottom
// edge.
void ClickListRow(HWND listView, int row, bool twice) {
    RequireUsable(listView, "a click on a list row");
    auto count = static_cast<int>(SendMessageA(listView, LVM_GETITEMCOUNT, 0, 0));
    RECT rect{};
    if (row >= 0) {
        if (row >= count) {
            throw std::out_of_range("the list has no row " + std::to_string(row));
        }
        // LVM_GETITEMRECT reads which part is wanted from rect.left, then overwrites the rectangle
        // with the answer.
        rect.left = LVIR_BOUNDS;
        SendMessageA(listView, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
    } else {
        RECT client{};
        GetClientRect(listView, &client);
        RECT last{};
        if (count > 0) {
            SendMessageA(listView, LVM_GETITEMRECT, static_cast<WPARAM>(count - 1),
                         reinterpret_cast<LPARAM>(&last));
        }
        LONG top = count > 0 ? last.bottom : client.bottom - 2;
        rect = RECT{0, top, client.right, top + 2};
    }
    ClickCenterOf(listView, rect, twice);
}

// Aims at the middle of one arrow: up is the top half, or the right half when horizontal. In a
// vertical control 16 wide and 20 high, up is clicked at (8, 5) and down at (8, 15).
void Spin(HWND upDown, int clicks, bool up) {
    RequireUsable(upDown, up ? "a click on the up arrow" : "a click on the down arrow");
    RECT client{};
    GetClientRect(upDown, &client);
    bool horizontal = (GetWindowLongPtrA(upDown, GWL_STYLE) & UDS_HORZ) != 0;
    int x = horizontal ? (up ? client.right * 3 / 4 : client.right / 4) : client.right / 2;
    int y = horizontal ? client.bottom / 2 : (up ? client.bottom / 4 : client.bottom * 3 / 4);
    for (int i = 0; i < clicks; ++i) {
        MouseClick(upDown, x, y);
    }
}

} // namespace

int Pump() {
    return platform::PumpMessages();
}

// An empty result means usable. IsWindowVisible already covers the parents, but IsWindowEnabled
// sees one window's bit, hence the walk upwards. GA_PARENT follows parents and not owners, so a
// dialog stays usable while its owner is disabled.
std::string WhyUnusable(HWND window) {
    if (!IsWindow(window)) {
        return "the window does not exist";
    }
    if (!IsWindowVisible(window)) {
        return "the window is hidden";
    }
    for (HWND current = window; current != nullptr; current = GetAncestor(current, GA_PARENT)) {
        if (!IsWindowEnabled(current)) {
            return current == window ? "the window is disabled" : "the window lies in a disabled window";
        }
    }
    return {};
}

void Click(HWND window) {
    RequireUsable(window, "a click");
    RECT client{};
    GetClientRect(window, &client);
    std::string kind = ClassOf(window);
    // The right edge puts the caret behind a text shorter than the field, so typing appends to it.
    if (kind == "edit") {
        MouseClick(window, client.right > 0 ? client.right - 1 : 0, client.bottom / 2);
    } else if (kind == "combobox") {
        // Item -1 asks for the height of the selection field; aiming there avoids the list when it
        // is dropped down.
        auto field = static_cast<int>(SendMessageA(window, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
        MouseClick(window, client.right / 2, field / 2);
    } else {
        ClickCenterOf(window, client);
    }
}

void TypeText(HWND edit, std::string_view text) {
    RequireUsable(edit, "typing");
    FocusByClick(edit);
    TypeKeys(text);
}

// The text is in code page 932. ASCII characters that have a key are pressed as real keys; other
// bytes are posted as WM_CHAR.
void TypeKeys(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        std::optional<platform::KeyStroke> stroke =
            byte < 0x80 ? platform::KeyOfCharacter(static_cast<char>(byte)) : std::nullopt;
        if (stroke) {
            PressKey(stroke->virtualKey, stroke->shift ? kShift : kNoModifier);
            continue;
        }
        HWND focus = GetFocus();
        if (focus == nullptr) {
            throw Refused("typing: no window has the keyboard focus");
        }
        PostMessageA(focus, WM_CHAR, byte, 1);
        // Both halves of a character are queued before pumping. The second byte may be below 0x80,
        // as in 0x83 0x5C, and has to be consumed here or the next round would press it as a key
        // of its own.
        if (IsLeadByte(byte) && i + 1 < text.size()) {
            PostMessageA(focus, WM_CHAR, static_cast<unsigned char>(text[++i]), 1);
        }
        Pump();
    }
}

// Replaces the clipboard's content and does not put the old one back.
void Paste(HWND edit, std::string_view text) {
    RequireUsable(edit, "pasting");
    platform::SetClipboardText(std::string(text));
    FocusByClick(edit);
    PressKey('V', kControl);
}

// Selects from the start to the end of the line with the keyboard, then deletes the selection.
void Clear(HWND edit) {
    RequireUsable(edit, "clearing");
    FocusByClick(edit);
    PressKey(VK_HOME);
    PressKey(VK_END, kShift);
    PressKey(VK_DELETE);
}

// Modifiers go down before the key and up after it, in reverse order, so they are held while the
// key is handled. If the key closes the focused window, the remaining releases still reach
// PostKey, which accepts them without a focus.
void PressKey(int virtualKey, unsigned modifiers) {
    bool alt = (modifiers & kAlt) != 0;
    if ((modifiers & kControl) != 0) {
        PostKey(WM_KEYDOWN, VK_CONTROL);
    }
    if ((modifiers & kShift) != 0) {
        PostKey(WM_KEYDOWN, VK_SHIFT);
    }
    if (alt) {
        PostKey(WM_SYSKEYDOWN, VK_MENU);
    }
    PostKey(alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey);
    PostKey(alt ? WM_SYSKEYUP : WM_KEYUP, virtualKey);
    if (alt) {
        PostKey(WM_KEYUP, VK_MENU);
    }
    if ((modifiers & kShift) != 0) {
        PostKey(WM_KEYUP, VK_SHIFT);
    }
    if ((modifiers & kControl) != 0) {
        PostKey(WM_KEYUP, VK_CONTROL);
    }
}

void Tab(bool backwards) {
    PressKey(VK_TAB, backwards ? kShift : kNoModifier);
}

void ChooseComboItem(HWND comboBox, int index) {
    RequireUsable(comboBox, "choosing a combo box item");
    auto count = static_cast<int>(SendMessageA(comboBox, CB_GETCOUNT, 0, 0));
    if (index < 0 || index >= count) {
        throw std::out_of_range("the combo box has no item " + std::to_string(index));
    }
    // Clicking a list that is already open would close it.
    if (SendMessageA(comboBox, CB_GETDROPPEDSTATE, 0, 0) == FALSE) {
        Click(comboBox);
    }
    RECT client{};
    GetClientRect(comboBox, &client);
    auto field = static_cast<int>(SendMessageA(comboBox, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    auto item = static_cast<int>(SendMessageA(comboBox, CB_GETITEMHEIGHT, 0, 0));
    // Items are counted from just below the field: with a field of 20 and items of 16, index 2 is
    // clicked at 20 + 32 + 8 = 60.
    MouseClick(comboBox, client.right / 2, field + index * item + item / 2);
}

void SpinUp(HWND upDown, int clicks) {
    Spin(upDown, clicks, true);
}

void SpinDown(HWND upDown, int clicks) {
    Spin(upDown, clicks, false);
}

void SelectListRow(HWND listView, int row) {
    ClickListRow(listView, row, false);
}

void DoubleClickListRow(HWND listView, int row) {
    ClickListRow(listView, row, true);
}

void SelectTab(HWND tabControl, int index) {
    RequireUsable(tabControl, "a click on a tab");
    RECT rect{};
    if (SendMessageA(tabControl, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&rect)) == FALSE) {
        throw std::out_of_range("the tab control has no tab " + std::to_string(index));
    }
    ClickCenterOf(tabControl, rect);
}

// The window may answer WM_CLOSE by staying open, so a return does not prove that it is gone.
void Close(HWND window) {
    RequireUsable(window, "closing");
    PostMessageA(window, WM_CLOSE, 0, 0);
    Pump();
}

// Installs the handler and keeps the one it replaced.
ModalScope::ModalScope(platform::ModalHandler handler)
    : m_previous(platform::SetModalHandler(std::move(handler))) {}

// Also runs when a test leaves by an exception. Nested scopes must end in reverse order, or an
// older handler would replace one still in use.
ModalScope::~ModalScope() {
    platform::SetModalHandler(std::move(m_previous));
}

} // namespace testkit
