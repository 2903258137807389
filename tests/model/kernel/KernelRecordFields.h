// Every field of a kernel-object record as one text, in declared order, for expectations.
#pragma once

#include "model/kernel/Ferro/ZELKDev.h"
#include "model/kernel/Ferro/ZELKEventFlag.h"
#include "model/kernel/Ferro/ZELKExc.h"
#include "model/kernel/Ferro/ZELKIsr.h"
#include "model/kernel/Ferro/ZELKMailbox.h"
#include "model/kernel/Ferro/ZELKSemaphore.h"
#include "model/kernel/Ferro/ZELKTask.h"

#include <string>

namespace testsupport {

// Turns a kernel-object record into one line of text, so that a test can check the whole record
// with a single string expectation. An overload of Fields picks the field table for its record
// type and hands it to KindFields, which calls BaseFields for the shared part and appends the
// rest.
inline std::string BaseFields(const Kernel::CZELKKernelObjBase& r) {
    return Kernel::FieldsText(r, Kernel::kKernelObjBaseFields);
}

// The common part, a bar, then the kind's own fields.
template <typename Record, typename Fields>
std::string KindFields(const Record& r, const Fields& fields) {
    // The record is read twice, first as its base and then as its full type, so the table must
    // belong to Record.
    return BaseFields(r) + " | " + Kernel::FieldsText(r, fields);
}

// The static type picks the overload, so a record held as a base reference needs BaseFields.
inline std::string Fields(const Kernel::Ferro::CZELKTask& r) {
    return KindFields(r, Kernel::Ferro::kTaskFields);
}

inline std::string Fields(const Kernel::Ferro::CZELKSemaphore& r) {
    return KindFields(r, Kernel::Ferro::kSemaphoreFields);
}

inline std::string Fields(const Kernel::Ferro::CZELKEventFlag& r) {
    return KindFields(r, Kernel::Ferro::kEventFlagFields);
}

inline std::string Fields(const Kernel::Ferro::CZELKMailbox& r) {
    return KindFields(r, Kernel::Ferro::kMailboxFields);
}

inline std::string Fields(const Kernel::Ferro::CZELKIsr& r) {
    return KindFields(r, Kernel::Ferro::kIsrFields);
}

inline std::string Fields(const Kernel::Ferro::CZELKDev& r) {
    return KindFields(r, Kernel::Ferro::kDevFields);
}

inline std::string Fields(const Kernel::Ferro::CZELKExc& r) {
    return KindFields(r, Kernel::Ferro::kExcFields);
}

} // namespace testsupport
