#include "model/kernel/Ferro/ZELKDev.h"

#include "model/kernel/XmlValues.h"

namespace Kernel::Ferro {

CZELKDev::CZELKDev() = default;

CZELKDev::CZELKDev(const CZELKDev& other) : CZELKKernelObjBase() {
    Assign(other);
}

CZELKDev& CZELKDev::operator=(const CZELKDev& other) {
    Assign(other);
    return *this;
}

CZELKDev::~CZELKDev() = default;

void CZELKDev::Reset() {
    CZELKKernelObjBase::Reset();
    id = "ID_DEV";
    handler = "dev_func";
    controlBlock.clear();
}

void CZELKDev::WriteXml(boost::property_tree::ptree& element, bool symbolic) const {
    CZELKKernelObjBase::WriteXml(element, symbolic);
    PutXmlText(element, "<xmlattr>.CFG_DEVID", id);
    PutXmlText(element, "CFG_CTRBLK", controlBlock);
    PutXmlText(element, "CFG_DEVHDR", handler);
}

bool CZELKDev::ReadXml(const boost::property_tree::ptree& element, bool checkOnly) {
    CZELKKernelObjBase::ReadXml(element, checkOnly);
    if (checkOnly) {
        return IsFree(element);
    }
    id = ReadXmlText(element, "<xmlattr>.CFG_DEVID", "ID_DEV");
    handler = ReadXmlText(element, "CFG_DEVHDR", "dev_func");
    controlBlock = ReadXmlText(element, "CFG_CTRBLK", "");
    return true;
}

void CZELKDev::Assign(const CZELKDev& other) {
    AssignBase(other);
    id = other.id;
    handler = other.handler;
    controlBlock = other.controlBlock;
}

} // namespace Kernel::Ferro
