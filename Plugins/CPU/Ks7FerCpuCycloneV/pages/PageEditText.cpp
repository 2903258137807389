#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/PageEditText.h"

#include "framework/util/NumberText.h"

#include <limits>

namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

} // namespace

std::string TrimmedWindowText(const CWnd& edit) {
    CString text;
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
    std::uint64_t value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            break;
        }
        value = value * 10 + static_cast<std::uint64_t>(ch - '0');
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return 0;
        }
    }
    return static_cast<std::uint32_t>(value);
}

std::uint32_t EditTextToUInt32(const CWnd& edit) {
    return DigitsToUInt32(TrimmedWindowText(edit));
}

std::uint64_t EditTextToUInt64(const CWnd& edit) {
    return StringToUInt64(TrimmedWindowText(edit));
}
