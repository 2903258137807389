// The "INTC" category of the CPU markup: the interrupt controller's parameters, its device driver and the
// controls of its page.
#pragma once

#include "model/quarn/ZELKDeviceDriver.h"
#include "model/quarn/ZELKQuarnCategory.h"
#include "model/quarn/ZELKQuarnUIContainer.h"

namespace QUARN {

class CZELKQuarnFerINTC : public CZELKQuarnCategory {
public:
    CZELKQuarnFerINTC();
    ~CZELKQuarnFerINTC() override;

    // The driver, the control map, then the children.
    void Clear() override;
    // A Driver child fills the driver (the last one counts); every other child is built by the factory.
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;

    // IDC_CHK_INTC_USE under CFG_INTC_USE and IDC_ED_BITS under CFG_INTC_PRI_BITS, looked up while the map
    // is empty: a map with one entry is never searched again.
    CZELKQuarnUIContainer& GetControlMap();

    CPU::CZELKDeviceDriver driver;
    CZELKQuarnUIContainer controls;
};

} // namespace QUARN
