// A task that a peripheral's driver needs.
#pragma once

#include "model/kernel/Ferro/KernelAttributes.h"
#include "model/kernel/ZELKKernelObjBase.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Kernel::Ferro {

class CZELKTask : public Kernel::CZELKKernelObjBase {
public:
    CZELKTask();
    CZELKTask(const CZELKTask& other);
    CZELKTask& operator=(const CZELKTask& other);
    ~CZELKTask() override;

    // What a newly constructed record holds.
    void Reset() override;
    // name, externaluse, objname, then CFG_TSKID, CFG_TASK, CFG_ITSKPRI, CFG_TSKEXINF, CFG_TSKATR, CFG_STKSZ.
    // CFG_TSKATR is attribute | language, or its TA_ names in the symbolic form.
    void WriteXml(boost::property_tree::ptree& element, bool symbolic) const override;
    // CFG_TSKATR is read as a number only: bit 0 gives language, the bits of 0xF2 the attribute.
    bool ReadXml(const boost::property_tree::ptree& element, bool checkOnly) override;
    virtual void Assign(const CZELKTask& other);

    std::string id = "ID_TASK";       // attribute CFG_TSKID
    std::string entry = "Task";       // CFG_TASK: the entry function
    std::uint32_t priority = 1;       // CFG_ITSKPRI: initial priority
    std::string exinf;                // CFG_TSKEXINF: extended information
    std::int32_t language = 0;        // bit 0 of CFG_TSKATR: 1 TA_ASM, 0 TA_HLNG
    std::uint32_t attribute = TA_ACT; // CFG_TSKATR: only TA_ACT, TA_USR, TA_DSP, TA_FPU and TA_VPU
    std::uint32_t stackSize = 1024;   // CFG_STKSZ: in bytes
    bool extraFlag = false;           // copied, never written or read
};

// The rows of the kind's own fields, every one in declared order, after kKernelObjBaseFields; Assign copies
// the base part and then these rows, so a member without a row would not be copied.
inline constexpr auto kTaskFields = FieldTable(std::tuple{
    Field("id", &CZELKTask::id, "<xmlattr>.CFG_TSKID", "ID_TASK", FieldForm::Value, 1),
    Field("entry", &CZELKTask::entry, "CFG_TASK", "Task", FieldForm::Value, 2),
    Field("priority", &CZELKTask::priority, "CFG_ITSKPRI", 1u, FieldForm::Value, 3),
    Field("exinf", &CZELKTask::exinf, "CFG_TSKEXINF", "", FieldForm::Value, 4),
    // Part of CFG_TSKATR, which the attribute row reads and writes.
    Unkeyed("language", &CZELKTask::language),
    Field("attribute", &CZELKTask::attribute, "CFG_TSKATR", TA_ACT, FieldForm::Own, 5),
    Field("stackSize", &CZELKTask::stackSize, "CFG_STKSZ", 1024u, FieldForm::Value, 6),
    Unkeyed("extraFlag", &CZELKTask::extraFlag),
});

} // namespace Kernel::Ferro
