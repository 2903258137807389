/*
 * Helpers shared by the control procedures: they notify the parent by sent messages, which return
 * only after it has handled them, and they unpack or copy message parameters.
 */
#include "platform/win32/ControlSupport.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform::detail {

void NotifyCommand(HWND control, WORD code) {
    HWND parent = GetAncestor(control, GA_PARENT);
    auto id = static_cast<WORD>(GetDlgCtrlID(control));
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

LRESULT NotifyParent(HWND control, NMHDR& header, UINT code) {
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    header.code = code;
    // The parent gets the header's own address, so a larger structure that begins with it is
    // reachable too.
    return SendMessageA(GetAncestor(control, GA_PARENT), WM_NOTIFY, header.idFrom,
                        reinterpret_cast<LPARAM>(&header));
}

POINT PointOf(LPARAM lParam) {
    auto bits = static_cast<DWORD_PTR>(lParam);
    // The SHORT casts keep the sign: a low word of 0xFFF6 is x = -10.
    return POINT{static_cast<SHORT>(LOWORD(bits)), static_cast<SHORT>(HIWORD(bits))};
}

std::string TextOf(LPARAM lParam) {
    const auto* text = reinterpret_cast<const char*>(lParam);
    return text != nullptr ? std::string(text) : std::string();
}

LRESULT CopyText(const std::string& text, char* buffer, std::size_t bufferMax) {
    if (buffer == nullptr || bufferMax == 0) {
        return 0;
    }
    // One place is kept for the zero: "Hello" with bufferMax 4 copies "Hel" and returns 3.
    std::size_t length = std::min(text.size(), bufferMax - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<LRESULT>(length);
}

int CompareNoCase(const std::string& a, const std::string& b) {
    std::size_t count = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i) {
        // tolower is undefined for negative values, which bytes from 0x80 up would be as signed
        // char.
        int left = std::tolower(static_cast<unsigned char>(a[i]));
        int right = std::tolower(static_cast<unsigned char>(b[i]));
        if (left != right) {
            return left < right ? -1 : 1;
        }
    }
    // When one text begins the other, the shorter sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace platform::detail
