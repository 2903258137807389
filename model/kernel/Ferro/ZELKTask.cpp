#include "model/kernel/Ferro/ZELKTask.h"

#include "model/kernel/XmlValues.h"

namespace Kernel::Ferro {

namespace {

// The bits of the attribute word that a task keeps besides its language.
constexpr std::uint32_t kAttributeBits = TA_ACT | TA_USR | TA_DSP | TA_FPU | TA_VPU;

std::string SymbolicAttribute(std::uint32_t attribute, std::int32_t language) {
    std::string text;
    if ((attribute & TA_ACT) != 0) {
        text = "TA_ACT";
    }
    if (!text.empty()) {
        text += " | ";
    }
    text += language == 1 ? "TA_ASM" : "TA_HLNG";
    if ((attribute & TA_USR) != 0) {
        text += " | TA_USR";
    }
    if ((attribute & TA_DSP) != 0) {
        text += " | TA_DSP";
    }
    if ((attribute & TA_FPU) != 0) {
        text += " | TA_FPU";
    }
    if ((attribute & TA_VPU) != 0) {
        text += " | TA_VPU";
    }
    return text;
}

} // namespace

CZELKTask::CZELKTask() = default;

CZELKTask::CZELKTask(const CZELKTask& other) : CZELKKernelObjBase() {
    Assign(other);
}

CZELKTask& CZELKTask::operator=(const CZELKTask& other) {
    Assign(other);
    return *this;
}

CZELKTask::~CZELKTask() = default;

void CZELKTask::Reset() {
    CZELKKernelObjBase::Reset();
    id = "ID_TASK";
    entry = "Task";
    priority = 1;
    exinf.clear();
    language = 0;
    attribute = TA_ACT;
    stackSize = 1024;
    extraFlag = false;
}

void CZELKTask::WriteXml(boost::property_tree::ptree& element, bool symbolic) const {
    CZELKKernelObjBase::WriteXml(element, symbolic);
    PutXmlText(element, "<xmlattr>.CFG_TSKID", id);
    PutXmlText(element, "CFG_TASK", entry);
    PutXmlUInt32(element, "CFG_ITSKPRI", priority);
    PutXmlText(element, "CFG_TSKEXINF", exinf);
    if (symbolic) {
        PutXmlText(element, "CFG_TSKATR", SymbolicAttribute(attribute, language));
    } else {
        PutXmlUInt32(element, "CFG_TSKATR", attribute | static_cast<std::uint32_t>(language));
    }
    PutXmlUInt32(element, "CFG_STKSZ", stackSize);
}

bool CZELKTask::ReadXml(const boost::property_tree::ptree& element, bool checkOnly) {
    CZELKKernelObjBase::ReadXml(element, checkOnly);
    if (checkOnly) {
        return IsFree(element);
    }
    id = ReadXmlText(element, "<xmlattr>.CFG_TSKID", "ID_TASK");
    entry = ReadXmlText(element, "CFG_TASK", "Task");
    priority = ReadXmlUInt32(element, "CFG_ITSKPRI", 1);
    exinf = ReadXmlText(element, "CFG_TSKEXINF", "");
    std::uint32_t word = ReadXmlUInt32(element, "CFG_TSKATR", TA_ACT);
    language = (word & TA_ASM) != 0 ? 1 : 0;
    attribute = word & kAttributeBits;
    stackSize = ReadXmlUInt32(element, "CFG_STKSZ", 1024);
    return true;
}

void CZELKTask::Assign(const CZELKTask& other) {
    AssignBase(other);
    id = other.id;
    entry = other.entry;
    priority = other.priority;
    exinf = other.exinf;
    language = other.language;
    attribute = other.attribute;
    stackSize = other.stackSize;
    extraFlag = other.extraFlag;
}

} // namespace Kernel::Ferro
