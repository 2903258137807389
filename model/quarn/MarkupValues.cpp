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
    return ReadNumber<std::int32_t>(text, NumberReadings::kMarkupInteger).value_or(def);
}

std::int32_t ReadMarkupInteger(const boost::property_tree::ptree& node, const std::string& path,
                               std::int32_t def) {
    const boost::property_tree::ptree* found = Kernel::FindXmlChild(node, path);
    return found != nullptr ? ParseMarkupInteger(found->data(), def) : def;
}

} // namespace QUARN
