// Paths inside the plug-in are Windows-form texts (backslash separators, drive Z: for the native root).
// Everything that reaches the file system goes through this mapping.
//
// Windows-form texts are code page 932, as every 8-bit text of the plug-in: a lead byte (0x81-0x9F,
// 0xE0-0xFC) and the byte after it are one character, and that trail byte may be 0x5C, the byte of the
// backslash ("ソ" is 83 5C, "表" is 95 5C, as in C:\ソフトウェア\表示). Only a backslash that is a
// character of its own separates components: the mapping below and every function that splits a path or
// looks for its last separator step over double-byte characters. The slash (0x2F) is never a trail byte.
// The mapping changes no character: a native name carries the same bytes as the Windows-form one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// "Z:\a\b" -> "/a/b"; a path without the Z: drive only swaps its separators.
std::string ToNativePath(std::string_view windowsPath);

// "/a/b" -> "Z:\a\b"; a relative path only swaps its separators.
std::string ToWindowsPath(std::string_view nativePath);

// Positions of the backslashes that separate components of a Windows-form path, in order.
std::vector<std::size_t> PathSeparators(std::string_view windowsPath);

// Position of the last separating backslash; npos when there is none.
std::size_t LastPathSeparator(std::string_view windowsPath);

} // namespace platform
