// The "MPCore" category of the CPU markup: the processor cores of the chip, one core category each,
// recognised by its name and counted while reading.
#pragma once

#include "model/quarn/ZELKQuarnCategory.h"
#include "model/quarn/ZELKQuarnCortexA.h"

#include <cstdint>

namespace QUARN {

class CZELKQuarnMPCore : public CZELKQuarnCategory {
public:
    CZELKQuarnMPCore();
    ~CZELKQuarnMPCore() override;

    void Clear() override;
    // A Category child whose whole name matches CorePattern becomes a core category and is counted at once,
    // even when its name is taken and it is dropped; every other child is built by the factory. A Category
    // without name throws boost::property_tree::ptree_error: the reading ends there, and what was read
    // before it stays in this category.
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;

    // The child named "Core" followed by index in decimal when it is a core category, else null. Core
    // categories named otherwise (blanks, no digits, duplicates) are counted but never found here, so
    // every caller tests the result.
    CZELKQuarnCortexA* GetCore(int index) const;

    // The number of core categories read: the processor cores of the chip for every other part.
    std::int32_t coreCount = 0;
};

// The whole-name pattern of a core category: \s*(Core)(\d*)\s*.
bool IsCoreName(const std::string& name);

} // namespace QUARN
