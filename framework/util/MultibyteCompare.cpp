/*
 * Orders two byte strings by walking them in step with one index each and returning at the first
 * character that differs; when either character is double-byte the bytes are compared raw,
 * otherwise they go through the ASCII fold.
 */
#include "framework/util/MultibyteCompare.h"

namespace {

bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

unsigned char Folded(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

} // namespace

int CompareNoCaseMb(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[j]);
        // A lead byte at the very end has no trail and counts as a single byte.
        bool doubleA = IsLeadByte(ca) && i + 1 < a.size();
        bool doubleB = IsLeadByte(cb) && j + 1 < b.size();
        if (doubleA || doubleB) {
            if (ca != cb) {
                return ca < cb ? -1 : 1;
            }
            // Equal lead bytes can still differ in kind when one text ends there: a lone 0x81
            // against 0x81 0x40 is single against double, and the double-byte one is greater. Past
            // this test both trail bytes exist.
            if (doubleA != doubleB) {
                return doubleA ? 1 : -1;
            }
            auto ta = static_cast<unsigned char>(a[i + 1]);
            auto tb = static_cast<unsigned char>(b[j + 1]);
            if (ta != tb) {
                return ta < tb ? -1 : 1;
            }
            i += 2;
            j += 2;
            continue;
        }
        unsigned char fa = Folded(ca);
        unsigned char fb = Folded(cb);
        if (fa != fb) {
            return fa < fb ? -1 : 1;
        }
        ++i;
        ++j;
    }
    if (i < a.size()) {
        return 1;
    }
    return j < b.size() ? -1 : 0;
}
