/*
 * Fills a radio button from the attributes of its markup entry. Absent attributes give the same
 * values as the header's initialisers, so a second reading leaves nothing of the first.
 */
#include "model/quarn/ZELKQuarnRadioButton.h"

#include "model/quarn/MarkupValues.h"

namespace QUARN {

CZELKQuarnRadioButton::CZELKQuarnRadioButton() = default;
CZELKQuarnRadioButton::~CZELKQuarnRadioButton() = default;

CZELKQuarnRadioButton* CZELKQuarnRadioButton::AsRadioButton() {
    return this;
}

void CZELKQuarnRadioButton::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    const auto& node = entry.second;
    name = ReadMarkupText(node, "<xmlattr>.name", "Radio1");
    enable = ReadMarkupFlag(node, "<xmlattr>.enable", true);
    text = ReadMarkupText(node, "<xmlattr>.text", "");
    checked = ReadMarkupFlag(node, "<xmlattr>.checked", false);
    // This fills the base's data from an attribute, not from the element's own text.
    data = ReadMarkupText(node, "<xmlattr>.data", "");
}

const std::string& CZELKQuarnRadioButton::GetName() const {
    return name;
}

} // namespace QUARN
