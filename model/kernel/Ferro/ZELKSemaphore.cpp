#include "model/kernel/Ferro/ZELKSemaphore.h"

#include "model/kernel/XmlValues.h"

#include <string>
#include <string_view>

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
    *this = CZELKSemaphore();
}

void CZELKSemaphore::WriteXml(boost::property_tree::ptree& element, bool symbolic) const {
    CZELKKernelObjBase::WriteXml(element, symbolic);
    WriteFields(*this, element, kSemaphoreFields, [&](std::string_view key) {
        if (symbolic) {
            // Only bit 0 has a name here, so 1 and 3 both give "TA_TPRI", while the numeric form
            // below keeps the whole word.
            PutXmlText(element, std::string(key), (attribute & TA_TPRI) != 0 ? "TA_TPRI" : "TA_TFIFO");
        } else {
            PutXmlUInt32(element, std::string(key), attribute);
        }
    });
}

bool CZELKSemaphore::ReadXml(const boost::property_tree::ptree& element, bool checkOnly) {
    CZELKKernelObjBase::ReadXml(element, checkOnly);
    // Leaves before ReadFields, so a check does not change the counts, the id or the attribute.
    if (checkOnly) {
        return IsFree(element);
    }
    ReadFields(*this, element, kSemaphoreFields);
    return true;
}

void CZELKSemaphore::Assign(const CZELKSemaphore& other) {
    AssignBase(other);
    AssignFields(*this, other, kSemaphoreFields);
}

} // namespace Kernel::Ferro
