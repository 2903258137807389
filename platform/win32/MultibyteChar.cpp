/*
 * Classifies and case-maps code page 932 characters by comparing numeric ranges, without tables or
 * locale data; the double-byte print test is built on the same lead byte test that path code uses
 * to step over characters.
 */
#include "platform/win32/MultibyteChar.h"

namespace {

constexpr unsigned kFullWidthCapitalA = 0x8260;
constexpr unsigned kFullWidthCapitalZ = 0x8279;
constexpr unsigned kFullWidthSmallA = 0x8281;
constexpr unsigned kFullWidthSmallZ = 0x829A;

// 0x7F falls in the gap between the two ranges and is not a trail byte.
bool IsTrailByte(unsigned byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

} // namespace

int _ismbblead(unsigned int byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC) ? 1 : 0;
}

int _ismbcprint(unsigned int character) {
    if (character <= 0xFF) {
        return (character >= 0x20 && character <= 0x7E) || (character >= 0xA1 && character <= 0xDF) ? 1 : 0;
    }
    if (character > 0xFFFF) {
        return 0;
    }
    // 0x8260 splits into lead 0x82 and trail 0x60 and passes; 0x827F fails on its trail byte.
    return _ismbblead(character >> 8) != 0 && IsTrailByte(character & 0xFF) ? 1 : 0;
}

unsigned int _mbctoupper(unsigned int character) {
    if (character >= 'a' && character <= 'z') {
        return character - 'a' + 'A';
    }
    // The full-width cases lie 0x21 apart, not 0x20 as in ASCII: 0x8281 becomes 0x8260.
    if (character >= kFullWidthSmallA && character <= kFullWidthSmallZ) {
        return character - kFullWidthSmallA + kFullWidthCapitalA;
    }
    return character;
}

unsigned int _mbctolower(unsigned int character) {
    if (character >= 'A' && character <= 'Z') {
        return character - 'A' + 'a';
    }
    if (character >= kFullWidthCapitalA && character <= kFullWidthCapitalZ) {
        return character - kFullWidthCapitalA + kFullWidthSmallA;
    }
    return character;
}
