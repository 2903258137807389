#include "model/kernel/Ferro/ZELKSemaphore.h"

#include "model/kernel/XmlValues.h"

namespace Kernel::Ferro {

CZELKSemaphore::CZELKSemaphore() = default;

CZELKSemaphore::CZELKSemaphore(const CZELKSemaphore& other) : CZELKKernelObjBase() {
    Assign(other);
}

CZELKSemaphore& CZELKSemaphore::operator=(const CZELKSemaphore& other) {
    Assign(other);
    return *this;
}

CZELKSemaphore::~CZELKSemaphore() = default;

void CZELKSemaphore::Reset() {
    CZELKKernelObjBase::Reset();
    id = "ID_SEM";
    initialCount = 0;
    maxCount = 1;
    attribute = TA_TFIFO;
}

void CZELKSemaphore::WriteXml(boost::property_tree::ptree& element, bool symbolic) const {
    CZELKKernelObjBase::WriteXml(element, symbolic);
    PutXmlText(element, "<xmlattr>.CFG_SEMID", id);
    PutXmlUInt32(element, "CFG_ISEMCNT", initialCount);
    PutXmlUInt32(element, "CFG_MAXSEM", maxCount);
    if (symbolic) {
        PutXmlText(element, "CFG_SEMATR", (attribute & TA_TPRI) != 0 ? "TA_TPRI" : "TA_TFIFO");
    } else {
        PutXmlUInt32(element, "CFG_SEMATR", attribute);
    }
}

bool CZELKSemaphore::ReadXml(const boost::property_tree::ptree& element, bool checkOnly) {
    CZELKKernelObjBase::ReadXml(element, checkOnly);
    if (checkOnly) {
        return IsFree(element);
    }
    id = ReadXmlText(element, "<xmlattr>.CFG_SEMID", "ID_SEM");
    initialCount = ReadXmlUInt32(element, "CFG_ISEMCNT", 0);
    maxCount = ReadXmlUInt32(element, "CFG_MAXSEM", 1);
    attribute = ReadXmlUInt32(element, "CFG_SEMATR", TA_TFIFO);
    return true;
}

void CZELKSemaphore::Assign(const CZELKSemaphore& other) {
    AssignBase(other);
    id = other.id;
    initialCount = other.initialCount;
    maxCount = other.maxCount;
    attribute = other.attribute;
}

} // namespace Kernel::Ferro
