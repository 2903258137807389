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
    *this = CZELKDev();
}

void CZELKDev::WriteXml(boost::property_tree::ptree& element, bool symbolic) const {
    CZELKKernelObjBase::WriteXml(element, symbolic);
    WriteFields(*this, element, kDevFields);
}

bool CZELKDev::ReadXml(const boost::property_tree::ptree& element, bool checkOnly) {
    CZELKKernelObjBase::ReadXml(element, checkOnly);
    // A check leaves before ReadFields, so id, handler and controlBlock keep their values.
    if (checkOnly) {
        return IsFree(element);
    }
    ReadFields(*this, element, kDevFields);
    return true;
}

void CZELKDev::Assign(const CZELKDev& other) {
    AssignBase(other);
    AssignFields(*this, other, kDevFields);
}

} // namespace Kernel::Ferro
