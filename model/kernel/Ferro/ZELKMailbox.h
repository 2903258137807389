// A mailbox that a peripheral's driver needs.
#pragma once

#include "model/kernel/Ferro/KernelAttributes.h"
#include "model/kernel/ZELKKernelObjBase.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Kernel::Ferro {

class CZELKMailbox : public Kernel::CZELKKernelObjBase {
public:
    CZELKMailbox();
    CZELKMailbox(const CZELKMailbox& other);
    CZELKMailbox& operator=(const CZELKMailbox& other);
    ~CZELKMailbox() override;

    // What a newly constructed record holds.
    void Reset() override;
    // name, externaluse, objname, then CFG_MBXID, CFG_MBXATR, CFG_MAXMPRI.
    void WriteXml(boost::property_tree::ptree& element, bool symbolic) const override;
    bool ReadXml(const boost::property_tree::ptree& element, bool checkOnly) override;
    virtual void Assign(const CZELKMailbox& other);

    std::string id = "ID_MBX";          // attribute CFG_MBXID
    std::uint32_t attribute = TA_TFIFO; // CFG_MBXATR: bit 0 TA_TPRI, bit 1 TA_MPRI
    std::uint32_t maxPriority = 1;      // CFG_MAXMPRI: highest message priority
    std::uint32_t extra = 0;            // copied, never written or read
};

// The rows of the kind's own fields, every one in declared order, after kKernelObjBaseFields; Assign copies
// the base part and then these rows, so a member without a row would not be copied.
inline constexpr auto kMailboxFields = FieldTable(std::tuple{
    Field("id", &CZELKMailbox::id, "<xmlattr>.CFG_MBXID", "ID_MBX", FieldForm::Value, 1),
    Field("attribute", &CZELKMailbox::attribute, "CFG_MBXATR", TA_TFIFO, FieldForm::OwnWrite, 2),
    Field("maxPriority", &CZELKMailbox::maxPriority, "CFG_MAXMPRI", 1u, FieldForm::Value, 3),
    Unkeyed("extra", &CZELKMailbox::extra),
});

} // namespace Kernel::Ferro
