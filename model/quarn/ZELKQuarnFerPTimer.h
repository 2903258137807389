// The "PrivateTimer" category of the CPU markup: the private timer's parameters, the interrupt service
// routines its driver needs, its device driver and the controls of its page.
#pragma once

#include "model/kernel/Ferro/ZELKIsr.h"
#include "model/quarn/ZELKDeviceDriver.h"
#include "model/quarn/ZELKQuarnCategory.h"
#include "model/quarn/ZELKQuarnUIContainer.h"

#include <vector>

namespace QUARN {

class CZELKQuarnFerPTimer : public CZELKQuarnCategory {
public:
    CZELKQuarnFerPTimer();
    ~CZELKQuarnFerPTimer() override;

    // The ISRs, the driver, the control map, then the children.
    void Clear() override;
    // Isr children are appended to isrs, a Driver child fills the driver (the last one counts); every
    // other child is built by the factory.
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;

    // IDC_CHK_PTIMER_USE under CFG_TIM_USE, IDC_ED_PTIMER_IMASK under CFG_TIM_IPL and IDC_ED_PTIMER_CLK
    // under CFG_TIM_CLK, looked up while the map is empty.
    CZELKQuarnUIContainer& GetControlMap();
    // A copy of the first ISR whose id is exactly "ID_ISR_PTIM", else a default ISR.
    Kernel::Ferro::CZELKIsr FindTimerIsr() const;

    std::vector<Kernel::Ferro::CZELKIsr> isrs;
    CPU::CZELKDeviceDriver driver;
    CZELKQuarnUIContainer controls;
};

} // namespace QUARN
