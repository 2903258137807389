// A combo box of a page: its identifier, enable state, first selection and its items with their values.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QUARN {

class CZELKQuarnComboBox : public CZELKQuarnElement {
public:
    struct Item {
        // Code page 932, converted from the markup's UTF-8 when read.
        std::string text;
        // A hex-or-dec number.
        std::string data = "0";

        // The data as an unsigned 32-bit number, 0 when it does not read.
        std::uint32_t GetDataValue() const;
    };

    CZELKQuarnComboBox();
    ~CZELKQuarnComboBox() override;

    CZELKQuarnComboBox* AsComboBox() override;
    // Reads the attributes, then every child of tag exactly "Item" in document order; without one the list
    // holds one item with empty text and data "0".
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;
    const std::string& GetName() const override;

    // The first item whose data reads as value (signed 32-bit, so a hexadecimal text above 7FFFFFFF counts
    // as 0), or items.end().
    std::vector<Item>::const_iterator FindItemByData(std::int32_t value) const;

    std::string name = "ComboBox1";
    bool enable = true;
    std::int32_t selectedindex = 0;
    std::vector<Item> items;
};

} // namespace QUARN
