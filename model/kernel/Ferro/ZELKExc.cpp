#include "model/kernel/Ferro/ZELKExc.h"

#include "model/kernel/XmlValues.h"

namespace Kernel::Ferro {

CZELKExc::CZELKExc() = default;

// The type comes before the handler here, though the fields are declared the other way round; both
// are strings, so swapped arguments would still compile.
CZELKExc::CZELKExc(std::uint32_t no, const std::string& type, const std::string& hdr)
    : no(no), hdr(hdr), type(type) {}

CZELKExc::CZELKExc(const CZELKExc& other) : CZELKKernelObjBase() {
    Assign(other);
}

CZELKExc& CZELKExc::operator=(const CZELKExc& other) {
    Assign(other);
    return *this;
}

CZELKExc::~CZELKExc() = default;

void CZELKExc::Reset() {
    *this = CZELKExc();
}

void CZELKExc::WriteXml(boost::property_tree::ptree& element, bool symbolic) const {
    CZELKKernelObjBase::WriteXml(element, symbolic);
    // Every row of kExcFields is FieldForm::Value, so no callback is needed here or in ReadXml.
    WriteFields(*this, element, kExcFields);
}

bool CZELKExc::ReadXml(const boost::property_tree::ptree& element, bool checkOnly) {
    CZELKKernelObjBase::ReadXml(element, checkOnly);
    if (checkOnly) {
        return IsFree(element);
    }
    ReadFields(*this, element, kExcFields);
    return true;
}

void CZELKExc::Assign(const CZELKExc& other) {
    AssignBase(other);
    AssignFields(*this, other, kExcFields);
}

} // namespace Kernel::Ferro
