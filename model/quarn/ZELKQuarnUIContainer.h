// The per-page index from control identifiers to the control elements of the markup tree.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace QUARN {

class CZELKQuarnUIContainer {
public:
    CZELKQuarnUIContainer();
    virtual ~CZELKQuarnUIContainer();

    virtual void Clear();
    virtual bool Add(const std::string& controlId, CZELKQuarnElement* element);
    // False, with the map unchanged, when the identifier is present already.
    virtual bool Insert(std::pair<std::string, CZELKQuarnElement*> entry);

    // The element of exactly that identifier, or null.
    CZELKQuarnElement* Find(const std::string& controlId) const;
    // The element of that identifier as the kind the page binds it as: null when it is absent or of
    // another kind, so that the step that needs it is left out.
    CZELKQuarnCheckBox* CheckBoxOf(const std::string& controlId) const;
    CZELKQuarnSpinBox* SpinBoxOf(const std::string& controlId) const;
    CZELKQuarnComboBox* ComboBoxOf(const std::string& controlId) const;
    bool IsEmpty() const;
    std::size_t Size() const;

private:
    // Not owned: the elements belong to the tree, whose owner empties the container before it deletes them.
    std::map<std::string, CZELKQuarnElement*> elements;
};

// Stands for a page whose category does not exist, so that every lookup finds nothing. It lives for the
// whole process and, being const, can be neither filled nor cleared by its users.
extern const CZELKQuarnUIContainer EmptyUIContainer;

// The same kinds of an element found another way (a page that finds its controls by their two names), or
// null for a null element.
CZELKQuarnCheckBox* CheckBoxOf(CZELKQuarnElement* found);
CZELKQuarnSpinBox* SpinBoxOf(CZELKQuarnElement* found);
CZELKQuarnComboBox* ComboBoxOf(CZELKQuarnElement* found);

} // namespace QUARN
