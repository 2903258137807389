// Puts the properties of markup control elements into the Windows controls of a page. Every call sends
// its messages synchronously and overwrites what the control held; nothing is kept between calls.
#pragma once

#include "model/quarn/ZELKQuarnCheckBox.h"
#include "model/quarn/ZELKQuarnComboBox.h"
#include "model/quarn/ZELKQuarnSpinBox.h"
#include "platform/mfc/Wnd.h"

namespace QUARN {

// Enable state, then the check state.
void ApplyCheckBox(CWnd& button, const CZELKQuarnCheckBox* element);

// Enable state, then the items in list order (with their data values when setItemData is set, at the
// positions counted here), then the first selection when the list is not empty. An index outside the list
// leaves no selection.
void ApplyComboBox(CWnd& comboBox, const CZELKQuarnComboBox* element, bool setItemData);

// Range, acceleration steps, base and position of the up-down control, its enable state, then the buddy
// edit's text (the position as an unsigned 32-bit number), its length limit of 10 and its enable state.
void ApplySpinBox(CWnd& upDown, const CZELKQuarnSpinBox* element, CWnd& buddyEdit);

// Rewrites the buddy edit's text, when it has lost the focus, as an unsigned 32-bit number within
// [lower, upper] (bounds compared as unsigned) on a multiple of the first acceleration step. Does nothing
// for a missing edit or one whose window is gone.
void NormalizeSpinEdit(CWnd* edit, const CZELKQuarnSpinBox* element);

} // namespace QUARN
