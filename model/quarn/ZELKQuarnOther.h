// A placeholder element that reads nothing; the base of the chip description.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

namespace QUARN {

class CZELKQuarnOther : public CZELKQuarnElement {
public:
    CZELKQuarnOther();
    ~CZELKQuarnOther() override;

    CZELKQuarnOther* AsOther() override;
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;
    const std::string& GetName() const override;

    // Always empty: an Other element never has a name.
    std::string name;
};

} // namespace QUARN
