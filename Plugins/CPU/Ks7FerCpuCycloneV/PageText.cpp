/*
 * Turns the text of a page's edit into a trimmed string, and such a string into a 32-bit number.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/PageText.h"

#include "framework/util/NumberText.h"
#include "platform/mfc/CString.h"

#include <limits>

std::string TrimmedWindowText(const CWnd& window) {
    CString text;
    window.GetWindowText(text);
    text.Trim();
    return text.str();
}

std::uint32_t ParseUInt32(const std::string& text) {
    std::size_t first = 0;
    while (first < text.size() && IsNumberSpace(text[first])) {
        ++first;
    }
    // The unsigned reading takes no sign: "-5" and "+5" have no leading digits.
    if (first == text.size() || text[first] < '0' || text[first] > '9') {
        // Callers cannot tell this 0 from a typed "0".
        return 0;
    }
    // Read in 64 bits so that 4294967296 is seen as too large and gives 0 instead of wrapping.
    std::uint64_t value = StringToUInt64(std::string_view(text).substr(first));
    return value > std::numeric_limits<std::uint32_t>::max() ? 0 : static_cast<std::uint32_t>(value);
}
