// Where the loadable part of a shared library's bytes ends, for tests that cut a copy of a library short.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <elf.h>
#include <link.h>
#include <string>

namespace testsupport {

// The end of the last loadable segment of the library's bytes: cutting the file anywhere before it leaves
// pages unbacked, while what lies after it (symbols, debug information) the loader never maps.
inline std::size_t LoadableSegmentsEnd(const std::string& library) {
    ElfW(Ehdr) header{};
    if (library.size() < sizeof header) {
        return 0;
    }
    std::memcpy(&header, library.data(), sizeof header);
    std::size_t segmentsEnd = 0;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        const std::size_t at = header.e_phoff + i * sizeof segment;
        if (at > library.size() || sizeof segment > library.size() - at) {
            break;
        }
        std::memcpy(&segment, library.data() + at, sizeof segment);
        if (segment.p_type == PT_LOAD) {
            segmentsEnd = std::max<std::size_t>(segmentsEnd, segment.p_offset + segment.p_filesz);
        }
    }
    return segmentsEnd;
}

} // namespace testsupport
