/*
 * Stores each BSTR as one heap block: the length in front, then the text and a closing zero, with
 * the pointer handed out aimed at the text. The alloc functions build that layout and the free and
 * length functions step back over the prefix to use it. Cp932ToBstr reaches it by way of UTF-8 and
 * UTF-16.
 */
#include "platform/win32/Accessibility.h"

#include "platform/win32/CodePage.h"

#include <cstring>
#include <string>

namespace {

// The length sits in the two units before the text.
constexpr std::size_t kPrefixUnits = sizeof(UINT) / sizeof(OLECHAR);

// Expects well-formed UTF-8, which the iconv output in Cp932ToBstr is; sequences are not
// validated. E3 81 82 gives 3, then 0xC1, then 0x3042.
std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string result;
    for (std::size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        std::size_t extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        char32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += extra + 1;
        if (code >= 0x10000) {
            // Beyond 16 bits a surrogate pair is needed: 0x1F600 leaves 0xF600, giving 0xD83D and
            // 0xDE00.
            code -= 0x10000;
            result += static_cast<char16_t>(0xD800 + (code >> 10));
            result += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            result += static_cast<char16_t>(code);
        }
    }
    return result;
}

} // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    // The trailing () zeroes the block, which supplies the terminator and a blank text when text
    // is null.
    auto* block = new OLECHAR[kPrefixUnits + length + 1]();
    std::memcpy(block, &length, sizeof length);
    BSTR result = block + kPrefixUnits;
    if (text != nullptr) {
        std::memcpy(result, text, length * sizeof(OLECHAR));
    }
    return result;
}

BSTR SysAllocString(const OLECHAR* text) {
    if (text == nullptr) {
        return nullptr;
    }
    return SysAllocStringLen(text, static_cast<UINT>(std::char_traits<OLECHAR>::length(text)));
}

void SysFreeString(BSTR text) {
    if (text != nullptr) {
        // delete[] needs the address new[] returned, two units back.
        delete[](text - kPrefixUnits);
    }
}

UINT SysStringLen(BSTR text) {
    UINT length = 0;
    if (text != nullptr) {
        std::memcpy(&length, text - kPrefixUnits, sizeof length);
    }
    return length;
}

namespace platform {

BSTR Cp932ToBstr(std::string_view cp932) {
    std::u16string text = Utf8ToUtf16(Cp932ToUtf8(cp932));
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

} // namespace platform
