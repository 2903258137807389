#include "platform/win32/UpDown.h"

#include "platform/win32/ControlSupport.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Keyboard.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

using platform::detail::PointOf;
using platform::detail::StateOf;

constexpr const char* kBuddyOf = "Ks7UpDownOfBuddy";

struct UpDownState {
    // The control's own default range runs the wrong way round: up counts down to 0.
    int lower = 100;
    int upper = 0;
    int position = 0;
    int base = 10;
    std::vector<UDACCEL> accels{{0, 1}, {2, 5}, {5, 20}};
    HWND buddy = nullptr;
};

// The window procedures that a buddy had before an up-down control with UDS_ARROWKEYS hooked it.
std::unordered_map<HWND, WNDPROC>& BuddyProcedures() {
    static auto* procedures = new std::unordered_map<HWND, WNDPROC>; // kept to the very end of the process
    return *procedures;
}

DWORD StyleOf(HWND window) {
    return static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
}

long long Low(const UpDownState& state) {
    return std::min(state.lower, state.upper);
}

long long High(const UpDownState& state) {
    return std::max(state.lower, state.upper);
}

int Clamp(const UpDownState& state, long long value) {
    return static_cast<int>(std::clamp(value, Low(state), High(state)));
}

std::string Format(HWND window, const UpDownState& state) {
    char buffer[32];
    if (state.base == 16) {
        std::snprintf(buffer, sizeof buffer, "0x%04X", static_cast<unsigned>(state.position));
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%d", state.position);
    std::string digits = buffer;
    if ((StyleOf(window) & UDS_NOTHOUSANDS) != 0) {
        return digits;
    }
    std::size_t first = digits[0] == '-' ? 1 : 0;
    std::string grouped = digits.substr(0, first);
    for (std::size_t i = first; i < digits.size(); ++i) {
        if (i > first && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

std::optional<long long> Parse(const std::string& text, int base) {
    std::string cleaned;
    for (char ch : text) {
        if (ch != ',' && !std::isspace(static_cast<unsigned char>(ch))) {
            cleaned += ch;
        }
    }
    std::size_t start = 0;
    bool negative = false;
    if (base == 16) {
        if (cleaned.size() > 2 && cleaned[0] == '0' && (cleaned[1] == 'x' || cleaned[1] == 'X')) {
            start = 2;
        }
    } else if (!cleaned.empty() && cleaned[0] == '-') {
        negative = true;
        start = 1;
    }
    if (start >= cleaned.size() || cleaned.size() - start > 10) {
        return std::nullopt;
    }
    long long value = 0;
    for (std::size_t i = start; i < cleaned.size(); ++i) {
        int digit = std::isdigit(static_cast<unsigned char>(cleaned[i]))
                        ? cleaned[i] - '0'
                        : (base == 16 && std::isxdigit(static_cast<unsigned char>(cleaned[i]))
                               ? std::tolower(static_cast<unsigned char>(cleaned[i])) - 'a' + 10
                               : -1);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * base + digit;
    }
    return negative ? -value : value;
}

bool SetsBuddy(HWND window, const UpDownState& state) {
    return (StyleOf(window) & UDS_SETBUDDYINT) != 0 && IsWindow(state.buddy);
}

// The buddy's text, when it reads as a number within the range; the position is taken from it.
bool ReadBuddy(HWND window, UpDownState& state) {
    if (!SetsBuddy(window, state)) {
        return false;
    }
    std::optional<long long> value = Parse(platform::WindowText(state.buddy), state.base);
    if (!value || *value < Low(state) || *value > High(state)) {
        return false;
    }
    state.position = static_cast<int>(*value);
    return true;
}

// With always false, a buddy that already shows the position is left alone.
void ShowInBuddy(HWND window, const UpDownState& state, bool always) {
    if (SetsBuddy(window, state)) {
        std::string text = Format(window, state);
        if (always || platform::WindowText(state.buddy) != text) {
            SetWindowTextA(state.buddy, text.c_str());
        }
    }
}

LRESULT CALLBACK BuddyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& procedures = BuddyProcedures();
    auto found = procedures.find(window);
    WNDPROC next = found != procedures.end() ? found->second : nullptr;
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
        auto* upDown = reinterpret_cast<HWND>(GetPropA(window, kBuddyOf));
        if (IsWindow(upDown) && IsWindowEnabled(upDown) && (StyleOf(upDown) & UDS_ARROWKEYS) != 0) {
            SendMessageA(upDown, WM_KEYDOWN, wParam, lParam);
            return 0;
        }
    }
    if (message == WM_NCDESTROY) {
        RemovePropA(window, kBuddyOf);
        procedures.erase(window);
    }
    return CallWindowProcA(next, window, message, wParam, lParam);
}

void Attach(HWND window, UpDownState& state, HWND buddy) {
    if (IsWindow(state.buddy) && GetPropA(state.buddy, kBuddyOf) == reinterpret_cast<HANDLE>(window)) {
        RemovePropA(state.buddy, kBuddyOf);
    }
    state.buddy = IsWindow(buddy) ? buddy : nullptr;
    if (state.buddy == nullptr) {
        return;
    }
    SetPropA(buddy, kBuddyOf, reinterpret_cast<HANDLE>(window));
    if (BuddyProcedures().count(buddy) == 0) {
        auto previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BuddyProcedure)));
        BuddyProcedures()[buddy] = previous;
    }
}

