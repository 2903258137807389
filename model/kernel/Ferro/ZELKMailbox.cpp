#include "model/kernel/Ferro/ZELKMailbox.h"

#include "model/kernel/XmlValues.h"

#include <string>
#include <string_view>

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
    *this = CZELKMailbox();
}

void CZELKMailbox::WriteXml(boost::property_tree::ptree& element, bool symbolic) const {
    CZELKKernelObjBase::WriteXml(element, symbolic);
    WriteFields(*this, element, kMailboxFields, [&](std::string_view key) {
        if (symbolic) {
            // Bit 0 orders the waiting tasks and bit 1 the messages, and each gives a name whether
            // set or clear: 3 gives "TA_TPRI | TA_MPRI", 0 gives "TA_TFIFO | TA_MFIFO".
            std::string text = (attribute & TA_TPRI) != 0 ? "TA_TPRI " : "TA_TFIFO ";
            text += (attribute & TA_MPRI) != 0 ? "| TA_MPRI" : "| TA_MFIFO";
            PutXmlText(element, std::string(key), text);
        } else {
            PutXmlUInt32(element, std::string(key), attribute);
        }
    });
}

bool CZELKMailbox::ReadXml(const boost::property_tree::ptree& element, bool checkOnly) {
    CZELKKernelObjBase::ReadXml(element, checkOnly);
    // The own fields, extra among them, are left as they were by a check.
    if (checkOnly) {
        return IsFree(element);
    }
    ReadFields(*this, element, kMailboxFields);
    return true;
}

void CZELKMailbox::Assign(const CZELKMailbox& other) {
    AssignBase(other);
    AssignFields(*this, other, kMailboxFields);
}

} // namespace Kernel::Ferro
