/*
 * Keeps a map from control identifiers to elements that others own, with lookups that answer null
 * for an unknown identifier.
 */
#include "model/quarn/ZELKQuarnUIContainer.h"

namespace QUARN {

const CZELKQuarnUIContainer EmptyUIContainer;

CZELKQuarnUIContainer::CZELKQuarnUIContainer() = default;
CZELKQuarnUIContainer::~CZELKQuarnUIContainer() = default;

void CZELKQuarnUIContainer::Clear() {
    elements.clear();
}

bool CZELKQuarnUIContainer::Add(const std::string& controlId, CZELKQuarnElement* element) {
    // Adding goes through the virtual Insert, so an override of Insert applies to both ways in.
    return Insert({controlId, element});
}

bool CZELKQuarnUIContainer::Insert(std::pair<std::string, CZELKQuarnElement*> entry) {
    // map::insert does not overwrite, so the first element under an identifier stays.
    return elements.insert(std::move(entry)).second;
}

CZELKQuarnElement* CZELKQuarnUIContainer::Find(const std::string& controlId) const {
    auto found = elements.find(controlId);
    return found == elements.end() ? nullptr : found->second;
}

bool CZELKQuarnUIContainer::IsEmpty() const {
    return elements.empty();
}

std::size_t CZELKQuarnUIContainer::Size() const {
    return elements.size();
}

} // namespace QUARN
