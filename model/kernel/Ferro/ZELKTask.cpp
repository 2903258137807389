#include "model/kernel/Ferro/ZELKTask.h"

#include "model/kernel/XmlValues.h"

#include <string>
#include <string_view>

namespace Kernel::Ferro {

namespace {

// The bits of the attribute word that a task keeps besides its language.
constexpr std::uint32_t kAttributeBits = TA_ACT | TA_USR | TA_DSP | TA_FPU | TA_VPU;

// The language always gives a name, so the pieces after it can begin with a separator. For
// example, attribute 0x42 with language 1 gives "TA_ACT | TA_ASM | TA_FPU".
std::string SymbolicAttribute(std::uint32_t attribute, std::int32_t language) {
    std::string text;
    if ((attribute & TA_ACT) != 0) {
        text = "TA_ACT";
    }
    // Only TA_ACT can stand before the language; without it the text must not begin with a
    // separator.
    if (!text.empty()) {
        text += " | ";
    }
    text += language == 1 ? "TA_ASM" : "TA_HLNG";
    if ((attribute & TA_USR) != 0) {
        text += " | TA_USR";
    }
    if ((attribute & TA_DSP) != 0) {
        text += " | TA_DSP";
    }
    if ((attribute & TA_FPU) != 0) {
        text += " | TA_FPU";
    }
    if ((attribute & TA_VPU) != 0) {
        text += " | TA_VPU";
    }
    return text;
}

} // namespace

CZELKTask::CZELKTask() = default;

CZELKTask::CZELKTask(const CZELKTask& other) : CZELKKernelObjBase() {
    Assign(other);
}

CZELKTask& CZELKTask::operator=(const CZELKTask& other) {
    Assign(other);
    return *this;
}

CZELKTask::~CZELKTask() = default;

void CZELKTask::Reset() {
    *this = CZELKTask();
}

void CZELKTask::WriteXml(boost::property_tree::ptree& element, bool symbolic) const {
    CZELKKernelObjBase::WriteXml(element, symbolic);
    WriteFields(*this, element, kTaskFields, [&](std::string_view key) {
        // The attribute word carries the language in bit 0.
        if (symbolic) {
            PutXmlText(element, std::string(key), SymbolicAttribute(attribute, language));
        } else {
            // Relies on language being 0 or 1: TA_ACT with language 1 gives 3, but a language of 2
            // would set the TA_ACT bit.
            PutXmlUInt32(element, std::string(key), attribute | static_cast<std::uint32_t>(language));
        }
    });
}

bool CZELKTask::ReadXml(const boost::property_tree::ptree& element, bool checkOnly) {
    CZELKKernelObjBase::ReadXml(element, checkOnly);
    if (checkOnly) {
        return IsFree(element);
    }
    ReadFields(*this, element, kTaskFields, [&](std::string_view key) {
        // Read as a number only: bit 0 gives the language, the bits of kAttributeBits the attribute.
        std::uint32_t word = ReadXmlUInt32(element, std::string(key), TA_ACT);
        // A word of 0x47 gives language 1 and attribute 0x42; bit 2 is in neither part and is
        // dropped.
        language = (word & TA_ASM) != 0 ? 1 : 0;
        // Bit 0 must not stay in attribute, or a later change of language to 0 would still be
        // written as TA_ASM.
        attribute = word & kAttributeBits;
    });
    return true;
}

void CZELKTask::Assign(const CZELKTask& other) {
    AssignBase(other);
    AssignFields(*this, other, kTaskFields);
}

} // namespace Kernel::Ferro
