/*
 * Copies the value of one control, found by its id, into a field of the caller. A lookup that
 * gives null leaves the field as it was, so the caller must set its defaults before these calls.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/MarkupControlValues.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/ItemDataToInt.h"
#include "model/quarn/ZELKQuarnCheckBox.h"
#include "model/quarn/ZELKQuarnComboBox.h"
#include "model/quarn/ZELKQuarnSpinBox.h"

void TakeCheckBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                       bool& value) {
    if (const QUARN::CZELKQuarnCheckBox* check = controls.CheckBoxOf(controlId)) {
        value = check->checked;
    }
}

void TakeSpinBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                      std::int32_t& value) {
    if (const QUARN::CZELKQuarnSpinBox* spin = controls.SpinBoxOf(controlId)) {
        value = spin->pos;
    }
}

void TakeSpinBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                      std::uint64_t& value) {
    if (const QUARN::CZELKQuarnSpinBox* spin = controls.SpinBoxOf(controlId)) {
        // The sign is kept on widening: a position of -1 becomes 18446744073709551615, not
        // 4294967295.
        value = static_cast<std::uint64_t>(static_cast<std::int64_t>(spin->pos));
    }
}

void TakeSpinBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                      std::uint32_t& value) {
    if (const QUARN::CZELKQuarnSpinBox* spin = controls.SpinBoxOf(controlId)) {
        // A negative position wraps modulo 2^32, so -1 becomes 4294967295.
        value = static_cast<std::uint32_t>(spin->pos);
    }
}

void TakeComboBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                       std::int32_t& value) {
    const QUARN::CZELKQuarnComboBox* combo = controls.ComboBoxOf(controlId);
    // A selection of -1 is turned away before the cast. With three items, 0 to 2 are taken and 3
    // leaves value unchanged.
    if (combo != nullptr && combo->selectedindex >= 0 &&
        static_cast<std::size_t>(combo->selectedindex) < combo->items.size()) {
        value = ItemDataToInt(combo->items[static_cast<std::size_t>(combo->selectedindex)]);
    }
}
