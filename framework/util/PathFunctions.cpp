#include "framework/util/PathFunctions.h"

#include <boost/tokenizer.hpp>

PathComponents SplitPath(const std::string& path) {
    using Separator = boost::char_separator<char>;
    boost::tokenizer<Separator> tokens(path, Separator("\\", "", boost::drop_empty_tokens));
    return PathComponents(tokens.begin(), tokens.end());
}

std::string JoinPath(PathComponents::const_iterator first, PathComponents::const_iterator end) {
    std::string joined;
    for (auto component = first; component != end; ++component) {
        if (component != first) {
            joined += '\\';
        }
        joined += *component;
    }
    return joined;
}

std::string GetParentPath(const std::string& path) {
    PathComponents components = SplitPath(path);
    std::string parent = !path.empty() && path.front() == '\\' ? "\\" : "";
    if (!components.empty()) {
        parent += JoinPath(components.cbegin(), components.cend() - 1);
    }
    return parent;
}

std::string GetFileName(const std::string& path) {
    std::size_t separator = path.rfind('\\');
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string GetFileExtension(const std::string& path) {
    std::string name = GetFileName(path);
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        return {};
    }
    return name.substr(dot + 1);
}

std::string RemoveFileExtension(const std::string& fileName) {
    std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == fileName.size()) {
        return fileName;
    }
    return fileName.substr(0, dot);
}
