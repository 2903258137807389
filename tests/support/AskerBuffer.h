// An asker's text buffer for a parameter answer, with guard bytes behind it, all set to a marker: nothing
// may be written past the buffer's 256 bytes, and a question that is not answered writes none of them.
#pragma once

#include "framework/host/ZELKpApi.h"

#include <array>
#include <cstddef>

namespace testsupport {

struct AskerBuffer {
    static constexpr char kMarker = '\x5A';
    AskerBuffer() { bytes.fill(kMarker); }
    char* data() { return bytes.data(); }
    // True when no byte, the buffer's or the guards', changed.
    bool Untouched() const {
        for (char byte : bytes) {
            if (byte != kMarker) {
                return false;
            }
        }
        return true;
    }
    // True when no byte behind the asker's buffer changed.
    bool GuardsIntact() const {
        for (std::size_t i = ZELKP_PARAM_STRING_SIZE; i < bytes.size(); ++i) {
            if (bytes[i] != kMarker) {
                return false;
            }
        }
        return true;
    }
    std::array<char, ZELKP_PARAM_STRING_SIZE + 16> bytes;
};

} // namespace testsupport
