/*
 * Turns the text of a page's edit into a number in two steps: the window text is trimmed at both
 * ends, then its leading digits are read.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/PageEditText.h"

#include "framework/util/NumberText.h"

namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

} // namespace

std::string TrimmedWindowText(const CWnd& edit) {
    CString text;
    // An edit that has no window yet counts as empty text, which the 32-bit readers turn into 0.
    if (edit.GetSafeHwnd() != nullptr) {
        edit.GetWindowText(text);
    }
    return TrimBlanks(text.str());
}

std::string TrimBlanks(std::string_view whole) {
    std::size_t first = 0;
    std::size_t last = whole.size();
    while (first < last && IsBlank(whole[first])) {
        ++first;
    }
    while (last > first && IsBlank(whole[last - 1])) {
        --last;
    }
    return std::string(whole.substr(first, last - first));
}

std::uint32_t DigitsToUInt32(std::string_view text) {
    // "12ab" gives 12, while "ab" and 4294967296 both give 0.
    return ReadNumber<std::uint32_t>(text, NumberReadings::kEditDigits).value_or(0);
}

std::uint32_t EditTextToUInt32(const CWnd& edit) {
    return DigitsToUInt32(TrimmedWindowText(edit));
}

std::uint64_t EditTextToUInt64(const CWnd& edit) {
    return StringToUInt64(TrimmedWindowText(edit));
}
