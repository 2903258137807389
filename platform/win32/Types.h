// The basic Windows types, with the widths the plug-in's records assume on this platform.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;

using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using ATOM = WORD;
using LANGID = WORD;

using CHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
// The text of a control's item that its owner gives when asked, rather than the control keeping it.
inline const LPSTR LPSTR_TEXTCALLBACKA = reinterpret_cast<LPSTR>(static_cast<INT_PTR>(-1));
using LPVOID = void*;
using LPCVOID = const void*;

// Handles are opaque pointers to distinct incomplete types, so they do not mix.
#define KS7_DECLARE_HANDLE(name)                                                                             \
    struct name##__;                                                                                         \
    using name = name##__*
// Each use declares an incomplete struct and a pointer to it, for example HWND__ and HWND. Passing
// an HMENU where an HWND is expected therefore fails to compile, and conversions need a
// reinterpret_cast.
KS7_DECLARE_HANDLE(HWND);
KS7_DECLARE_HANDLE(HINSTANCE);
KS7_DECLARE_HANDLE(HICON);
KS7_DECLARE_HANDLE(HBITMAP);
KS7_DECLARE_HANDLE(HMENU);
KS7_DECLARE_HANDLE(HFONT);
KS7_DECLARE_HANDLE(HIMC);
#undef KS7_DECLARE_HANDLE
using HMODULE = HINSTANCE;
using HGDIOBJ = void*;
using HANDLE = void*;
using FARPROC = void (*)();

#define WINAPI
#define CALLBACK
#define APIENTRY

inline constexpr int MAX_PATH = 260;

struct POINT {
    LONG x;
    LONG y;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

// Right and bottom lie just past the area, so width is right - left: a window at x 10 with width
// 100 has right 110.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

// The result is unsigned. A packed -1 comes back as 0xFFFF, so callers that want signed
// coordinates must cast to SHORT.
constexpr WORD LOWORD(DWORD_PTR value) {
    return static_cast<WORD>(value & 0xFFFF);
}
// Takes bits 16 to 31 only; the mask after the shift drops whatever a 64-bit value holds above
// them.
constexpr WORD HIWORD(DWORD_PTR value) {
    return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(DWORD_PTR value) {
    return static_cast<BYTE>(value & 0xFF);
}
// Both halves widen to DWORD before the shift, which keeps a high word of 0x8000 or more out of
// signed arithmetic. Low 0x1234 and high 0x5678 give 0x56781234.
constexpr DWORD MAKELONG(WORD low, WORD high) {
    return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
    return MAKELONG(low, high);
}
// The value passes through an unsigned DWORD, so with a 64-bit LPARAM the upper half is zero: low
// 0 and high 0xFFFF give 0xFFFF0000, not a negative number.
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
    return static_cast<LPARAM>(MAKELONG(low, high));
}
