/*
 * Reads a named pair of bounds from the attributes of a markup entry. An absent name becomes empty
 * and an absent bound 0, so a second reading keeps nothing of the first.
 */
#include "model/quarn/ZELKQuarnRange.h"

#include "model/quarn/MarkupValues.h"

namespace QUARN {

CZELKQuarnRange::CZELKQuarnRange() = default;
CZELKQuarnRange::~CZELKQuarnRange() = default;

CZELKQuarnRange* CZELKQuarnRange::AsRange() {
    return this;
}

void CZELKQuarnRange::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    const auto& node = entry.second;
    name = ReadMarkupText(node, "<xmlattr>.name", "");
    lower = ReadMarkupInteger(node, "<xmlattr>.lower", 0);
    upper = ReadMarkupInteger(node, "<xmlattr>.upper", 0);
}

const std::string& CZELKQuarnRange::GetName() const {
    return name;
}

} // namespace QUARN
