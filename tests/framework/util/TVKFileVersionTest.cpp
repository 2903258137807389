/*
 * Checks how the version texts of a file are read. One test reads the plug-in file and compares
 * five texts at once; the other feeds in files that lack the wanted language table and expects
 * empty texts instead of an error.
 */
#include "framework/util/TVKFileVersion.h"

#include "platform/win32/Path.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Joins the five texts with bars so that one comparison covers them all and a mismatch shows which
// text differs. Five empty texts give "||||".
std::string Texts(const CTVKFileVersion& version) {
    return version.m_productName.str() + "|" + version.m_fileVersion.str() + "|" +
           version.m_fileDescription.str() + "|" + version.m_legalCopyright.str() + "|" +
           version.m_specialBuild.str();
}

TEST(FileVersion, ReadsTheJapaneseTableOfThePluginFile) {
    CTVKFileVersion version = CTVKFileVersion::Read(platform::ToWindowsPath(KS7_PLUGIN_FILE).c_str());
    EXPECT_EQ(Texts(version),
              std::string("Ks7 Ferro Cortex-A9 Cyclone V CPU plug-in|") + KS7_PROJECT_VERSION +
                  "|CPU plug-in of the Ks7 Ferro configurator for the Cortex-A9 MPCore of the "
                  "Cyclone V SoC|Copyright (C) 2026 the Ks7FerCpuCycloneV maintainers|Debian 12 "
                  "build over stand-ins of Windows and MFC");
}

// A block that stores its strings under another language only is as good as none.
TEST(FileVersion, FilesWithoutTheJapaneseTableGiveEmptyTexts) {
    testsupport::TempFolder folder;
    const std::string english = platform::ToWindowsPath(
        (std::filesystem::path(KS7_PLUGIN_FILE).parent_path() / "Ks7FerCpuCycloneV.1033.so").string());
    // Three ways to have no such table: strings in another language, a file without version data,
    // and a path where no file exists.
    for (const std::string& file :
         {english, folder.Write("plain.txt", "text"), folder.WindowsPath("none.so")}) {
        EXPECT_EQ(Texts(CTVKFileVersion::Read(file.c_str())), "||||") << file;
    }
}

} // namespace
