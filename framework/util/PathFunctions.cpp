/*
 * Takes paths and file names apart purely as text. SplitPath and GetFileName get separator
 * positions from the platform's path code, and GetParentPath rebuilds a path from SplitPath's
 * components through JoinPath, so repeated and trailing separators vanish on the way.
 */
#include "framework/util/PathFunctions.h"

#include "platform/win32/Path.h"

// A backslash that is the trail byte of a double-byte character separates nothing (platform/win32/Path.h),
// so the text is cut at the separators the platform finds rather than at every backslash byte.
PathComponents SplitPath(const std::string& path) {
    PathComponents components;
    std::size_t begin = 0;
    std::vector<std::size_t> separators = platform::PathSeparators(path);
    // The end of the text serves as a last separator, so the piece after the final real one goes
    // through the same loop.
    separators.push_back(path.size());
    for (std::size_t separator : separators) {
        if (separator > begin) {
            components.push_back(path.substr(begin, separator - begin));
        }
        begin = separator + 1;
    }
    return components;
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
    // SplitPath drops a leading backslash, so it is put back here: "\a\b" gives "\a", and "\a"
    // gives "\".
    std::string parent = !path.empty() && path.front() == '\\' ? "\\" : "";
    if (!components.empty()) {
        parent += JoinPath(components.cbegin(), components.cend() - 1);
    }
    return parent;
}

std::string GetFileName(const std::string& path) {
    std::size_t separator = platform::LastPathSeparator(path);
    // A path that ends in a separator gives an empty name.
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
    // A name that starts with its only dot, or ends in a dot, comes back whole; "a.tar.gz" loses
    // just ".gz".
    if (dot == std::string::npos || dot == 0 || dot + 1 == fileName.size()) {
        return fileName;
    }
    return fileName.substr(0, dot);
}
