// A Parameter of the markup, named by its CFG_ symbol: either a text value or the controls that edit it,
// each under its IDC_ control identifier.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

namespace QUARN {

class CZELKQuarnParameter : public CZELKQuarnElement {
public:
    CZELKQuarnParameter();
    ~CZELKQuarnParameter() override;

    CZELKQuarnParameter* AsParameter() override;
    // A parameter without child elements keeps its text in data; otherwise its children are read and
    // data stays as it was.
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;
    const std::string& GetName() const override;
    virtual const std::string& GetAlias() const;

    // Attribute symbol, the parameter's name.
    std::string symbol;
    std::string alias;
};

} // namespace QUARN
