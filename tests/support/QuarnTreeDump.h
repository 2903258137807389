// A one-line text of a markup element tree, for readable expectations: Kind(name)="data"{children},
// children in name order, data only when not empty.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

#include <string>

namespace testsupport {

// Tries the As accessors in turn; the first non-null result names the kind, so the order decides
// for an element that answers to more than one.
inline std::string KindOf(QUARN::CZELKQuarnElement& element) {
    if (element.AsSettings() != nullptr) {
        return "Settings";
    }
    if (element.AsCategory() != nullptr) {
        return "Category";
    }
    if (element.AsParameter() != nullptr) {
        return "Parameter";
    }
    if (element.AsSpinBox() != nullptr) {
        return "SpinBox";
    }
    if (element.AsTextBox() != nullptr) {
        return "TextBox";
    }
    if (element.AsRadioButton() != nullptr) {
        return "RadioButton";
    }
    if (element.AsCheckBox() != nullptr) {
        return "CheckBox";
    }
    if (element.AsComboBox() != nullptr) {
        return "ComboBox";
    }
    if (element.AsRange() != nullptr) {
        return "Range";
    }
    if (element.AsOther() != nullptr) {
        return "Other";
    }
    return "?";
}

// Builds the text depth first, calling itself for each child. Data goes in unescaped: a Range
// named r with data 5 and no children gives Range(r)="5".
inline std::string Dump(QUARN::CZELKQuarnElement& element) {
    std::string text = KindOf(element) + "(" + element.GetName() + ")";
    if (!element.data.empty()) {
        text += "=\"" + element.data + "\"";
    }
    if (!element.children.empty()) {
        text += "{";
        bool first = true;
        for (auto& [name, child] : element.children) {
            text += first ? "" : " ";
            first = false;
            // The key shows only when it differs from the child's own name: a CheckBox named b
            // under key a gives [a]CheckBox(b). A null child loses its key.
            text += child ? (name == child->GetName() ? "" : "[" + name + "]") + Dump(*child) : "null";
        }
        text += "}";
    }
    return text;
}

} // namespace testsupport
