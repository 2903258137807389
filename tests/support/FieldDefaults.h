// Whether a record's members start where reading leaves them when their keys are missing: a field table's
// row gives the read default, and the member's initialiser gives the same value a second time, so the two
// can drift apart unseen.
#pragma once

#include "model/kernel/RecordFields.h"

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace testsupport {

// The labels, in table order, of the rows with a key whose member in a freshly constructed Record differs
// from the row's read default.
template <typename Record, typename... Tables>
std::vector<std::string> RowsAwayFromTheirReadDefault(const Tables&... tables) {
    const Record record;
    std::vector<std::string> labels;
    auto row = [&](const auto& field) {
        using T = std::remove_cvref_t<decltype(record.*field.member)>;
        if (field.form != Kernel::FieldForm::None && !(record.*field.member == T(field.readDefault))) {
            labels.push_back(field.label);
        }
    };
    (std::apply([&](const auto&... field) { (row(field), ...); }, tables), ...);
    return labels;
}

} // namespace testsupport
