/*
 * Fills a text box from the attributes of its markup entry. A reading sets every field, using the
 * header's initial values for absent attributes, so the object can be read again as it is.
 */
#include "model/quarn/ZELKQuarnTextBox.h"

#include "model/quarn/MarkupValues.h"

namespace QUARN {

CZELKQuarnTextBox::CZELKQuarnTextBox() = default;
CZELKQuarnTextBox::~CZELKQuarnTextBox() = default;

CZELKQuarnTextBox* CZELKQuarnTextBox::AsTextBox() {
    return this;
}

void CZELKQuarnTextBox::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    const auto& node = entry.second;
    name = ReadMarkupText(node, "<xmlattr>.name", "TextBox1");
    enable = ReadMarkupFlag(node, "<xmlattr>.enable", true);
    text = ReadMarkupText(node, "<xmlattr>.text", "");
}

const std::string& CZELKQuarnTextBox::GetName() const {
    return name;
}

} // namespace QUARN
