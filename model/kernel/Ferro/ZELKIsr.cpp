#include "model/kernel/Ferro/ZELKIsr.h"

#include "model/kernel/XmlValues.h"

#include <string>
#include <string_view>

namespace Kernel::Ferro {

CZELKIsr::CZELKIsr() = default;

CZELKIsr::CZELKIsr(const CZELKIsr& other) : CZELKKernelObjBase() {
    Assign(other);
}

CZELKIsr& CZELKIsr::operator=(const CZELKIsr& other) {
    Assign(other);
    return *this;
}

CZELKIsr::~CZELKIsr() = default;

void CZELKIsr::Reset() {
    *this = CZELKIsr();
}

void CZELKIsr::WriteXml(boost::property_tree::ptree& element, bool symbolic) const {
    CZELKKernelObjBase::WriteXml(element, symbolic);
    // The callback uses the key just as the place to write, so a second OwnWrite row would get the
    // attribute's text unless the key were tested.
    WriteFields(*this, element, kIsrFields, [&](std::string_view key) {
        if (symbolic) {
            // One of the two language names is always present, so the later pieces can begin with
            // their separator. For example, 0x41 gives "TA_ASM | TA_FPU" and 0 gives "TA_HLNG".
            std::string text = (attribute & TA_ASM) != 0 ? "TA_ASM" : "TA_HLNG";
            if ((attribute & TA_FPU) != 0) {
                text += " | TA_FPU";
            }
            if ((attribute & TA_VPU) != 0) {
                text += " | TA_VPU";
            }
            PutXmlText(element, std::string(key), text);
        } else {
            PutXmlUInt32(element, std::string(key), attribute);
        }
    });
}

bool CZELKIsr::ReadXml(const boost::property_tree::ptree& element, bool checkOnly) {
    CZELKKernelObjBase::ReadXml(element, checkOnly);
    if (checkOnly) {
        return IsFree(element);
    }
    ReadFields(*this, element, kIsrFields);
    return true;
}

void CZELKIsr::Assign(const CZELKIsr& other) {
    AssignBase(other);
    AssignFields(*this, other, kIsrFields);
}

} // namespace Kernel::Ferro
