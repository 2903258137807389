// The keyboard: virtual-key codes, the key state that GetKeyState reports, and the layout that turns keys
// into characters (a US layout; other characters arrive as WM_CHAR, as an input method delivers them).
#pragma once

#include "platform/win32/Types.h"

#include <optional>

inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_TAB = 0x09;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;
inline constexpr int VK_CAPITAL = 0x14;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_PRIOR = 0x21;
inline constexpr int VK_NEXT = 0x22;
inline constexpr int VK_END = 0x23;
inline constexpr int VK_HOME = 0x24;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;
inline constexpr int VK_INSERT = 0x2D;
inline constexpr int VK_DELETE = 0x2E;
inline constexpr int VK_F1 = 0x70;
inline constexpr int VK_OEM_1 = 0xBA;      // ; :
inline constexpr int VK_OEM_PLUS = 0xBB;   // = +
inline constexpr int VK_OEM_COMMA = 0xBC;  // , <
inline constexpr int VK_OEM_MINUS = 0xBD;  // - _
inline constexpr int VK_OEM_PERIOD = 0xBE; // . >
inline constexpr int VK_OEM_2 = 0xBF;      // / ?
inline constexpr int VK_OEM_3 = 0xC0;      // ` ~
inline constexpr int VK_OEM_4 = 0xDB;      // [ {
inline constexpr int VK_OEM_5 = 0xDC;      // \ |
inline constexpr int VK_OEM_6 = 0xDD;      // ] }
inline constexpr int VK_OEM_7 = 0xDE;      // ' "
inline constexpr int VK_PROCESSKEY = 0xE5;

// The high bit is set while the key is down; the low bit for a toggled key (Caps Lock).
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);

namespace platform {

// The key state changes as key messages are taken from the queue.
void SetKeyDown(int virtualKey, bool down);
void ResetKeyboard();

// The character a key gives with the current Shift, Ctrl and Caps Lock state, if any.
std::optional<char> CharacterOfKey(int virtualKey);

struct KeyStroke {
    int virtualKey;
    bool shift;
};
// The key (and whether Shift is needed) that types a character, for the printable ASCII characters,
// Tab, Enter and Backspace; nothing for any other character.
std::optional<KeyStroke> KeyOfCharacter(char character);

} // namespace platform
