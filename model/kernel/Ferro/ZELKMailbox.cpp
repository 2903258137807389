#include "model/kernel/Ferro/ZELKMailbox.h"

#include "model/kernel/XmlValues.h"

namespace Kernel::Ferro {

CZELKMailbox::CZELKMailbox() = default;

CZELKMailbox::CZELKMailbox(const CZELKMailbox& other) : CZELKKernelObjBase() {
    Assign(other);
}

CZELKMailbox& CZELKMailbox::operator=(const CZELKMailbox& other) {
    Assign(other);
    return *this;
}

CZELKMailbox::~CZELKMailbox() = default;

void CZELKMailbox::Reset() {
    CZELKKernelObjBase::Reset();
    id = "ID_MBX";
    attribute = TA_TFIFO;
    maxPriority = 1;
    extra = 0;
}

void CZELKMailbox::WriteXml(boost::property_tree::ptree& element, bool symbolic) const {
    CZELKKernelObjBase::WriteXml(element, symbolic);
    PutXmlText(element, "<xmlattr>.CFG_MBXID", id);
    if (symbolic) {
        std::string text = (attribute & TA_TPRI) != 0 ? "TA_TPRI " : "TA_TFIFO ";
        text += (attribute & TA_MPRI) != 0 ? "| TA_MPRI" : "| TA_MFIFO";
        PutXmlText(element, "CFG_MBXATR", text);
    } else {
        PutXmlUInt32(element, "CFG_MBXATR", attribute);
    }
    PutXmlUInt32(element, "CFG_MAXMPRI", maxPriority);
}

bool CZELKMailbox::ReadXml(const boost::property_tree::ptree& element, bool checkOnly) {
    CZELKKernelObjBase::ReadXml(element, checkOnly);
    if (checkOnly) {
        return IsFree(element);
    }
    id = ReadXmlText(element, "<xmlattr>.CFG_MBXID", "ID_MBX");
    attribute = ReadXmlUInt32(element, "CFG_MBXATR", TA_TFIFO);
    maxPriority = ReadXmlUInt32(element, "CFG_MAXMPRI", 1);
    return true;
}

void CZELKMailbox::Assign(const CZELKMailbox& other) {
    AssignBase(other);
    id = other.id;
    attribute = other.attribute;
    maxPriority = other.maxPriority;
    extra = other.extra;
}

} // namespace Kernel::Ferro
