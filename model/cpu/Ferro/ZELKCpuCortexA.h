// The configuration of one Cortex-A core: the ranges and steps of its interrupt numbers and mask levels
// from the core's controls in the markup, its CPU exceptions with their handlers, and its low-power mode.
#pragma once

#include "model/cpu/ZELKCpuCore.h"
#include "model/kernel/Ferro/ZELKExc.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace QUARN {
class CZELKQuarnCortexA;
}

namespace CPU::Ferro {

class CZELKCpuCortexA : public CPU::CZELKCpuCore {
public:
    // The values below.
    CZELKCpuCortexA();
    // The values below, then the core's name and what its IDC_ED_INTNO and IDC_ED_IMASK spin boxes and its
    // IDC_CHK_SLEEP check box give; a control that is missing or of another kind changes nothing.
    explicit CZELKCpuCortexA(QUARN::CZELKQuarnCortexA& core);
    // Every field but the base name, which stays empty.
    CZELKCpuCortexA(const CZELKCpuCortexA& other);
    CZELKCpuCortexA& operator=(const CZELKCpuCortexA& other);
    ~CZELKCpuCortexA() override;

    // Into a Core element: attribute id, child CFG_LOWPOWER_SLEEP, then one new Exception child per
    // exception. Both forms give the same element.
    virtual void WriteXml(boost::property_tree::ptree& element, bool symbolic) const;
    // From a Core element: id, CFG_LOWPOWER_SLEEP and the Exception children, which replace the list. The
    // ranges come from the markup and keep their values.
    virtual void ReadXml(const boost::property_tree::ptree& element);
    // What a newly constructed record holds; the base name does not change.
    virtual void Reset();
    // Every field but the base name.
    virtual void Assign(const CZELKCpuCortexA& other);

    std::string markupName = "Core0"; // the core's category in the markup; the id of its Core element
    std::int32_t intNoMin = 0;
    std::int32_t intNoMax = 127;
    std::int32_t intNoStep = 1;
    std::int32_t imaskMin = 1;
    std::int32_t imaskMax = 63;
    std::int32_t imaskStep = 1;
    // The core's CPU exceptions, each with atr 0 and no handler.
    std::vector<Kernel::Ferro::CZELKExc> exceptions{
        {1, "Undefined instruction", ""}, {2, "SVC", ""}, {3, "Prefetch abort", ""}, {4, "Data abort", ""}};
    bool sleep = false; // sleep when idle
};

} // namespace CPU::Ferro
