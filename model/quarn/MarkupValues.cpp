/*
 * Turns attribute texts into strings, flags and integers, with the caller's default standing in
 * for what cannot be used. The Read functions locate the text by path and the Parse functions
 * judge it, so a text from elsewhere can be parsed by the same rules.
 */
#include "model/quarn/MarkupValues.h"

#include "framework/util/NumberText.h"
#include "model/kernel/XmlValues.h"

namespace QUARN {

std::string ReadMarkupText(const boost::property_tree::ptree& node, const std::string& path,
                           const std::string& def) {
    const boost::property_tree::ptree* found = Kernel::FindXmlChild(node, path);
    return found != nullptr ? found->data() : def;
}

bool ParseMarkupFlag(std::string_view text) {
    return text == "true";
}

bool ReadMarkupFlag(const boost::property_tree::ptree& node, const std::string& path, bool def) {
    // The default applies only to a missing path: a present "TRUE", "1" or empty text gives false
    // even when def is true.
    return ParseMarkupFlag(ReadMarkupText(node, path, def ? "true" : "false"));
}

std::int32_t ParseMarkupInteger(std::string_view text, std::int32_t def) {
    while (!text.empty() && IsNumberSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsNumberSpace(text.back())) {
        text.remove_suffix(1);
    }
    std::size_t digits = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        digits = 1;
    }
    // Covers both an empty text and a lone sign.
    if (digits == text.size()) {
        return def;
    }
    for (std::size_t i = digits; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return def;
        }
    }
    // Only sign and digits remain: a 0 here means the number does not fit.
    std::int32_t value = StringToLong(text);
    // "-00" holds only sign and zeros and is a real 0; "3000000000" has another digit, so its 0
    // means overflow and def is returned.
    if (value == 0 && text.find_first_not_of("+-0") != std::string_view::npos) {
        return def;
    }
    return value;
}

std::int32_t ReadMarkupInteger(const boost::property_tree::ptree& node, const std::string& path,
                               std::int32_t def) {
    const boost::property_tree::ptree* found = Kernel::FindXmlChild(node, path);
    return found != nullptr ? ParseMarkupInteger(found->data(), def) : def;
}

} // namespace QUARN
