/*
 * Owns the element tree and supplies the reading loop that derived classes share. For a child
 * entry, ReadChildEntry has the factory make an element, lets it read itself, which may recurse
 * through ReadChildren, and passes it to AdoptChild for filing by name. The kind queries answer
 * null here and are overridden by the matching class. Pointers from FindChild and FindGrandchild
 * are borrowed and end with Clear or destruction.
 */
#include "model/quarn/ZELKQuarnElement.h"

#include "model/quarn/QuarnElementFactory.h"

namespace QUARN {

CZELKQuarnElement::CZELKQuarnElement() = default;

CZELKQuarnElement::~CZELKQuarnElement() {
    // Members of derived classes are already destroyed at this point, so only the base part of
    // clearing can run.
    CZELKQuarnElement::Clear();
}

CZELKQuarnSettings* CZELKQuarnElement::AsSettings() {
    return nullptr;
}
CZELKQuarnCategory* CZELKQuarnElement::AsCategory() {
    return nullptr;
}
CZELKQuarnParameter* CZELKQuarnElement::AsParameter() {
    return nullptr;
}
CZELKQuarnSpinBox* CZELKQuarnElement::AsSpinBox() {
    return nullptr;
}
CZELKQuarnTextBox* CZELKQuarnElement::AsTextBox() {
    return nullptr;
}
CZELKQuarnRadioButton* CZELKQuarnElement::AsRadioButton() {
    return nullptr;
}
CZELKQuarnCheckBox* CZELKQuarnElement::AsCheckBox() {
    return nullptr;
}
CZELKQuarnComboBox* CZELKQuarnElement::AsComboBox() {
    return nullptr;
}
CZELKQuarnRange* CZELKQuarnElement::AsRange() {
    return nullptr;
}
CZELKQuarnOther* CZELKQuarnElement::AsOther() {
    return nullptr;
}

void CZELKQuarnElement::Clear() {
    for (auto& [name, child] : children) {
        // A slot can hold null, because AddChild stores whatever pointer it is given.
        if (child) {
            child->Clear();
            child.reset();
        }
    }
    children.clear();
}

bool CZELKQuarnElement::AddChild(std::pair<std::string, CZELKQuarnElement*> child) {
    // The slot is made empty first and takes the pointer only when the name was free, so a refused
    // element is never owned twice.
    auto [slot, inserted] = children.try_emplace(std::move(child.first));
    if (!inserted) {
        return false;
    }
    slot->second.reset(child.second);
    return true;
}

CZELKQuarnElement* CZELKQuarnElement::FindChild(const std::string& name) const {
    auto found = children.find(name);
    return found == children.end() ? nullptr : found->second.get();
}

void CZELKQuarnElement::ReadChildren(const QuarnEntry& entry) {
    for (const QuarnEntry& child : entry.second) {
        ReadChildEntry(child);
    }
}

void CZELKQuarnElement::ReadChildEntry(const QuarnEntry& child) {
    std::unique_ptr<CZELKQuarnElement> element(CreateQuarnElement(child.first.c_str()));
    if (!element) {
        return;
    }
    // Reading comes before adding because the name is known only afterwards. Until then the
    // parent's FindChild does not see the element, and a duplicate is read in full before it is
    // deleted.
    element->ReadXml(child, this);
    AdoptChild(std::move(element));
}

bool CZELKQuarnElement::AdoptChild(std::unique_ptr<CZELKQuarnElement> element) {
    if (!AddChild({element->GetName(), element.get()})) {
        return false;
    }
    // The map owns the element now; without the release it would be deleted twice. On the refused
    // path above, the unique_ptr still owns it and deletes it on return.
    element.release();
    return true;
}

CZELKQuarnElement* FindGrandchild(const CZELKQuarnElement* element, const std::string& symbol,
                                  const std::string& controlId) {
    if (element == nullptr) {
        return nullptr;
    }
    CZELKQuarnElement* child = element->FindChild(symbol);
    return child == nullptr ? nullptr : child->FindChild(controlId);
}

} // namespace QUARN
