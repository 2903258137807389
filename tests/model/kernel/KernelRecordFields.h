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

inline std::string BaseFields(const Kernel::CZELKKernelObjBase& r) {
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    return "flagA=" + flag(r.flagA) + " flagB=" + flag(r.flagB) + " externaluse=" + flag(r.externaluse) +
           " name=" + r.name + " objname=" + r.objname;
}

inline std::string Fields(const Kernel::Ferro::CZELKTask& r) {
    return BaseFields(r) + " | id=" + r.id + " entry=" + r.entry + " priority=" + std::to_string(r.priority) +
           " exinf=" + r.exinf + " language=" + std::to_string(r.language) +
           " attribute=" + std::to_string(r.attribute) + " stackSize=" + std::to_string(r.stackSize) +
           " extraFlag=" + (r.extraFlag ? "true" : "false");
}

inline std::string Fields(const Kernel::Ferro::CZELKSemaphore& r) {
    return BaseFields(r) + " | id=" + r.id + " initialCount=" + std::to_string(r.initialCount) +
           " maxCount=" + std::to_string(r.maxCount) + " attribute=" + std::to_string(r.attribute);
}

inline std::string Fields(const Kernel::Ferro::CZELKEventFlag& r) {
    return BaseFields(r) + " | id=" + r.id + " attribute=" + std::to_string(r.attribute) +
           " initialPattern=" + std::to_string(r.initialPattern);
}

inline std::string Fields(const Kernel::Ferro::CZELKMailbox& r) {
    return BaseFields(r) + " | id=" + r.id + " attribute=" + std::to_string(r.attribute) +
           " maxPriority=" + std::to_string(r.maxPriority) + " extra=" + std::to_string(r.extra);
}

inline std::string Fields(const Kernel::Ferro::CZELKIsr& r) {
    return BaseFields(r) + " | id=" + r.id + " attribute=" + std::to_string(r.attribute) +
           " exinf=" + r.exinf + " intNo=" + std::to_string(r.intNo) + " entry=" + r.entry +
           " imask=" + std::to_string(r.imask);
}

inline std::string Fields(const Kernel::Ferro::CZELKDev& r) {
    return BaseFields(r) + " | id=" + r.id + " handler=" + r.handler + " controlBlock=" + r.controlBlock;
}

inline std::string Fields(const Kernel::Ferro::CZELKExc& r) {
    return BaseFields(r) + " | no=" + std::to_string(r.no) + " atr=" + std::to_string(r.atr) +
           " hdr=" + r.hdr + " type=" + r.type;
}

} // namespace testsupport
