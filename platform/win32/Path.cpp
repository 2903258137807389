#include "platform/win32/Path.h"

#include <algorithm>

namespace platform {

namespace {

std::string Swapped(std::string_view text, char from, char to) {
    std::string result(text);
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

bool HasRootDrive(std::string_view path) {
    return path.size() >= 2 && (path[0] == 'Z' || path[0] == 'z') && path[1] == ':' &&
           (path.size() == 2 || path[2] == '\\' || path[2] == '/');
}

} // namespace

std::string ToNativePath(std::string_view windowsPath) {
    if (HasRootDrive(windowsPath)) {
        std::string rest = Swapped(windowsPath.substr(2), '\\', '/');
        return rest.empty() ? std::string("/") : rest;
    }
    return Swapped(windowsPath, '\\', '/');
}

std::string ToWindowsPath(std::string_view nativePath) {
    if (!nativePath.empty() && nativePath.front() == '/') {
        return "Z:" + Swapped(nativePath, '/', '\\');
    }
    return Swapped(nativePath, '/', '\\');
}

} // namespace platform
