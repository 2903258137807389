/*
 * Carries values from markup elements into page controls by window messages, and brings a spin
 * edit's typed text back into the element's range and step. The Apply functions push state one
 * way, while NormalizeSpinEdit reads the edit through EditValue, clamps, rounds and writes the
 * result back to the same edit; the element itself is never changed. Bounds and positions are
 * treated as unsigned 32-bit numbers in the edit, so a stored -1 appears there as 4294967295.
 * Element pointers are used unchecked, so callers must pass valid ones.
 */
#include "model/quarn/ControlBinding.h"

#include "framework/util/NumberText.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Window.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace QUARN {

namespace {

BOOL AsBool(bool value) {
    return value ? TRUE : FALSE;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The edit's text read as an unsigned 32-bit number: trimmed, leading zeros dropped, more than ten
// remaining characters reading as 0, like anything without a leading number or beyond 32 bits.
std::uint32_t EditValue(std::string text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) {
        ++first;
    }
    std::size_t last = text.size();
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    text = text.substr(first, last - first);
    std::size_t significant = text.find_first_not_of('0');
    // Zeros go before the length test so that it counts significant digits: "000000000042" becomes
    // "42" and passes. A text of zeros only becomes empty.
    text.erase(0, significant == std::string::npos ? text.size() : significant);
    if (text.size() > 10) {
        text = "0";
    }
    // Ten digits can exceed 32 bits, so the number is read in 64 bits first: 4294967296 is seen as
    // too large and gives 0 instead of wrapping.
    std::uint64_t value = StringToUInt64(text);
    return value > std::numeric_limits<std::uint32_t>::max() ? 0 : static_cast<std::uint32_t>(value);
}

} // namespace

void ApplyCheckBox(CWnd& button, const CZELKQuarnCheckBox* element) {
    HWND window = button.GetSafeHwnd();
    EnableWindow(window, AsBool(element->enable));
    SendMessageA(window, BM_SETCHECK, element->checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void ApplyComboBox(CWnd& comboBox, const CZELKQuarnComboBox* element, bool setItemData) {
    HWND window = comboBox.GetSafeHwnd();
    EnableWindow(window, AsBool(element->enable));
    SendMessageA(window, CB_RESETCONTENT, 0, 0);
    WPARAM position = 0;
    for (const auto& item : element->items) {
        SendMessageA(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.text.c_str()));
        if (setItemData) {
            // The counted position is the new item's index only while the list appends, so the
            // combo box must not sort its items.
            SendMessageA(window, CB_SETITEMDATA, position, static_cast<LPARAM>(item.GetDataValue()));
        }
        ++position;
    }
    if (SendMessageA(window, CB_GETCOUNT, 0, 0) > 0) {
        SendMessageA(window, CB_SETCURSEL, static_cast<WPARAM>(element->selectedindex), 0);
    }
}

void ApplySpinBox(CWnd& upDown, const CZELKQuarnSpinBox* element, CWnd& buddyEdit) {
    HWND spin = upDown.GetSafeHwnd();
    HWND edit = buddyEdit.GetSafeHwnd();
    // UDM_SETACCEL wants one contiguous array; this copy need only live until the synchronous send
    // returns.
    std::vector<UDACCEL> accel(element->accel.begin(), element->accel.end());
    // The range precedes the position because the control moves a position outside its current
    // range to the nearest limit.
    SendMessageA(spin, UDM_SETRANGE32, static_cast<WPARAM>(element->lower),
                 static_cast<LPARAM>(element->upper));
    SendMessageA(spin, UDM_SETACCEL, static_cast<WPARAM>(accel.size()),
                 reinterpret_cast<LPARAM>(accel.data()));
    SendMessageA(spin, UDM_SETBASE, static_cast<WPARAM>(element->base), 0);
    SendMessageA(spin, UDM_SETPOS32, 0, static_cast<LPARAM>(element->pos));
    EnableWindow(spin, AsBool(element->enable));
    // The position shows as the unsigned 32-bit number it is to the control.
    SetWindowTextA(edit, UIntToString(static_cast<std::uint32_t>(element->pos)).c_str());
    // Ten characters hold the largest unsigned 32-bit number; the limit applies to typing, not to
    // the text set above.
    SendMessageA(edit, EM_LIMITTEXT, 10, 0);
    EnableWindow(edit, AsBool(element->enable));
}

void NormalizeSpinEdit(CWnd* edit, const CZELKQuarnSpinBox* element) {
    if (edit == nullptr || edit->GetSafeHwnd() == nullptr || IsWindow(edit->GetSafeHwnd()) == FALSE) {
        return;
    }
    HWND window = edit->GetSafeHwnd();
    const auto lower = static_cast<std::uint32_t>(element->lower);
    const auto upper = static_cast<std::uint32_t>(element->upper);
    std::uint32_t value = EditValue(platform::WindowText(window));
    if (value < lower) {
        value = lower;
    } else if (value > upper) {
        value = upper;
    }
    // A step of 0 is no step.
    const std::uint32_t step = element->accel.empty() ? 0 : element->accel.front().nInc;
    if (step != 0 && value % step != 0) {
        // Rounds up to the next multiple, in 64 bits so that a sum near the 32-bit limit does not
        // wrap. With step 8 and range 0 to 100, 50 becomes 50 + 8 - 2 = 56, while 99 gives 104 and
        // falls back to 96; were lower 97, the result would be 100.
        std::uint64_t raised = std::uint64_t{value} + step - value % step;
        if (raised > upper) {
            // Rounding up must not leave the range: the largest multiple below upper, or upper itself
            // when that multiple lies below lower.
            std::uint64_t below = std::uint64_t{upper} / step * step;
            raised = below >= lower ? below : upper;
        }
        value = static_cast<std::uint32_t>(raised);
    }
    SetWindowTextA(window, UIntToString(value).c_str());
}

} // namespace QUARN
