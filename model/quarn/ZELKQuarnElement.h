// The in-memory form of a Quarn markup file: elements with owned, name-keyed children, built from the
// property tree of the file.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace QUARN {

class CZELKQuarnSettings;
class CZELKQuarnCategory;
class CZELKQuarnParameter;
class CZELKQuarnSpinBox;
class CZELKQuarnTextBox;
class CZELKQuarnRadioButton;
class CZELKQuarnCheckBox;
class CZELKQuarnComboBox;
class CZELKQuarnRange;
class CZELKQuarnOther;

// One child entry of a property-tree node: the element's tag and its subtree.
using QuarnEntry = boost::property_tree::ptree::value_type;

class CZELKQuarnElement {
public:
    CZELKQuarnElement();
    // Deletes the children.
    virtual ~CZELKQuarnElement();

    CZELKQuarnElement(const CZELKQuarnElement&) = delete;
    CZELKQuarnElement& operator=(const CZELKQuarnElement&) = delete;

    // Kind queries: a class answers its own kind with itself and every other with null.
    virtual CZELKQuarnSettings* AsSettings();
    virtual CZELKQuarnCategory* AsCategory();
    virtual CZELKQuarnParameter* AsParameter();
    virtual CZELKQuarnSpinBox* AsSpinBox();
    virtual CZELKQuarnTextBox* AsTextBox();
    virtual CZELKQuarnRadioButton* AsRadioButton();
    virtual CZELKQuarnCheckBox* AsCheckBox();
    virtual CZELKQuarnComboBox* AsComboBox();
    virtual CZELKQuarnRange* AsRange();
    virtual CZELKQuarnOther* AsOther();

    // Clears every child, depth first, and deletes it. Name, data and parent stay. Classes with further
    // members override it and end with this one.
    virtual void Clear();
    virtual void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) = 0;
    virtual const std::string& GetName() const = 0;
    // Takes the element when the name is free; false, with nothing changed and the element still the
    // caller's, when the name is taken.
    virtual bool AddChild(std::pair<std::string, CZELKQuarnElement*> child);

    // The child of exactly that name, or null.
    CZELKQuarnElement* FindChild(const std::string& name) const;

    // Not owned: the element whose reader read this one; null before reading.
    CZELKQuarnElement* parent = nullptr;
    std::map<std::string, std::unique_ptr<CZELKQuarnElement>> children;
    // A Parameter's text value, a check box's or radio button's data attribute.
    std::string data;

protected:
    // Makes, reads and adds an element for every child entry the factory knows; of several children with
    // one name the first in document order stays.
    void ReadChildren(const QuarnEntry& entry);
    // The step of ReadChildren for one child entry, for readers that handle some tags themselves.
    void ReadChildEntry(const QuarnEntry& child);
    // Adds a read element under its name, or deletes it when the name is taken.
    bool AdoptChild(std::unique_ptr<CZELKQuarnElement> element);
};

// The child of element named by the parameter symbol, then that child's child named by the control
// identifier: the two-name binding of a page control. Null when either is missing.
CZELKQuarnElement* FindGrandchild(const CZELKQuarnElement* element, const std::string& symbol,
                                  const std::string& controlId);

} // namespace QUARN
