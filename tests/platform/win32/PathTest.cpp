#include "platform/win32/Path.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/FileStatus.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

// Code page 932 texts: the trail byte of ソ (83 5C) and 表 (95 5C) is the backslash's byte and separates
// nothing; a real file in such folders is found through the mapping.
TEST(PathMapping, DoubleByteCharactersWithABackslashTrailAreNoSeparators) {
    const std::string software = platform::Utf8ToCp932("ソフトウェア");
    const std::string display = platform::Utf8ToCp932("表示");
    const std::string table = platform::Utf8ToCp932("表");
    ASSERT_EQ(software.substr(0, 2), "\x83\\");
    ASSERT_EQ(display.substr(0, 2), "\x95\\");

    const struct {
        std::string windows;
        std::string native;
        std::vector<std::size_t> separators;
    } mapped[] = {
        {"Z:\\" + software + "\\" + display + "\\a.xml",
         "/" + software + "/" + display + "/a.xml",
         {2, 15, 20}},
        {"C:\\" + software, "C:/" + software, {2}},
        {table + "\\" + table, table + "/" + table, {2}},
        {"\\" + table + "\\\\", "/" + table + "//", {0, 3, 4}},
        // A lead byte at the very end takes nothing with it.
        {"a\\\x83", "a/\x83", {1}},
    };
    for (const auto& c : mapped) {
        EXPECT_EQ(platform::ToNativePath(c.windows), c.native) << c.native;
        EXPECT_EQ(platform::PathSeparators(c.windows), c.separators) << c.native;
        EXPECT_EQ(platform::LastPathSeparator(c.windows), c.separators.back()) << c.native;
        if (c.windows.starts_with("Z:")) {
            EXPECT_EQ(platform::ToWindowsPath(c.native), c.windows) << c.native;
        }
    }
    EXPECT_EQ(platform::LastPathSeparator(software + display), std::string_view::npos);

    testsupport::TempFolder folder;
    std::filesystem::create_directories(folder.path / software / display);
    const std::string file = folder.Write(software + "/" + display + "/" + table + ".xml", "<a/>");
    EXPECT_EQ(file, folder.WindowsPath("") + software + "\\" + display + "\\" + table + ".xml");
    struct _stat64i32 status {};
    EXPECT_EQ(_stat64i32(file.c_str(), &status), 0) << "found through the mapping";
    EXPECT_EQ(status.st_size, 4);
}

} // namespace
