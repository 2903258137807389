/*
 * Maps control identifiers to elements of the markup tree without owning them. The typed lookups
 * pass the result of Find to the free functions of the same name, which ask the element for its
 * kind through its As methods, so a page can bind a control with one null test.
 */
#include "model/quarn/ZELKQuarnUIContainer.h"

namespace QUARN {

const CZELKQuarnUIContainer EmptyUIContainer;

CZELKQuarnUIContainer::CZELKQuarnUIContainer() = default;
CZELKQuarnUIContainer::~CZELKQuarnUIContainer() = default;

void CZELKQuarnUIContainer::Clear() {
    // Drops the pointers only; no element is deleted.
    elements.clear();
}

bool CZELKQuarnUIContainer::Add(const std::string& controlId, CZELKQuarnElement* element) {
    return Insert({controlId, element});
}

bool CZELKQuarnUIContainer::Insert(std::pair<std::string, CZELKQuarnElement*> entry) {
    return elements.insert(std::move(entry)).second;
}

CZELKQuarnElement* CZELKQuarnUIContainer::Find(const std::string& controlId) const {
    auto found = elements.find(controlId);
    return found == elements.end() ? nullptr : found->second;
}

CZELKQuarnCheckBox* CZELKQuarnUIContainer::CheckBoxOf(const std::string& controlId) const {
    // The qualification is needed: inside the class the plain name finds the member, which takes a
    // string and hides the free function.
    return QUARN::CheckBoxOf(Find(controlId));
}

CZELKQuarnSpinBox* CZELKQuarnUIContainer::SpinBoxOf(const std::string& controlId) const {
    return QUARN::SpinBoxOf(Find(controlId));
}

CZELKQuarnComboBox* CZELKQuarnUIContainer::ComboBoxOf(const std::string& controlId) const {
    return QUARN::ComboBoxOf(Find(controlId));
}

bool CZELKQuarnUIContainer::IsEmpty() const {
    return elements.empty();
}

std::size_t CZELKQuarnUIContainer::Size() const {
    return elements.size();
}

CZELKQuarnCheckBox* CheckBoxOf(CZELKQuarnElement* found) {
    return found != nullptr ? found->AsCheckBox() : nullptr;
}

CZELKQuarnSpinBox* SpinBoxOf(CZELKQuarnElement* found) {
    return found != nullptr ? found->AsSpinBox() : nullptr;
}

CZELKQuarnComboBox* ComboBoxOf(CZELKQuarnElement* found) {
    return found != nullptr ? found->AsComboBox() : nullptr;
}

} // namespace QUARN
