/*
 * Reads one linker range from the attributes of a markup entry. A reading sets every field, absent
 * attributes included, so an object can be read again without a Clear in between.
 */
#include "model/quarn/ZELKQuarnLinker.h"

#include "framework/util/NumberText.h"
#include "model/quarn/MarkupValues.h"

namespace QUARN {

CZELKQuarnLinker::CZELKQuarnLinker() = default;
CZELKQuarnLinker::CZELKQuarnLinker(const CZELKQuarnLinker& other) = default;
CZELKQuarnLinker& CZELKQuarnLinker::operator=(const CZELKQuarnLinker& other) = default;
CZELKQuarnLinker::~CZELKQuarnLinker() = default;

void CZELKQuarnLinker::ReadXml(const QuarnEntry& entry, CZELKQuarnElement*) {
    const auto& node = entry.second;
    target = ReadMarkupText(node, "<xmlattr>.target", "");
    // The default is the text 0 rather than a number because it takes the same conversion as text
    // from the markup.
    codeStart = HexOrDecToUInt32(ReadMarkupText(node, "<xmlattr>.code_start", "0"));
    codeEnd = HexOrDecToUInt32(ReadMarkupText(node, "<xmlattr>.code_end", "0"));
    dataStart = HexOrDecToUInt32(ReadMarkupText(node, "<xmlattr>.data_start", "0"));
    dataEnd = HexOrDecToUInt32(ReadMarkupText(node, "<xmlattr>.data_end", "0"));
}

void CZELKQuarnLinker::Clear() {
    target.clear();
    codeStart = 0;
    codeEnd = 0;
    dataStart = 0;
    dataEnd = 0;
}

} // namespace QUARN