void Step(HWND window, bool up) {
    UpDownState* state = StateOf<UpDownState>(window);
    ReadBuddy(window, *state);
    // The increment is a count without sign; the arrow gives the direction. The parent hears it in an int,
    // an increment beyond one as the largest an int holds.
    long long increment = state->accels.empty() ? 1 : static_cast<long long>(state->accels.front().nInc);
    const int told = static_cast<int>(std::min<long long>(increment, INT_MAX));
    NMUPDOWN change{};
    change.iPos = state->position;
    change.iDelta = up ? told : -told;
    if (platform::detail::NotifyParent(window, change.hdr, UDN_DELTAPOS) != 0) {
        return;
    }
    if ((state = StateOf<UpDownState>(window)) == nullptr) {
        return;
    }
    // The whole increment, unless the parent put a delta of its own in the one it heard.
    long long delta = change.iDelta != (up ? told : -told) ? change.iDelta : (up ? increment : -increment);
    // Up moves towards the upper end of the range, which may be the smaller number.
    if (state->upper < state->lower) {
        delta = -delta;
    }
    long long target = static_cast<long long>(state->position) + delta;
    if ((StyleOf(window) & UDS_WRAP) != 0 && (target < Low(*state) || target > High(*state))) {
        target = target > High(*state) ? Low(*state) : High(*state);
    }
    int previous = state->position;
    state->position = Clamp(*state, target);
    int position = state->position;
    ShowInBuddy(window, *state, position != previous);
    UINT scroll = (StyleOf(window) & UDS_HORZ) != 0 ? WM_HSCROLL : WM_VSCROLL;
    SendMessageA(GetAncestor(window, GA_PARENT), scroll,
                 MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(window));
}

// WM_CREATE: with UDS_AUTOBUDDY the window before it in the Z order becomes the buddy.
LRESULT OnCreate(HWND window, UpDownState& state) {
    if ((StyleOf(window) & UDS_AUTOBUDDY) != 0) {
        Attach(window, state, GetWindow(window, GW_HWNDPREV));
    }
    return 0;
}

// UDM_SETRANGE: the 16-bit range, upper end in the low word.
LRESULT SetRange16(UpDownState& state, DWORD_PTR range) {
    state.upper = static_cast<SHORT>(LOWORD(range));
    state.lower = static_cast<SHORT>(HIWORD(range));
    return 0;
}

// UDM_GETRANGE32: both ends into the places given (either may be null).
LRESULT GetRange32(const UpDownState& state, int* low, int* high) {
    if (low != nullptr) {
        *low = state.lower;
    }
    if (high != nullptr) {
        *high = state.upper;
    }
    return 0;
}

// UDM_SETPOS and UDM_SETPOS32: the position within the range, shown in the buddy; the position before.
LRESULT SetPosition(HWND window, UpDownState& state, long long requested) {
    int previous = state.position;
    state.position = Clamp(state, requested);
    ShowInBuddy(window, state, true);
    return previous;
}

// True when the buddy should show the position but its text does not read as one within the range.
bool BuddyUnreadable(HWND window, UpDownState& state) {
    return SetsBuddy(window, state) && !ReadBuddy(window, state);
}

// UDM_GETPOS: the position (taken from the buddy when it reads) and, in the high word, 1 when it did not.
LRESULT GetPosition16(HWND window, UpDownState& state) {
    bool failed = BuddyUnreadable(window, state);
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(state.position), failed ? 1 : 0));
}

// UDM_GETPOS32: the position, and whether the buddy failed to read into error (may be null).
LRESULT GetPosition32(HWND window, UpDownState& state, BOOL* error) {
    bool failed = BuddyUnreadable(window, state);
    if (error != nullptr) {
        *error = failed ? TRUE : FALSE;
    }
    return state.position;
}

