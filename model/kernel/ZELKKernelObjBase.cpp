/*
 * Moves the common part of a kernel-object record to and from XML through the row table
 * kKernelObjBaseFields, while Reset and AssignBase name the five members one by one. A new member
 * therefore needs a table row and a line in both of those methods. flagA and flagB have no key, so
 * ReadXml leaves them as they were.
 */
#include "model/kernel/ZELKKernelObjBase.h"

#include "model/kernel/XmlValues.h"

namespace Kernel {

CZELKKernelObjBase::CZELKKernelObjBase() = default;
CZELKKernelObjBase::CZELKKernelObjBase(const CZELKKernelObjBase& other) = default;
CZELKKernelObjBase& CZELKKernelObjBase::operator=(const CZELKKernelObjBase& other) = default;
CZELKKernelObjBase::~CZELKKernelObjBase() = default;

void CZELKKernelObjBase::Reset() {
    flagA = true;
    flagB = true;
    externaluse = false;
    name.clear();
    objname.clear();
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
    flagA = other.flagA;
    flagB = other.flagB;
    externaluse = other.externaluse;
    name = other.name;
    objname = other.objname;
}

} // namespace Kernel
