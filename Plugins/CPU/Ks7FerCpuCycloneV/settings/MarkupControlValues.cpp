#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/MarkupControlValues.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/ItemDataToInt.h"
#include "model/quarn/ZELKQuarnCheckBox.h"
#include "model/quarn/ZELKQuarnComboBox.h"
#include "model/quarn/ZELKQuarnSpinBox.h"

namespace {

const QUARN::CZELKQuarnSpinBox* FindSpinBox(const QUARN::CZELKQuarnUIContainer& controls,
                                            const std::string& controlId) {
    QUARN::CZELKQuarnElement* element = controls.Find(controlId);
    return element != nullptr ? element->AsSpinBox() : nullptr;
}

} // namespace

void TakeCheckBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                       bool& value) {
    QUARN::CZELKQuarnElement* element = controls.Find(controlId);
    if (const QUARN::CZELKQuarnCheckBox* check = element != nullptr ? element->AsCheckBox() : nullptr) {
        value = check->checked;
    }
}

void TakeSpinBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                      std::int32_t& value) {
    if (const QUARN::CZELKQuarnSpinBox* spin = FindSpinBox(controls, controlId)) {
        value = spin->pos;
    }
}

void TakeSpinBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                      std::uint64_t& value) {
    if (const QUARN::CZELKQuarnSpinBox* spin = FindSpinBox(controls, controlId)) {
        value = static_cast<std::uint64_t>(static_cast<std::int64_t>(spin->pos));
    }
}

void TakeSpinBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                      std::uint32_t& value) {
    if (const QUARN::CZELKQuarnSpinBox* spin = FindSpinBox(controls, controlId)) {
        value = static_cast<std::uint32_t>(spin->pos);
    }
}

void TakeComboBoxValue(const QUARN::CZELKQuarnUIContainer& controls, const std::string& controlId,
                       std::int32_t& value) {
    QUARN::CZELKQuarnElement* element = controls.Find(controlId);
    const QUARN::CZELKQuarnComboBox* combo = element != nullptr ? element->AsComboBox() : nullptr;
    if (combo != nullptr && combo->selectedindex >= 0 &&
        static_cast<std::size_t>(combo->selectedindex) < combo->items.size()) {
        value = ItemDataToInt(combo->items[static_cast<std::size_t>(combo->selectedindex)]);
    }
}
