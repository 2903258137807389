// The number that a combo-box item of the markup stands for, as the pages and the records keep it.
#pragma once

#include "model/quarn/ZELKQuarnComboBox.h"

#include <cstdint>

// The item's data text as a signed 32-bit number: hexadecimal when it starts with exactly "0x" and only
// hexadecimal digits follow, else the leading decimal number after optional white space. No number, or one
// outside the signed 32-bit range (a hexadecimal 80000000 and above among them), gives 0.
std::int32_t ItemDataToInt(const QUARN::CZELKQuarnComboBox::Item& item);
