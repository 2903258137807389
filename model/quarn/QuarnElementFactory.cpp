/*
 * Creates the element object for a markup tag by walking a fixed table of tag and maker pairs and
 * calling the maker of the first match. A null or unknown tag gives nullptr, which callers must
 * expect. The tag is not handed to the new object, so "Category" and "SubCategory" yield the same
 * class in the same initial state.
 */
#include "model/quarn/QuarnElementFactory.h"

#include "framework/util/MultibyteCompare.h"
#include "model/quarn/ZELKQuarnCategory.h"
#include "model/quarn/ZELKQuarnCheckBox.h"
#include "model/quarn/ZELKQuarnComboBox.h"
#include "model/quarn/ZELKQuarnOther.h"
#include "model/quarn/ZELKQuarnParameter.h"
#include "model/quarn/ZELKQuarnRadioButton.h"
#include "model/quarn/ZELKQuarnRange.h"
#include "model/quarn/ZELKQuarnSpinBox.h"
#include "model/quarn/ZELKQuarnTextBox.h"

namespace QUARN {

namespace {

template <class Element>
CZELKQuarnElement* Make() {
    // Nothing here keeps the pointer, so the caller takes over the new object.
    return new Element();
}

// Every Make instantiation has this one signature, so a new element kind needs only another row,
// provided its class derives from CZELKQuarnElement and has a default constructor.
struct Row {
    const char* tag;
    CZELKQuarnElement* (*make)();
};

// Tried in this order.
constexpr Row kRows[] = {
    {"Category", &Make<CZELKQuarnCategory>},   {"SubCategory", &Make<CZELKQuarnCategory>},
    {"Parameter", &Make<CZELKQuarnParameter>}, {"SpinBox", &Make<CZELKQuarnSpinBox>},
    {"TextBox", &Make<CZELKQuarnTextBox>},     {"RadioButton", &Make<CZELKQuarnRadioButton>},
    {"CheckBox", &Make<CZELKQuarnCheckBox>},   {"ComboBox", &Make<CZELKQuarnComboBox>},
    {"Other", &Make<CZELKQuarnOther>},         {"Range", &Make<CZELKQuarnRange>},
};

} // namespace

CZELKQuarnElement* CreateQuarnElement(const char* tag) {
    if (tag == nullptr) {
        return nullptr;
    }
    for (const Row& row : kRows) {
        if (EqualsNoCaseMb(tag, row.tag)) {
            return row.make();
        }
    }
    return nullptr;
}

} // namespace QUARN
