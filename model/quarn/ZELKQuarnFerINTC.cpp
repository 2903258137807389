/*
 * Reads the interrupt controller category, keeping its driver apart from the named children, and
 * binds two page controls to those children once they are read.
 */
#include "model/quarn/ZELKQuarnFerINTC.h"

#include "model/quarn/ControlMapFill.h"
#include "model/quarn/MarkupValues.h"

namespace QUARN {

CZELKQuarnFerINTC::CZELKQuarnFerINTC() = default;
CZELKQuarnFerINTC::~CZELKQuarnFerINTC() = default;

void CZELKQuarnFerINTC::Clear() {
    driver.Clear();
    // The map points at children: it is emptied before they go.
    controls.Clear();
    CZELKQuarnCategory::Clear();
}

void CZELKQuarnFerINTC::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    name = ReadMarkupText(entry.second, "<xmlattr>.name", "");
    for (const QuarnEntry& child : entry.second) {
        if (child.first == "Driver") {
            // A later Driver replaces the earlier one whole: if the first has an init and the
            // second only an operation, init ends up empty.
            CPU::ReadDeviceDriver(child.second, driver);
        } else {
            ReadChildEntry(child);
        }
    }
}

CZELKQuarnUIContainer& CZELKQuarnFerINTC::GetControlMap() {
    return FillControlMap(controls, *this,
                          {{"IDC_CHK_INTC_USE", "CFG_INTC_USE"}, {"IDC_ED_BITS", "CFG_INTC_PRI_BITS"}});
}

} // namespace QUARN
