#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/ItemDataToInt.h"

#include "framework/util/NumberText.h"

std::int32_t ItemDataToInt(const QUARN::CZELKQuarnComboBox::Item& item) {
    // The markup's signed hex-or-dec reading is exactly this one.
    return HexOrDecToInt32(item.data);
}
