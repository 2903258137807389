// A radio button of a page: its identifier, start state and the value text it stands for.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

namespace QUARN {

class CZELKQuarnRadioButton : public CZELKQuarnElement {
public:
    CZELKQuarnRadioButton();
    ~CZELKQuarnRadioButton() override;

    CZELKQuarnRadioButton* AsRadioButton() override;
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;
    const std::string& GetName() const override;

    std::string name = "Radio1";
    bool enable = true;
    std::string text;
    bool checked = false;
    // data (attribute data, empty when absent) is the base's.
};

} // namespace QUARN
