#include "model/kernel/XmlValues.h"

#include "framework/util/NumberText.h"

namespace Kernel {

namespace {

template <typename T>
T ReadValue(const boost::property_tree::ptree& node, const std::string& path, T def,
            std::optional<T> (*parse)(std::string_view)) {
    const boost::property_tree::ptree* found = FindXmlChild(node, path);
    return found != nullptr ? parse(found->data()).value_or(def) : def;
}

// The child at a "."-separated path, made where missing: the node the property tree's put would write
// to (the first child of a name in each step, a new one appended at the end), found without put's path
// object and the temporary trees it copies for every step. A project save writes a few hundred values.
boost::property_tree::ptree& ChildAt(boost::property_tree::ptree& node, std::string_view path) {
    static const boost::property_tree::ptree kEmpty;
    boost::property_tree::ptree* at = &node;
    // As the property tree splits it: every "." ends a step, so "a..b" has an empty one in the middle.
    for (bool more = !path.empty(); more;) {
        const std::size_t dot = path.find('.');
        std::string key(path.substr(0, dot));
        more = dot != std::string_view::npos;
        path.remove_prefix(more ? dot + 1 : path.size());
        auto found = at->find(key);
        at = found != at->not_found()
                 ? &found->second
                 : &at->push_back(boost::property_tree::ptree::value_type(std::move(key), kEmpty))->second;
    }
    return *at;
}

} // namespace

const boost::property_tree::ptree* FindXmlChild(const boost::property_tree::ptree& node,
                                                std::string_view path) {
    const boost::property_tree::ptree* at = &node;
    // Every "." ends a step; one at the very end ends the path.
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string key(path.substr(0, dot));
        path.remove_prefix(dot == std::string_view::npos ? path.size() : dot + 1);
        auto found = at->find(key);
        if (found == at->not_found()) {
            return nullptr;
        }
        at = &found->second;
    }
    return at;
}

std::optional<bool> ParseXmlBool(std::string_view text) {
    while (!text.empty() && IsNumberSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsNumberSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

std::optional<std::int32_t> ParseXmlInt32(std::string_view text) {
    return ReadNumber<std::int32_t>(text, NumberReadings::kRecordNumber);
}

std::optional<std::uint32_t> ParseXmlUInt32(std::string_view text) {
    return ReadNumber<std::uint32_t>(text, NumberReadings::kRecordNumber);
}

std::optional<std::uint64_t> ParseXmlUInt64(std::string_view text) {
    return ReadNumber<std::uint64_t>(text, NumberReadings::kRecordNumber);
}

std::string ReadXmlText(const boost::property_tree::ptree& node, const std::string& path,
                        const std::string& def) {
    const boost::property_tree::ptree* found = FindXmlChild(node, path);
    return found != nullptr ? found->data() : def;
}

bool ReadXmlBool(const boost::property_tree::ptree& node, const std::string& path, bool def) {
    return ReadValue(node, path, def, &ParseXmlBool);
}

std::int32_t ReadXmlInt32(const boost::property_tree::ptree& node, const std::string& path,
                          std::int32_t def) {
    return ReadValue(node, path, def, &ParseXmlInt32);
}

std::uint32_t ReadXmlUInt32(const boost::property_tree::ptree& node, const std::string& path,
                            std::uint32_t def) {
    return ReadValue(node, path, def, &ParseXmlUInt32);
}

std::uint64_t ReadXmlUInt64(const boost::property_tree::ptree& node, const std::string& path,
                            std::uint64_t def) {
    return ReadValue(node, path, def, &ParseXmlUInt64);
}

void PutXmlText(boost::property_tree::ptree& node, const std::string& path, const std::string& value) {
    ChildAt(node, path).data() = value;
}

void PutXmlBool(boost::property_tree::ptree& node, const std::string& path, bool value) {
    ChildAt(node, path).data() = value ? "true" : "false";
}

void PutXmlInt32(boost::property_tree::ptree& node, const std::string& path, std::int32_t value) {
    ChildAt(node, path).data() = std::to_string(value);
}

void PutXmlUInt32(boost::property_tree::ptree& node, const std::string& path, std::uint32_t value) {
    ChildAt(node, path).data() = std::to_string(value);
}

void PutXmlUInt64(boost::property_tree::ptree& node, const std::string& path, std::uint64_t value) {
    ChildAt(node, path).data() = std::to_string(value);
}

} // namespace Kernel
