#include "model/kernel/ZELKKernelObjBase.h"

#include "model/kernel/XmlValues.h"

namespace Kernel {

CZELKKernelObjBase::CZELKKernelObjBase() = default;
CZELKKernelObjBase::CZELKKernelObjBase(const CZELKKernelObjBase& other) = default;
CZELKKernelObjBase& CZELKKernelObjBase::operator=(const CZELKKernelObjBase& other) = default;
CZELKKernelObjBase::~CZELKKernelObjBase() = default;

void CZELKKernelObjBase::Reset() {
    AssignBase(CZELKKernelObjBase());
}

void CZELKKernelObjBase::WriteXml(boost::property_tree::ptree& element, bool) const {
    WriteFields(*this, element, kKernelObjBaseFields);
}

bool CZELKKernelObjBase::ReadXml(const boost::property_tree::ptree& element, bool checkOnly) {
    if (checkOnly) {
        return true;
    }
    ReadFields(*this, element, kKernelObjBaseFields);
    return true;
}

bool CZELKKernelObjBase::IsFree(const boost::property_tree::ptree& element) const {
    for (const char* key : {"net_use", "devuse", "system_use"}) {
        // Any nonzero number, a negative one included, counts as in use.
        if (ReadXmlInt32(element, key, 0) != 0) {
            return false;
        }
    }
    return true;
}

void CZELKKernelObjBase::AssignBase(const CZELKKernelObjBase& other) {
    AssignFields(*this, other, kKernelObjBaseFields);
}

} // namespace Kernel
