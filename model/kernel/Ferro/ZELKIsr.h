// An interrupt service routine that a peripheral's driver needs.
#pragma once

#include "model/kernel/Ferro/KernelAttributes.h"
#include "model/kernel/ZELKKernelObjBase.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Kernel::Ferro {

class CZELKIsr : public Kernel::CZELKKernelObjBase {
public:
    CZELKIsr();
    CZELKIsr(const CZELKIsr& other);
    CZELKIsr& operator=(const CZELKIsr& other);
    ~CZELKIsr() override;

    // What a newly constructed record holds.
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

// The rows of the kind's own fields, every one in declared order, after kKernelObjBaseFields; Assign copies
// the base part and then these rows, so a member without a row would not be copied.
inline constexpr auto kIsrFields = FieldTable(std::tuple{
    Field("id", &CZELKIsr::id, "<xmlattr>.CFG_ISRID", "ID_ISR", FieldForm::Value, 1),
    Field("attribute", &CZELKIsr::attribute, "CFG_ISRATR", TA_HLNG, FieldForm::OwnWrite, 6),
    Field("exinf", &CZELKIsr::exinf, "CFG_ISREXINF", "", FieldForm::Value, 4),
    Field("intNo", &CZELKIsr::intNo, "CFG_ISRINTNO", 0u, FieldForm::Value, 2),
    Field("entry", &CZELKIsr::entry, "CFG_ISR", "isr_func", FieldForm::Value, 3),
    Field("imask", &CZELKIsr::imask, "CFG_ISRIMASK", 1u, FieldForm::Value, 5),
});

} // namespace Kernel::Ferro
