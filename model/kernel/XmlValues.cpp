#include "model/kernel/XmlValues.h"

#include "model/quarn/MarkupValues.h"

#include <limits>

namespace Kernel {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::optional<bool> ParseXmlBool(std::string_view text) {
    text = Trimmed(text);
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> ParseXmlUInt32(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Written out rather than left to a stream: a stream's unsigned reading takes "-1" and wraps it.
    constexpr std::uint64_t max = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > max) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

std::string ReadXmlText(const boost::property_tree::ptree& node, const std::string& path,
                        const std::string& def) {
    auto found = node.get_optional<std::string>(path);
    return found ? *found : def;
}

bool ReadXmlBool(const boost::property_tree::ptree& node, const std::string& path, bool def) {
    auto found = node.get_optional<std::string>(path);
    return found ? ParseXmlBool(*found).value_or(def) : def;
}

std::uint32_t ReadXmlUInt32(const boost::property_tree::ptree& node, const std::string& path,
                            std::uint32_t def) {
    auto found = node.get_optional<std::string>(path);
    return found ? ParseXmlUInt32(*found).value_or(def) : def;
}

std::int32_t ReadXmlInt32(const boost::property_tree::ptree& node, const std::string& path,
                          std::int32_t def) {
    return QUARN::ReadMarkupInteger(node, path, def);
}

void PutXmlText(boost::property_tree::ptree& node, const std::string& path, const std::string& value) {
    node.put(path, value);
}

void PutXmlBool(boost::property_tree::ptree& node, const std::string& path, bool value) {
    node.put(path, std::string(value ? "true" : "false"));
}

void PutXmlUInt32(boost::property_tree::ptree& node, const std::string& path, std::uint32_t value) {
    node.put(path, std::to_string(value));
}

} // namespace Kernel
