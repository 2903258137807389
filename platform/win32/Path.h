// Paths inside the plug-in are Windows-form texts (backslash separators, drive Z: for the native root).
// Everything that reaches the file system goes through this mapping.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// "Z:\a\b" -> "/a/b"; a path without the Z: drive only swaps its separators.
std::string ToNativePath(std::string_view windowsPath);

// "/a/b" -> "Z:\a\b"; a relative path only swaps its separators.
std::string ToWindowsPath(std::string_view nativePath);

} // namespace platform
