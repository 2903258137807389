/*
 * Reads a parameter as a text value or as a parent of further elements, whichever its markup entry
 * turns out to be. Its symbol serves as its name in the tree.
 */
#include "model/quarn/ZELKQuarnParameter.h"

#include "model/quarn/MarkupValues.h"

#include <algorithm>

namespace QUARN {

CZELKQuarnParameter::CZELKQuarnParameter() = default;
CZELKQuarnParameter::~CZELKQuarnParameter() = default;

CZELKQuarnParameter* CZELKQuarnParameter::AsParameter() {
    return this;
}

void CZELKQuarnParameter::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    symbol = ReadMarkupText(entry.second, "<xmlattr>.symbol", "");
    alias = ReadMarkupText(entry.second, "<xmlattr>.alias", "");
    // Any child element, known to the factory or not, makes this a parameter of controls.
    bool hasElements = std::any_of(entry.second.begin(), entry.second.end(),
                                   [](const QuarnEntry& child) { return child.first != "<xmlattr>"; });
    // Attributes sit in the tree under the single key <xmlattr>, which is not counted: a parameter
    // with a symbol, an alias and plain text is still a text value.
    if (!hasElements) {
        data = entry.second.data();
        return;
    }
    ReadChildren(entry);
}

const std::string& CZELKQuarnParameter::GetName() const {
    return symbol;
}

const std::string& CZELKQuarnParameter::GetAlias() const {
    return alias;
}

} // namespace QUARN
