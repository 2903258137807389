// A Category or SubCategory of the markup: a named group of parameters and further categories.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

namespace QUARN {

class CZELKQuarnCategory : public CZELKQuarnElement {
public:
    CZELKQuarnCategory();
    ~CZELKQuarnCategory() override;

    CZELKQuarnCategory* AsCategory() override;
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;
    const std::string& GetName() const override;

    // Attribute name, empty when absent.
    std::string name;
};

} // namespace QUARN
