// A text box of a page: its identifier, enable state and start text.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

namespace QUARN {

class CZELKQuarnTextBox : public CZELKQuarnElement {
public:
    CZELKQuarnTextBox();
    ~CZELKQuarnTextBox() override;

    CZELKQuarnTextBox* AsTextBox() override;
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;
    const std::string& GetName() const override;

    std::string name = "TextBox1";
    bool enable = true;
    std::string text;
};

} // namespace QUARN
