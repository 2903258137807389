// A check box of a page: its identifier, start state and the value text it stands for.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

namespace QUARN {

class CZELKQuarnCheckBox : public CZELKQuarnElement {
public:
    CZELKQuarnCheckBox();
    ~CZELKQuarnCheckBox() override;

    CZELKQuarnCheckBox* AsCheckBox() override;
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;
    const std::string& GetName() const override;

    std::string name = "CheckBox1";
    bool enable = true;
    std::string text;
    bool checked = false;
    // data (attribute data, "0" when absent) is the base's.
};

} // namespace QUARN
