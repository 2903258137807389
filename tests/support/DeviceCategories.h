// The element of a Category of the CPU markup whose name has a class of its own (the core, the interrupt
// controller, the private timer, the UART and the Ethernet controllers); null for any other name. The
// settings of the plug-in make the same choice; the tests and the fuzz target that read markup without
// them use this one.
#pragma once

#include "model/quarn/ZELKQuarnElement.h"
#include "model/quarn/ZELKQuarnEther.h"
#include "model/quarn/ZELKQuarnFerINTC.h"
#include "model/quarn/ZELKQuarnFerPTimer.h"
#include "model/quarn/ZELKQuarnFerUart.h"
#include "model/quarn/ZELKQuarnMPCore.h"

#include <memory>
#include <string>

namespace testsupport {

inline std::unique_ptr<QUARN::CZELKQuarnElement> NewDeviceCategory(const std::string& name) {
    if (name == "MPCore") {
        return std::make_unique<QUARN::CZELKQuarnMPCore>();
    }
    if (name == "INTC") {
        return std::make_unique<QUARN::CZELKQuarnFerINTC>();
    }
    if (name == "PrivateTimer") {
        return std::make_unique<QUARN::CZELKQuarnFerPTimer>();
    }
    if (name == "UART") {
        return std::make_unique<QUARN::CZELKQuarnFerUart>();
    }
    if (name.starts_with("Ethernet")) {
        return std::make_unique<QUARN::CZELKQuarnEther>();
    }
    return nullptr;
}

} // namespace testsupport
