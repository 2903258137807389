/*
 * Holds the pressed and toggled state of 256 virtual keys and translates between keys and
 * characters. SetKeyDown changes the state that GetKeyState, GetAsyncKeyState and CharacterOfKey
 * read, so a modifier must be set before the key it affects is translated. KeyOfCharacter works
 * the other way from the same digit and punctuation tables and does not look at the state.
 */
#include "platform/win32/Keyboard.h"

#include <array>
#include <cctype>

namespace {

struct KeyboardState {
    std::array<bool, 256> down{};
    std::array<bool, 256> toggled{};
};

KeyboardState& Keys() {
    static KeyboardState keys;
    return keys;
}

// A code outside 0 to 255 counts as a key that is up.
bool IsDown(int virtualKey) {
    return virtualKey >= 0 && virtualKey < 256 && Keys().down[static_cast<std::size_t>(virtualKey)];
}

struct PunctuationKey {
    int virtualKey;
    char plain;
    char shifted;
};

constexpr std::array<PunctuationKey, 11> kPunctuation{{
    {VK_OEM_1, ';', ':'},
    {VK_OEM_PLUS, '=', '+'},
    {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'},
    {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'},
    {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},
    {VK_OEM_6, ']', '}'},
    {VK_OEM_7, '\'', '"'},
}};

// Indexed by digit: position 0 holds the character of Shift+0, position 1 that of Shift+1. Both
// directions of the translation rely on this order.
constexpr const char* kShiftedDigits = ")!@#$%^&*(";

} // namespace

SHORT GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= 256) {
        return 0;
    }
    auto index = static_cast<std::size_t>(virtualKey);
    // A key that is down and toggled gives 0x8001, which is negative as a SHORT, so a test for
    // less than 0 also tells whether it is down.
    unsigned value = (Keys().down[index] ? 0x8000u : 0u) | (Keys().toggled[index] ? 1u : 0u);
    return static_cast<SHORT>(value);
}

SHORT GetAsyncKeyState(int virtualKey) {
    return static_cast<SHORT>(IsDown(virtualKey) ? 0x8000u : 0u);
}

namespace platform {

void SetKeyDown(int virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey >= 256) {
        return;
    }
    auto index = static_cast<std::size_t>(virtualKey);
    // Only the change from up to down toggles a key, so repeats while it is held do nothing: down,
    // down, up, down flips it twice.
    if (down && !Keys().down[index]) {
        Keys().toggled[index] = !Keys().toggled[index];
    }
    Keys().down[index] = down;
}

void ResetKeyboard() {
    Keys() = KeyboardState{};
}

std::optional<char> CharacterOfKey(int virtualKey) {
    bool shift = IsDown(VK_SHIFT);
    bool control = IsDown(VK_CONTROL);
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        // Tested before Shift and Caps Lock, so Ctrl+Shift+A gives 1 as well.
        if (control) {
            return static_cast<char>(virtualKey - 'A' + 1); // Ctrl+A is 1, Ctrl+V is 22
        }
        // Shift and Caps Lock cancel each other: either one alone gives a capital, both together a
        // small letter.
        bool capital = shift != ((GetKeyState(VK_CAPITAL) & 1) != 0);
        return static_cast<char>(capital ? virtualKey : std::tolower(virtualKey));
    }
    // With Ctrl held, keys other than letters give no character, not even Enter or Space.
    if (control) {
        return std::nullopt;
    }
    if (virtualKey >= '0' && virtualKey <= '9') {
        return shift ? kShiftedDigits[virtualKey - '0'] : static_cast<char>(virtualKey);
    }
    switch (virtualKey) {
    case VK_SPACE:
        return ' ';
    case VK_BACK:
        return '\b';
    case VK_TAB:
        return '\t';
    case VK_RETURN:
        return '\r';
    case VK_ESCAPE:
        return '\x1B';
    default:
        break;
    }
    for (const PunctuationKey& key : kPunctuation) {
        if (key.virtualKey == virtualKey) {
            return shift ? key.shifted : key.plain;
        }
    }
    return std::nullopt;
}

std::optional<KeyStroke> KeyOfCharacter(char character) {
    // Letter keys have the codes of the capital letters, so 'a' becomes key 'A' without Shift.
    if (character >= 'a' && character <= 'z') {
        return KeyStroke{std::toupper(character), false};
    }
    if (character >= 'A' && character <= 'Z') {
        return KeyStroke{character, true};
    }
    if (character >= '0' && character <= '9') {
        return KeyStroke{character, false};
    }
    // '%' stands at position 5, so it gives key '5' with Shift.
    for (int digit = 0; digit < 10; ++digit) {
        if (kShiftedDigits[digit] == character) {
            return KeyStroke{'0' + digit, true};
        }
    }
    switch (character) {
    case ' ':
        return KeyStroke{VK_SPACE, false};
    case '\t':
        return KeyStroke{VK_TAB, false};
    case '\r':
    // A line feed also maps to Enter, but CharacterOfKey gives a carriage return for that key, so
    // '\n' does not come back as itself.
    case '\n':
        return KeyStroke{VK_RETURN, false};
    case '\b':
        return KeyStroke{VK_BACK, false};
    default:
        break;
    }
    for (const PunctuationKey& key : kPunctuation) {
        if (key.plain == character) {
            return KeyStroke{key.virtualKey, false};
        }
        if (key.shifted == character) {
            return KeyStroke{key.virtualKey, true};
        }
    }
    return std::nullopt;
}

} // namespace platform
