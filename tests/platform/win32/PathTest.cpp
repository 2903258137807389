/*
 * Checks the translation between drive-letter paths and native ones, in each direction from a
 * table of pairs and then there and back. Relative paths only change their separators.
 */
#include "platform/win32/Path.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* windows;
    const char* native;
};

TEST(PathMapping, WindowsFormToNative) {
    const PathCase cases[] = {
        {"Z:\\a\\b", "/a/b"},
        {"z:\\a\\b.txt", "/a/b.txt"},
        {"Z:\\", "/"},
        {"Z:", "/"},
        {"a\\b", "a/b"},
        {"b.txt", "b.txt"},
        {"", ""},
        {"C:\\x", "C:/x"}, // only Z: stands for the native root
        {"Z:\\a/b", "/a/b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ToNativePath(c.windows), c.native) << c.windows;
    }
}

TEST(PathMapping, NativeToWindowsForm) {
    // Fewer pairs than above, because several Windows spellings share one native path: "Z:" and
    // "Z:\" both mean "/", and only the second is given back.
    const PathCase cases[] = {
        {"Z:\\a\\b", "/a/b"},
        {"Z:\\", "/"},
        {"a\\b", "a/b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ToWindowsPath(c.native), c.windows) << c.native;
    }
}

TEST(PathMapping, RoundTripOfAbsolutePaths) {
    for (const char* native : {"/", "/tmp", "/usr/lib/x86_64-linux-gnu/libc.so.6", "/a b/c.d"}) {
        EXPECT_EQ(platform::ToNativePath(platform::ToWindowsPath(native)), native);
    }
}

} // namespace
