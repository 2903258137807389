// A semaphore that a peripheral's driver needs.
#pragma once

#include "model/kernel/Ferro/KernelAttributes.h"
#include "model/kernel/ZELKKernelObjBase.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Kernel::Ferro {

class CZELKSemaphore : public Kernel::CZELKKernelObjBase {
public:
    CZELKSemaphore();
    CZELKSemaphore(const CZELKSemaphore& other);
    CZELKSemaphore& operator=(const CZELKSemaphore& other);
    ~CZELKSemaphore() override;

    // What a newly constructed record holds.
    void Reset() override;
    // name, externaluse, objname, then CFG_SEMID, CFG_ISEMCNT, CFG_MAXSEM, CFG_SEMATR.
    void WriteXml(boost::property_tree::ptree& element, bool symbolic) const override;
    bool ReadXml(const boost::property_tree::ptree& element, bool checkOnly) override;
    virtual void Assign(const CZELKSemaphore& other);

    std::string id = "ID_SEM";          // attribute CFG_SEMID
    std::uint32_t initialCount = 0;     // CFG_ISEMCNT
    std::uint32_t maxCount = 1;         // CFG_MAXSEM
    std::uint32_t attribute = TA_TFIFO; // CFG_SEMATR: bit 0 TA_TPRI
};

// The rows of the kind's own fields, every one in declared order, after kKernelObjBaseFields; Assign copies
// the base part and then these rows, so a member without a row would not be copied.
inline constexpr auto kSemaphoreFields = FieldTable(std::tuple{
    Field("id", &CZELKSemaphore::id, "<xmlattr>.CFG_SEMID", "ID_SEM", FieldForm::Value, 1),
    Field("initialCount", &CZELKSemaphore::initialCount, "CFG_ISEMCNT", 0u, FieldForm::Value, 2),
    Field("maxCount", &CZELKSemaphore::maxCount, "CFG_MAXSEM", 1u, FieldForm::Value, 3),
    Field("attribute", &CZELKSemaphore::attribute, "CFG_SEMATR", TA_TFIFO, FieldForm::OwnWrite, 4),
});

} // namespace Kernel::Ferro
