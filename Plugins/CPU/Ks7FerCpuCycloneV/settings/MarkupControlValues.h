// The initial values of a page's markup controls, as the default records of the configuration take them:
// each function changes value only when the control is in the map and of its kind.
#pragma once

#include "model/quarn/ZELKQuarnUIContainer.h"

#include <cstdint>
#include <string>

// A CheckBox's checked value.
void TakeCheckBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                       bool& value);
// A SpinBox's position.
void TakeSpinBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                      std::int32_t& value);
// A SpinBox's position, a signed 32-bit value widened with its sign.
void TakeSpinBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                      std::uint64_t& value);
void TakeSpinBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                      std::uint32_t& value);
// The number of the ComboBox's selected item; nothing when the selection is outside the items.
void TakeComboBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                       std::int32_t& value);
