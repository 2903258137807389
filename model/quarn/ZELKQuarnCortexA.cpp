/*
 * Reads one core's attributes and children, then binds page controls to those children on request.
 * The calls run in the order ReadXml, GetControlMap, Clear: the map borrows pointers to the
 * children.
 */
#include "model/quarn/ZELKQuarnCortexA.h"

#include "model/quarn/ControlMapFill.h"
#include "model/quarn/MarkupValues.h"

namespace QUARN {

CZELKQuarnCortexA::CZELKQuarnCortexA() = default;
CZELKQuarnCortexA::~CZELKQuarnCortexA() = default;

void CZELKQuarnCortexA::Clear() {
    // The map points at children: it is emptied before they go.
    controlMap.Clear();
    CZELKQuarnCategory::Clear();
}

void CZELKQuarnCortexA::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    const auto& node = entry.second;
    name = ReadMarkupText(node, "<xmlattr>.name", "");
    coreName = ReadMarkupText(node, "<xmlattr>.CoreName", "");
    dir = ReadMarkupText(node, "<xmlattr>.Dir", "");
    coreId = ReadMarkupInteger(node, "<xmlattr>.CoreID", 0);
    ReadChildren(entry);
}

CZELKQuarnUIContainer& CZELKQuarnCortexA::GetControlMap() {
    // Each row pairs a control identifier with the symbol of a direct child of this core;
    // IDC_ED_INTNO is looked up inside the child CFG_INTNO. A filled map is kept until Clear
    // empties it.
    return FillControlMap(controlMap, *this,
                          {{"IDC_ED_INTNO", "CFG_INTNO"},
                           {"IDC_ED_IMASK", "CFG_IMASK"},
                           {"IDC_CHK_SLEEP", "CFG_LOWPOWER_SLEEP"}});
}

} // namespace QUARN
