// Functions on path texts. Paths are 8-bit texts whose only separator is the backslash; a drive letter is
// an ordinary character of the first component. None of these touches the file system.
#pragma once

#include <string>
#include <vector>

using PathComponents = std::vector<std::string>;

// The components between backslashes, in order; empty components are dropped, so \a\\b\ gives a and b.
PathComponents SplitPath(const std::string& path);

// The components with one backslash between neighbours; the empty text for an empty range.
std::string JoinPath(PathComponents::const_iterator first, PathComponents::const_iterator end);

// The path without its last component, keeping one leading backslash when the path begins with one:
// C:\a\b\ gives C:\a, \a gives \ and a gives the empty text.
std::string GetParentPath(const std::string& path);

// The text after the last backslash; the whole text when there is none.
std::string GetFileName(const std::string& path);

// The text after the last dot of the file name; empty when the name has no dot or only a leading one.
std::string GetFileExtension(const std::string& path);

// The text before its last dot; the whole text when the dot is missing, first or last. Takes a file name,
// not a full path.
std::string RemoveFileExtension(const std::string& fileName);
