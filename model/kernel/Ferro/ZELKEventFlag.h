// An event flag that a peripheral's driver needs.
#pragma once

#include "model/kernel/Ferro/KernelAttributes.h"
#include "model/kernel/ZELKKernelObjBase.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Kernel::Ferro {

class CZELKEventFlag : public Kernel::CZELKKernelObjBase {
public:
    CZELKEventFlag();
    CZELKEventFlag(const CZELKEventFlag& other);
    CZELKEventFlag& operator=(const CZELKEventFlag& other);
    ~CZELKEventFlag() override;

    // What a newly constructed record holds.
    void Reset() override;
    // name, externaluse, objname, then CFG_FLGID, CFG_FLGATR, CFG_IFLGPTN; the pattern as "0x" and its
    // hexadecimal digits.
    void WriteXml(boost::property_tree::ptree& element, bool symbolic) const override;
    // CFG_IFLGPTN is hexadecimal after "0x", else its leading decimal number.
    bool ReadXml(const boost::property_tree::ptree& element, bool checkOnly) override;
    virtual void Assign(const CZELKEventFlag& other);

    std::string id = "ID_FLG";          // attribute CFG_FLGID
    std::uint32_t attribute = TA_TFIFO; // CFG_FLGATR: bit 0 TA_TPRI, bit 1 TA_WMUL, bit 2 TA_CLR
    std::uint32_t initialPattern = 0;   // CFG_IFLGPTN
};

// The rows of the kind's own fields, every one in declared order, after kKernelObjBaseFields; Assign copies
// the base part and then these rows, so a member without a row would not be copied.
inline constexpr auto kEventFlagFields = FieldTable(std::tuple{
    Field("id", &CZELKEventFlag::id, "<xmlattr>.CFG_FLGID", "ID_FLG", FieldForm::Value, 1),
    Field("attribute", &CZELKEventFlag::attribute, "CFG_FLGATR", TA_TFIFO, FieldForm::OwnWrite, 2),
    Field("initialPattern", &CZELKEventFlag::initialPattern, "CFG_IFLGPTN", 0u, FieldForm::Own, 3),
});

} // namespace Kernel::Ferro
