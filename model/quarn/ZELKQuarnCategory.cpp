/*
 * Reads a category's name and then its children through the base's factory loop; the name has to
 * be set by the time ReadXml returns, because the parent's AdoptChild then files the element under
 * GetName.
 */
#include "model/quarn/ZELKQuarnCategory.h"

#include "model/quarn/MarkupValues.h"

namespace QUARN {

CZELKQuarnCategory::CZELKQuarnCategory() = default;
CZELKQuarnCategory::~CZELKQuarnCategory() = default;

CZELKQuarnCategory* CZELKQuarnCategory::AsCategory() {
    return this;
}

void CZELKQuarnCategory::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    name = ReadMarkupText(entry.second, "<xmlattr>.name", "");
    ReadChildren(entry);
}

const std::string& CZELKQuarnCategory::GetName() const {
    return name;
}

} // namespace QUARN
