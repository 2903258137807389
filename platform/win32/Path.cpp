/*
 * Converts paths between Windows form and native form by swapping separators and adding or
 * removing the Z: prefix. Scans of Windows-form text run forward from the first byte, because only
 * the bytes before it tell whether a 0x5C is a separator or a trail byte. That is why the last
 * separator is taken from the full forward list instead of being searched from the end.
 */
#include "platform/win32/Path.h"

#include "platform/win32/MultibyteChar.h"

#include <algorithm>

namespace platform {

namespace {

// "Z:name", with no separator after the colon, does not count and keeps its prefix.
bool HasRootDrive(std::string_view path) {
    return path.size() >= 2 && (path[0] == 'Z' || path[0] == 'z') && path[1] == ':' &&
           (path.size() == 2 || path[2] == '\\' || path[2] == '/');
}

// Every separating backslash becomes a slash; a lead byte takes the byte
// after it along unchanged.
std::string WithNativeSeparators(std::string_view text) {
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (_ismbblead(static_cast<unsigned char>(result[i])) != 0) {
            // If the text ends in a lead byte, this steps past the end and the loop stops without
            // a read.
            ++i;
        } else if (result[i] == '\\') {
            result[i] = '/';
        }
    }
    return result;
}

} // namespace

std::string ToNativePath(std::string_view windowsPath) {
    if (HasRootDrive(windowsPath)) {
        std::string rest = WithNativeSeparators(windowsPath.substr(2));
        // "Z:" alone leaves nothing after the prefix and stands for the root.
        return rest.empty() ? std::string("/") : rest;
    }
    return WithNativeSeparators(windowsPath);
}

std::string ToWindowsPath(std::string_view nativePath) {
    // A slash is never part of a double-byte character, so every slash is a separator.
    std::string result(nativePath);
    std::replace(result.begin(), result.end(), '/', '\\');
    if (!nativePath.empty() && nativePath.front() == '/') {
        return "Z:" + result;
    }
    return result;
}

std::vector<std::size_t> PathSeparators(std::string_view windowsPath) {
    std::vector<std::size_t> separators;
    for (std::size_t i = 0; i < windowsPath.size(); ++i) {
        if (_ismbblead(static_cast<unsigned char>(windowsPath[i])) != 0) {
            ++i;
        } else if (windowsPath[i] == '\\') {
            separators.push_back(i);
        }
    }
    return separators;
}

std::size_t LastPathSeparator(std::string_view windowsPath) {
    std::vector<std::size_t> separators = PathSeparators(windowsPath);
    return separators.empty() ? std::string_view::npos : separators.back();
}

} // namespace platform
