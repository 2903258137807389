#include "model/kernel/Ferro/ZELKEventFlag.h"

#include "framework/util/NumberText.h"
#include "model/kernel/XmlValues.h"

#include <cstdio>

namespace Kernel::Ferro {

namespace {

// Each piece keeps its blanks, so a word without TA_CLR ends in one blank.
std::string SymbolicAttribute(std::uint32_t attribute) {
    std::string text = (attribute & TA_TPRI) != 0 ? "TA_TPRI " : "TA_TFIFO ";
    text += (attribute & TA_WMUL) != 0 ? "| TA_WMUL " : "| TA_WSGL ";
    if ((attribute & TA_CLR) != 0) {
        text += "| TA_CLR";
    }
    return text;
}

std::string HexPattern(std::uint32_t pattern) {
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
    CZELKKernelObjBase::Reset();
    id = "ID_FLG";
    attribute = TA_TFIFO;
    initialPattern = 0;
}

void CZELKEventFlag::WriteXml(boost::property_tree::ptree& element, bool symbolic) const {
    CZELKKernelObjBase::WriteXml(element, symbolic);
    PutXmlText(element, "<xmlattr>.CFG_FLGID", id);
    if (symbolic) {
        PutXmlText(element, "CFG_FLGATR", SymbolicAttribute(attribute));
    } else {
        PutXmlUInt32(element, "CFG_FLGATR", attribute);
    }
    PutXmlText(element, "CFG_IFLGPTN", HexPattern(initialPattern));
}

bool CZELKEventFlag::ReadXml(const boost::property_tree::ptree& element, bool checkOnly) {
    CZELKKernelObjBase::ReadXml(element, checkOnly);
    if (checkOnly) {
        return IsFree(element);
    }
    id = ReadXmlText(element, "<xmlattr>.CFG_FLGID", "ID_FLG");
    attribute = ReadXmlUInt32(element, "CFG_FLGATR", TA_TFIFO);
    initialPattern = HexOrDecToUInt32(ReadXmlText(element, "CFG_IFLGPTN", "0"));
    return true;
}

void CZELKEventFlag::Assign(const CZELKEventFlag& other) {
    AssignBase(other);
    id = other.id;
    attribute = other.attribute;
    initialPattern = other.initialPattern;
}

} // namespace Kernel::Ferro
