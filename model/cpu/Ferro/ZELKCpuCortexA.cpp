#include "model/cpu/Ferro/ZELKCpuCortexA.h"

#include "model/kernel/XmlValues.h"
#include "model/quarn/ZELKQuarnCheckBox.h"
#include "model/quarn/ZELKQuarnCortexA.h"
#include "model/quarn/ZELKQuarnSpinBox.h"

namespace CPU::Ferro {

namespace {

// Lower, upper and the first acceleration step of a spin box; anything else leaves the three values.
void TakeRange(const QUARN::CZELKQuarnSpinBox* spin, std::int32_t& min, std::int32_t& max,
               std::int32_t& step) {
    if (spin == nullptr) {
        return;
    }
    min = spin->lower;
    max = spin->upper;
    if (!spin->accel.empty()) {
        step = static_cast<std::int32_t>(spin->accel.front().nInc);
    }
}

} // namespace

CZELKCpuCortexA::CZELKCpuCortexA() = default;

CZELKCpuCortexA::CZELKCpuCortexA(QUARN::CZELKQuarnCortexA& core) : CZELKCpuCortexA() {
    markupName = core.GetName();
    QUARN::CZELKQuarnUIContainer& controls = core.GetControlMap();
    TakeRange(controls.SpinBoxOf("IDC_ED_INTNO"), intNoMin, intNoMax, intNoStep);
    TakeRange(controls.SpinBoxOf("IDC_ED_IMASK"), imaskMin, imaskMax, imaskStep);
    if (const QUARN::CZELKQuarnCheckBox* check = controls.CheckBoxOf("IDC_CHK_SLEEP")) {
        sleep = check->checked;
    }
}

CZELKCpuCortexA::CZELKCpuCortexA(const CZELKCpuCortexA& other) : CZELKCpuCore() {
    Assign(other);
}

CZELKCpuCortexA& CZELKCpuCortexA::operator=(const CZELKCpuCortexA& other) {
    Assign(other);
    return *this;
}

CZELKCpuCortexA::~CZELKCpuCortexA() = default;

void CZELKCpuCortexA::WriteXml(boost::property_tree::ptree& element, bool) const {
    Kernel::PutXmlText(element, "<xmlattr>.id", markupName);
    Kernel::PutXmlBool(element, "CFG_LOWPOWER_SLEEP", sleep);
    for (const Kernel::Ferro::CZELKExc& exception : exceptions) {
        // add_child appends even when the tag exists, so writing twice into one element would
        // leave both sets of Exception children.
        exception.WriteXml(element.add_child("Exception", {}), false);
    }
}

void CZELKCpuCortexA::ReadXml(const boost::property_tree::ptree& element) {
    markupName = Kernel::ReadXmlText(element, "<xmlattr>.id", "");
    sleep = Kernel::ReadXmlBool(element, "CFG_LOWPOWER_SLEEP", false);
    // Without this the entries from Reset would stay ahead of those read; an element with no
    // Exception child leaves the list empty.
    exceptions.clear();
    for (const auto& [tag, child] : element) {
        if (tag == "Exception") {
            Kernel::Ferro::CZELKExc exception;
            exception.ReadXml(child, false);
            exceptions.push_back(exception);
        }
    }
}

void CZELKCpuCortexA::Reset() {
    *this = CZELKCpuCortexA(); // Assign: the base name stays
}

void CZELKCpuCortexA::Assign(const CZELKCpuCortexA& other) {
    if (this == &other) {
        return;
    }
    markupName = other.markupName;
    intNoMin = other.intNoMin;
    intNoMax = other.intNoMax;
    intNoStep = other.intNoStep;
    imaskMin = other.imaskMin;
    imaskMax = other.imaskMax;
    imaskStep = other.imaskStep;
    exceptions = other.exceptions;
    sleep = other.sleep;
}

} // namespace CPU::Ferro
