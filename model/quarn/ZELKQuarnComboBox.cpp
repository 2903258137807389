/*
 * Reads a combo box and its items, and finds items by numeric value. The item data stays as text
 * and is converted at each use: GetDataValue reads it unsigned, FindItemByData signed, so the two
 * can differ for large hexadecimal values.
 */
#include "model/quarn/ZELKQuarnComboBox.h"

#include "framework/util/NumberText.h"
#include "model/quarn/MarkupValues.h"
#include "platform/win32/CodePage.h"

#include <algorithm>

namespace QUARN {

std::uint32_t CZELKQuarnComboBox::Item::GetDataValue() const {
    return HexOrDecToUInt32(data);
}

CZELKQuarnComboBox::CZELKQuarnComboBox() = default;
CZELKQuarnComboBox::~CZELKQuarnComboBox() = default;

CZELKQuarnComboBox* CZELKQuarnComboBox::AsComboBox() {
    return this;
}

void CZELKQuarnComboBox::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    const auto& node = entry.second;
    name = ReadMarkupText(node, "<xmlattr>.name", "ComboBox1");
    enable = ReadMarkupFlag(node, "<xmlattr>.enable", true);
    selectedindex = ReadMarkupInteger(node, "<xmlattr>.selectedindex", 0);
    // Clearing first makes a repeated read replace the items instead of adding to them.
    items.clear();
    for (const QuarnEntry& child : node) {
        if (child.first != "Item") {
            continue;
        }
        Item item;
        item.text = platform::Utf8ToCp932(ReadMarkupText(child.second, "<xmlattr>.text", ""));
        item.data = ReadMarkupText(child.second, "<xmlattr>.data", "0");
        items.push_back(std::move(item));
    }
    // After a read the list holds at least one item, so index 0 is valid; before the first read it
    // is empty.
    if (items.empty()) {
        items.push_back(Item{"", "0"});
    }
}

const std::string& CZELKQuarnComboBox::GetName() const {
    return name;
}

std::vector<CZELKQuarnComboBox::Item>::const_iterator
CZELKQuarnComboBox::FindItemByData(std::int32_t value) const {
    // Searching for 0 can stop at an item whose hexadecimal text exceeds 7FFFFFFF, if it stands
    // before the real zero item.
    return std::find_if(items.begin(), items.end(),
                        [value](const Item& item) { return HexOrDecToInt32(item.data) == value; });
}

} // namespace QUARN
