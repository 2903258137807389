// An interrupt service routine that a peripheral's driver needs.
#pragma once

#include "model/kernel/Ferro/KernelAttributes.h"
#include "model/kernel/ZELKKernelObjBase.h"

#include <cstdint>
#include <string>

namespace Kernel::Ferro {

class CZELKIsr : public Kernel::CZELKKernelObjBase {
public:
    CZELKIsr();
    CZELKIsr(const CZELKIsr& other);
    CZELKIsr& operator=(const CZELKIsr& other);
    ~CZELKIsr() override;

    void Reset() override;
    // name, externaluse, objname, then CFG_ISRID, CFG_ISRINTNO, CFG_ISR, CFG_ISREXINF, CFG_ISRIMASK,
    // CFG_ISRATR.
    void WriteXml(boost::property_tree::ptree& element, bool symbolic) const override;
    bool ReadXml(const boost::property_tree::ptree& element, bool checkOnly) override;
    virtual void Assign(const CZELKIsr& other);

    std::string id = "ID_ISR";         // attribute CFG_ISRID
    std::uint32_t attribute = TA_HLNG; // CFG_ISRATR: bit 0 TA_ASM, TA_FPU, TA_VPU
    std::string exinf;                 // CFG_ISREXINF: extended information
    std::uint32_t intNo = 0;           // CFG_ISRINTNO: interrupt number
    std::string entry = "isr_func";    // CFG_ISR: the service routine
    // CFG_ISRIMASK: interrupt mask level; the announcing code puts the peripheral's level here.
    std::uint32_t imask = 1;
};

} // namespace Kernel::Ferro
