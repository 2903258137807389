// Filling a category's control map from its table of (control identifier, parameter symbol) rows.
#pragma once

#include "model/quarn/ZELKQuarnUIContainer.h"

#include <initializer_list>
#include <utility>

namespace QUARN {

struct ControlRow {
    const char* controlId;
    const char* symbol;
};

// Only while the map is empty: every row whose control exists under owner is added, in the table's order.
// A map that stays empty is searched again on the next call.
CZELKQuarnUIContainer& FillControlMap(CZELKQuarnUIContainer& controls, const CZELKQuarnElement& owner,
                                      std::initializer_list<ControlRow> rows);

} // namespace QUARN
