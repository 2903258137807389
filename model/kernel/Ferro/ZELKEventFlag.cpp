#include "model/kernel/Ferro/ZELKEventFlag.h"

#include "framework/util/NumberText.h"
#include "model/kernel/XmlValues.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace Kernel::Ferro {

namespace {

// Each piece keeps its blanks, so a word without TA_CLR ends in one blank.
std::string SymbolicAttribute(std::uint32_t attribute) {
    // TA_TFIFO and TA_WSGL are zero and cannot be tested, so they stand for a clear bit. For
    // example, 5 gives "TA_TPRI | TA_WSGL | TA_CLR".
    std::string text = (attribute & TA_TPRI) != 0 ? "TA_TPRI " : "TA_TFIFO ";
    text += (attribute & TA_WMUL) != 0 ? "| TA_WMUL " : "| TA_WSGL ";
    if ((attribute & TA_CLR) != 0) {
        text += "| TA_CLR";
    }
    return text;
}

std::string HexPattern(std::uint32_t pattern) {
    // The longest result is "0xffffffff", ten characters and the terminator, so 16 is enough; 26
    // gives "0x1a" and 0 gives "0x0".
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", pattern);
    return text;
}

} // namespace

CZELKEventFlag::CZELKEventFlag() = default;

CZELKEventFlag::CZELKEventFlag(const CZELKEventFlag& other) : CZELKKernelObjBase() {
    Assign(other);
}

CZELKEventFlag& CZELKEventFlag::operator=(const CZELKEventFlag& other) {
    Assign(other);
    return *this;
}

CZELKEventFlag::~CZELKEventFlag() = default;

void CZELKEventFlag::Reset() {
    *this = CZELKEventFlag();
}

void CZELKEventFlag::WriteXml(boost::property_tree::ptree& element, bool symbolic) const {
    CZELKKernelObjBase::WriteXml(element, symbolic);
    // Any key but CFG_IFLGPTN is taken for the attribute, so another row with its own writing
    // would need a branch ahead of these.
    WriteFields(*this, element, kEventFlagFields, [&](std::string_view key) {
        if (key == "CFG_IFLGPTN") {
            PutXmlText(element, std::string(key), HexPattern(initialPattern));
        } else if (symbolic) {
            PutXmlText(element, std::string(key), SymbolicAttribute(attribute));
        } else {
            PutXmlUInt32(element, std::string(key), attribute);
        }
    });
}

bool CZELKEventFlag::ReadXml(const boost::property_tree::ptree& element, bool checkOnly) {
    CZELKKernelObjBase::ReadXml(element, checkOnly);
    if (checkOnly) {
        return IsFree(element);
    }
    // The callback does not look at which key it gets: it relies on initialPattern being the one
    // row marked FieldForm::Own.
    ReadFields(*this, element, kEventFlagFields, [&](std::string_view key) {
        // CFG_IFLGPTN, written in hexadecimal, is read as hex-or-dec.
        initialPattern = HexOrDecToUInt32(ReadXmlText(element, std::string(key), "0"));
    });
    return true;
}

void CZELKEventFlag::Assign(const CZELKEventFlag& other) {
    AssignBase(other);
    AssignFields(*this, other, kEventFlagFields);
}

} // namespace Kernel::Ferro
