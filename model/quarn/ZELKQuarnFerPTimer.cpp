/*
 * Reads the private timer category: Isr children are collected in isrs, Driver fills the driver
 * record, and the rest become named children that GetControlMap binds to the page. ReadXml clears
 * neither isrs nor children, so a repeated read needs Clear first.
 */
#include "model/quarn/ZELKQuarnFerPTimer.h"

#include "model/quarn/ControlMapFill.h"
#include "model/quarn/MarkupValues.h"

namespace QUARN {

CZELKQuarnFerPTimer::CZELKQuarnFerPTimer() = default;
CZELKQuarnFerPTimer::~CZELKQuarnFerPTimer() = default;

void CZELKQuarnFerPTimer::Clear() {
    isrs.clear();
    driver.Clear();
    // The map points at children: it is emptied before they go.
    controls.Clear();
    CZELKQuarnCategory::Clear();
}

void CZELKQuarnFerPTimer::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    name = ReadMarkupText(entry.second, "<xmlattr>.name", "");
    for (const QuarnEntry& child : entry.second) {
        if (child.first == "Isr") {
            Kernel::Ferro::CZELKIsr isr;
            isr.ReadXml(child.second, false);
            isrs.push_back(isr);
        } else if (child.first == "Driver") {
            CPU::ReadDeviceDriver(child.second, driver);
        } else {
            ReadChildEntry(child);
        }
    }
}

CZELKQuarnUIContainer& CZELKQuarnFerPTimer::GetControlMap() {
    // The symbol selects the child to search, and it need not resemble the control's name:
    // IDC_ED_PTIMER_IMASK sits under CFG_TIM_IPL.
    return FillControlMap(controls, *this,
                          {{"IDC_CHK_PTIMER_USE", "CFG_TIM_USE"},
                           {"IDC_ED_PTIMER_IMASK", "CFG_TIM_IPL"},
                           {"IDC_ED_PTIMER_CLK", "CFG_TIM_CLK"}});
}

// The first match wins, so after two reads without Clear the older ISR is returned. The result is
// a copy; changing it leaves isrs as it was.
Kernel::Ferro::CZELKIsr CZELKQuarnFerPTimer::FindTimerIsr() const {
    for (const Kernel::Ferro::CZELKIsr& isr : isrs) {
        if (isr.id == "ID_ISR_PTIM") {
            return isr;
        }
    }
    return Kernel::Ferro::CZELKIsr();
}

} // namespace QUARN
