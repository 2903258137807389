/*
 * Reads a check box from its attributes alone, with a default for each absent one; child elements
 * are not visited.
 */
#include "model/quarn/ZELKQuarnCheckBox.h"

#include "model/quarn/MarkupValues.h"

namespace QUARN {

CZELKQuarnCheckBox::CZELKQuarnCheckBox() = default;
CZELKQuarnCheckBox::~CZELKQuarnCheckBox() = default;

CZELKQuarnCheckBox* CZELKQuarnCheckBox::AsCheckBox() {
    return this;
}

void CZELKQuarnCheckBox::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    const auto& node = entry.second;
    // Two unnamed boxes under one parent both become "CheckBox1", and AddChild keeps the first, so
    // a page with several boxes needs explicit names.
    name = ReadMarkupText(node, "<xmlattr>.name", "CheckBox1");
    enable = ReadMarkupFlag(node, "<xmlattr>.enable", true);
    text = ReadMarkupText(node, "<xmlattr>.text", "");
    checked = ReadMarkupFlag(node, "<xmlattr>.checked", false);
    data = ReadMarkupText(node, "<xmlattr>.data", "0");
}

const std::string& CZELKQuarnCheckBox::GetName() const {
    return name;
}

} // namespace QUARN
