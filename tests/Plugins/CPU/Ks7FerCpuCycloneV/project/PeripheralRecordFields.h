// Every field of a peripheral record as one text, in declared order, for expectations.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecords.h"

#include <string>

namespace testsupport {

inline std::string Fields(const CIntc& r) {
    return Kernel::FieldsText(r, PeripheralFields::kIntc);
}

inline std::string Fields(const CPTimer& r) {
    return Kernel::FieldsText(r, PeripheralFields::kPTimer);
}

inline std::string Fields(const CUart& r) {
    return Kernel::FieldsText(r, PeripheralFields::kUart);
}

inline std::string Fields(const CEther& r) {
    return Kernel::FieldsText(r, PeripheralFields::kEther);
}

} // namespace testsupport
