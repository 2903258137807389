/*
 * Reads an up-down control's settings from the attributes of a markup entry and its acceleration
 * steps from the Accel children. Every field is set anew by a reading, with the header's initial
 * values standing in for absent attributes.
 */
#include "model/quarn/ZELKQuarnSpinBox.h"

#include "model/quarn/MarkupValues.h"

namespace QUARN {

CZELKQuarnSpinBox::CZELKQuarnSpinBox() = default;
CZELKQuarnSpinBox::~CZELKQuarnSpinBox() = default;

CZELKQuarnSpinBox* CZELKQuarnSpinBox::AsSpinBox() {
    return this;
}

void CZELKQuarnSpinBox::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    const auto& node = entry.second;
    name = ReadMarkupText(node, "<xmlattr>.name", "SpinBox1");
    enable = ReadMarkupFlag(node, "<xmlattr>.enable", true);
    lower = ReadMarkupInteger(node, "<xmlattr>.lower", 0);
    upper = ReadMarkupInteger(node, "<xmlattr>.upper", 100);
    pos = ReadMarkupInteger(node, "<xmlattr>.pos", 0);
    base = ReadMarkupInteger(node, "<xmlattr>.base", 10);
    // Steps are appended below, so those of an earlier reading have to go first.
    accel.clear();
    for (const QuarnEntry& child : node) {
        if (child.first != "Accel") {
            continue;
        }
        // The record's fields are unsigned; a negative markup value keeps its bits, as the control would.
        accel.push_back({static_cast<UINT>(ReadMarkupInteger(child.second, "<xmlattr>.sec", 1000)),
                         static_cast<UINT>(ReadMarkupInteger(child.second, "<xmlattr>.inc", 1))});
    }
    // After a reading the list has at least one entry, which the step of the value is taken from.
    // Before the first reading it is empty.
    if (accel.empty()) {
        accel.push_back({1000, 1});
    }
}

const std::string& CZELKQuarnSpinBox::GetName() const {
    return name;
}

} // namespace QUARN
