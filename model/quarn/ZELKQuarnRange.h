// A named pair of bounds.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

#include <cstdint>

namespace QUARN {

class CZELKQuarnRange : public CZELKQuarnElement {
public:
    CZELKQuarnRange();
    ~CZELKQuarnRange() override;

    CZELKQuarnRange* AsRange() override;
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;
    const std::string& GetName() const override;

    std::string name;
    // Both bounds are stored as read. ReadXml does not compare them, so users cannot rely on lower
    // being the smaller one.
    std::int32_t lower = 0;
    std::int32_t upper = 0;
};

} // namespace QUARN
