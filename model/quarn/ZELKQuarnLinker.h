// One linker range of a chip core: the code and data regions of one link target.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

#include <cstdint>
#include <string>

namespace QUARN {

class CZELKQuarnLinker {
public:
    CZELKQuarnLinker();
    CZELKQuarnLinker(const CZELKQuarnLinker& other);
    CZELKQuarnLinker& operator=(const CZELKQuarnLinker& other);
    virtual ~CZELKQuarnLinker();

    // The attributes target, code_start, code_end, data_start and data_end; the numbers hex-or-dec. The
    // owning chip element is not used.
    virtual void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* owner);
    // Target empty, the numbers 0.
    virtual void Clear();

    std::string target;
    std::uint32_t codeStart = 0;
    std::uint32_t codeEnd = 0;
    std::uint32_t dataStart = 0;
    std::uint32_t dataEnd = 0;
};

} // namespace QUARN
