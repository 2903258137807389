#include "model/quarn/ZELKQuarnOther.h"

namespace QUARN {

CZELKQuarnOther::CZELKQuarnOther() = default;
CZELKQuarnOther::~CZELKQuarnOther() = default;

CZELKQuarnOther* CZELKQuarnOther::AsOther() {
    return this;
}

// Reads nothing, not even the parent: the element only holds a place in the tree.
void CZELKQuarnOther::ReadXml(const QuarnEntry&, CZELKQuarnElement*) {}

const std::string& CZELKQuarnOther::GetName() const {
    return name;
}

} // namespace QUARN
