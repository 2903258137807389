#include "platform/win32/ControlSupport.h"

#include <algorithm>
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

namespace {

// Only the ASCII letters fold, whatever locale the process has set: any other byte may be part of a code
// page 932 character. A sorted list view compares a row's label with every place it tries.
int FoldAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

} // namespace

int CompareNoCase(const std::string& a, const std::string& b) {
    std::size_t count = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i) {
        int left = FoldAscii(a[i]);
        int right = FoldAscii(b[i]);
        if (left != right) {
            return left < right ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace platform::detail
