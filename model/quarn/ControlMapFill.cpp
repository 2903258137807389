/*
 * Looks up each row's symbol under the owner and files the element found under the row's control
 * identifier.
 */
#include "model/quarn/ControlMapFill.h"

namespace QUARN {

CZELKQuarnUIContainer& FillControlMap(CZELKQuarnUIContainer& controls, const CZELKQuarnElement& owner,
                                      std::initializer_list<ControlRow> rows) {
    // One entry is enough to end the searching: rows that found no element in that pass are not
    // tried again.
    if (!controls.IsEmpty()) {
        return controls;
    }
    for (const ControlRow& row : rows) {
        if (CZELKQuarnElement* element = FindGrandchild(&owner, row.symbol, row.controlId)) {
            controls.Add(row.controlId, element);
        }
    }
    return controls;
}

} // namespace QUARN