// UDM_SETBASE: 10 or 16, else nothing changes and the answer is 0; the base before.
LRESULT SetBase(UpDownState& state, WPARAM base) {
    if (base != 10 && base != 16) {
        return 0;
    }
    int previous = state.base;
    state.base = static_cast<int>(base);
    return previous;
}

// UDM_SETACCEL: count steps replace the acceleration table; none or no table changes nothing.
LRESULT SetAccelerations(UpDownState& state, std::size_t count, const UDACCEL* accels) {
    if (accels == nullptr || count == 0) {
        return FALSE;
    }
    state.accels.assign(accels, accels + count);
    return TRUE;
}

// UDM_GETACCEL: up to room steps into accels; the number of steps the control has.
LRESULT GetAccelerations(const UpDownState& state, std::size_t room, UDACCEL* accels) {
    std::size_t count = std::min(room, state.accels.size());
    for (std::size_t i = 0; accels != nullptr && i < count; ++i) {
        accels[i] = state.accels[i];
    }
    return static_cast<LRESULT>(state.accels.size());
}

// UDM_SETBUDDY: the new buddy; the one before.
LRESULT SetBuddy(HWND window, UpDownState& state, HWND buddy) {
    HWND previous = state.buddy;
    Attach(window, state, buddy);
    return reinterpret_cast<LRESULT>(previous);
}

// WM_LBUTTONDOWN: the buddy takes the focus, so that typing goes on where the number is shown; then one
// step, up in the upper (or, with UDS_HORZ, right) half.
LRESULT OnButtonDown(HWND window, const UpDownState& state, POINT point) {
    if (IsWindow(state.buddy) && GetFocus() != state.buddy) {
        SetFocus(state.buddy);
    }
    RECT client{};
    GetClientRect(window, &client);
    bool up = (StyleOf(window) & UDS_HORZ) != 0 ? point.x >= client.right / 2 : point.y < client.bottom / 2;
    // Taking the focus may have destroyed the control.
    if (StateOf<UpDownState>(window) != nullptr) {
        Step(window, up);
    }
    return 0;
}

// WM_KEYDOWN: the up and down arrows step.
LRESULT OnKeyDown(HWND window, WPARAM key) {
    if (key == VK_UP || key == VK_DOWN) {
        Step(window, key == VK_UP);
    }
    return 0;
}

} // namespace

namespace platform::detail {

LRESULT CALLBACK UpDownProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return WithState<UpDownState>(window, message, wParam, lParam, [&](UpDownState* state) -> LRESULT {
        switch (message) {
        case WM_CREATE:
            return OnCreate(window, *state);
        case WM_NCDESTROY:
            Attach(window, *state, nullptr);
            return 0;
        case UDM_SETRANGE:
            return SetRange16(*state, static_cast<DWORD_PTR>(lParam));
        case UDM_GETRANGE:
            return static_cast<LRESULT>(
                MAKELONG(static_cast<WORD>(state->upper), static_cast<WORD>(state->lower)));
        case UDM_SETRANGE32:
            state->lower = static_cast<int>(static_cast<INT_PTR>(wParam));
            state->upper = static_cast<int>(lParam);
            return 0;
        case UDM_GETRANGE32:
            return GetRange32(*state, reinterpret_cast<int*>(wParam), reinterpret_cast<int*>(lParam));
        case UDM_SETPOS:
            return SetPosition(window, *state, static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam))));
        case UDM_SETPOS32:
            return SetPosition(window, *state, static_cast<int>(lParam));
        case UDM_GETPOS:
            return GetPosition16(window, *state);
        case UDM_GETPOS32:
            return GetPosition32(window, *state, reinterpret_cast<BOOL*>(lParam));
        case UDM_SETBASE:
            return SetBase(*state, wParam);
        case UDM_GETBASE:
            return state->base;
        case UDM_SETACCEL:
            return SetAccelerations(*state, static_cast<std::size_t>(wParam),
                                    reinterpret_cast<const UDACCEL*>(lParam));
        case UDM_GETACCEL:
            return GetAccelerations(*state, static_cast<std::size_t>(wParam),
                                    reinterpret_cast<UDACCEL*>(lParam));
        case UDM_SETBUDDY:
            return SetBuddy(window, *state, reinterpret_cast<HWND>(wParam));
        case UDM_GETBUDDY:
            return reinterpret_cast<LRESULT>(state->buddy);
        case WM_LBUTTONDOWN:
            return OnButtonDown(window, *state, PointOf(lParam));
        case WM_KEYDOWN:
            return OnKeyDown(window, wParam);
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    });
}

} // namespace platform::detail
