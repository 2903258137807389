// A one-line text of a property-tree element in document order, for expectations on write order:
// attributes as @name=value, children as tag=text or tag{...} when they have children of their own.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace testsupport {

inline std::string DumpTree(const boost::property_tree::ptree& node) {
    std::string text;
    auto separate = [&text] {
        if (!text.empty()) {
            text += ' ';
        }
    };
    for (const auto& [tag, child] : node) {
        if (tag == "<xmlattr>") {
            for (const auto& [attribute, value] : child) {
                separate();
                text += "@" + attribute + "=" + value.data();
            }
        } else if (child.empty()) {
            separate();
            text += tag + "=" + child.data();
        } else {
            separate();
            text += tag + "{" + DumpTree(child) + "}";
        }
    }
    return text;
}

} // namespace testsupport
