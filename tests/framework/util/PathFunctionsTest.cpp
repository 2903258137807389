/*
 * Checks the functions that take Windows paths apart and put them together, all working on the
 * text alone without looking at a disk. Only the backslash separates; a forward slash is an
 * ordinary character. Splitting yields the components that joining takes back as an iterator
 * range, while the parent, name and extension functions each work on the path text directly. The
 * last test repeats these rules with code page 932 text, where a byte equal to the backslash can
 * be the second half of a character.
 */
#include "framework/util/PathFunctions.h"

#include "platform/win32/CodePage.h"

#include <gtest/gtest.h>

namespace {

// Input and expected text for the functions that take one string and return one.
struct TextCase {
    const char* input;
    const char* expected;
};

// Since empty components vanish, "\\\\\\" gives an empty list, just as "" does. The list therefore
// does not tell whether the path began or ended with a backslash.
TEST(SplitPath, DropsEverySeparatorAndEmptyComponent) {
    const struct {
        const char* path;
        PathComponents components;
    } cases[] = {
        {"\\a\\\\b\\", {"a", "b"}},
        {"C:\\a\\b.txt", {"C:", "a", "b.txt"}},
        {"a/b\\c", {"a/b", "c"}},
        {"x", {"x"}},
        {"", {}},
        {"\\\\\\", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitPath(c.path), c.components) << c.path;
    }
}

// The range may be any part of the list: starting one later drops the drive, and an empty range
// gives an empty string. No backslash is put before the first or after the last component.
TEST(JoinPath, PutsOneBackslashBetweenNeighbours) {
    const PathComponents components{"C:", "a", "b.txt"};
    EXPECT_EQ(JoinPath(components.cbegin(), components.cend()), "C:\\a\\b.txt");
    EXPECT_EQ(JoinPath(components.cbegin() + 1, components.cend()), "a\\b.txt");
    EXPECT_EQ(JoinPath(components.cbegin(), components.cbegin() + 1), "C:");
    EXPECT_EQ(JoinPath(components.cbegin(), components.cbegin()), "");
}

// A path of one component has an empty parent unless it starts with a backslash, in which case the
// parent is that single backslash: "a" gives "" but "\\a" gives "\\".
TEST(GetParentPath, DropsTheLastComponentAndKeepsOneLeadingBackslash) {
    const TextCase cases[] = {
        {"C:\\a\\b.txt", "C:\\a"},
        {"\\a\\b", "\\a"},
        {"a", ""},
        {"\\a", "\\"},
        {"C:\\a\\b\\", "C:\\a"}, // a trailing backslash is no component of its own
        {"\\\\\\a\\b", "\\a"},   // a run of leading backslashes shrinks to one
        {"C:\\a\\\\b", "C:\\a"}, // doubled separators inside leave no trace
        {"a/b.txt", ""},         // forward slashes are ordinary characters
        {"", ""},
        {"\\\\", "\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetParentPath(c.input), c.expected) << c.input;
    }
}

// A path ending in a backslash has an empty file name, although the parent function skips that
// same trailing backslash.
TEST(GetFileName, IsTheTextAfterTheLastBackslash) {
    const TextCase cases[] = {
        {"C:\\a\\b.txt", "b.txt"},
        {"b.txt", "b.txt"},
        {"C:\\a\\", ""},
        // Forward slashes are no separators.
        {"a/b.txt", "a/b.txt"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetFileName(c.input), c.expected) << c.input;
    }
}

// A dot that begins or ends the file name starts no extension, so ".profile" and "name." both give
// an empty text.
TEST(GetFileExtension, IsTheTextAfterTheLastDotOfTheFileName) {
    const TextCase cases[] = {
        {"x.tar.gz", "gz"},
        {"C:\\a\\b.txt", "txt"},
        // The dot is in a folder's name, not in the file name.
        {"C:\\d.x\\file", ""},
        {".profile", ""},
        {"name.", ""},
        {"C:\\a\\.profile", ""},
        {"C:\\a\\", ""},
        {"noext", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetFileExtension(c.input), c.expected) << c.input;
    }
}

// Uses the same rule for the first and last dot as the extension function, but returns the text
// unchanged when there is nothing to cut.
TEST(RemoveFileExtension, CutsBeforeTheLastDotUnlessItIsFirstOrLast) {
    const TextCase cases[] = {
        {"x.tar.gz", "x.tar"},
        {"Ks7FerCpuCycloneV.so", "Ks7FerCpuCycloneV"},
        {".profile", ".profile"},
        {"name.", "name."},
        {"noext", "noext"},
        {"", ""},
        // The text is taken whole: callers pass a file name, not a path.
        {"d.x\\file", "d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemoveFileExtension(c.input), c.expected) << c.input;
    }
}

// C:\ソフトウェア\表示\表.txt in code page 932: ソ (83 5C) and 表 (95 5C) end in the backslash's byte,
// which separates nothing inside a double-byte character.
TEST(PathFunctions, DoubleByteCharactersWithABackslashTrailStayWhole) {
    const std::string software = platform::Utf8ToCp932("ソフトウェア");
    const std::string display = platform::Utf8ToCp932("表示");
    const std::string table = platform::Utf8ToCp932("表");
    // The cases below only prove something if these characters really end in the backslash's byte,
    // so the encoding is checked first and the test stops if it differs.
    ASSERT_EQ(software.substr(0, 2), "\x83\\");
    ASSERT_EQ(table, "\x95\\");
    const std::string folder = "C:\\" + software + "\\" + display;
    const std::string path = folder + "\\" + table + ".txt";

    EXPECT_EQ(SplitPath(path), (PathComponents{"C:", software, display, table + ".txt"}));
    // Real separators at the start, doubled in the middle and at the end stand right beside trail
    // bytes of the same value; only the separators may go.
    EXPECT_EQ(SplitPath("\\" + table + "\\\\" + table + "\\"), (PathComponents{table, table}));
    const PathComponents components = SplitPath(path);
    // Splitting and joining give back the same text because this path has no leading, trailing or
    // doubled backslash.
    EXPECT_EQ(JoinPath(components.cbegin(), components.cend()), path);

    // Each path goes through three functions at once, so the expected parent, name and extension
    // must agree on where the last separator is. In the last case the dot belongs to the folder,
    // which leaves the extension empty.
    const struct {
        std::string path;
        std::string parent;
        std::string name;
        std::string extension;
    } cases[] = {
        {path, folder, table + ".txt", "txt"},
        {folder, "C:\\" + software, display, ""},
        {"C:\\" + software, "C:", software, ""},
        {"\\" + table, "\\", table, ""},
        {table, "", table, ""},
        {folder + "\\", "C:\\" + software, "", ""},
        {"C:\\" + table + ".d\\" + software, "C:\\" + table + ".d", software, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetParentPath(c.path), c.parent) << c.path;
        EXPECT_EQ(GetFileName(c.path), c.name) << c.path;
        EXPECT_EQ(GetFileExtension(c.path), c.extension) << c.path;
    }
    // The cut must fall after both bytes of the character, and a name without a dot must come back
    // whole.
    EXPECT_EQ(RemoveFileExtension(table + ".txt"), table);
    EXPECT_EQ(RemoveFileExtension(software), software);
}

} // namespace
