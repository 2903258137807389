// A host session over the real plug-in library, as the tests drive it.
#pragma once

#include "host/HostSession.h"
#include "platform/win32/Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testsupport {

inline host::SessionSettings DefaultSettings() {
    host::SessionSettings settings;
    settings.pluginPath = platform::ToWindowsPath(KS7_PLUGIN_FILE);
    settings.rootFolder = "Z:\\ks7";
    settings.configFolder = "Z:\\ks7\\cfg";
    settings.vendor = "Altera";
    settings.chip = "5CSEBA6";
    return settings;
}

// The sample installation that the build stages: the plug-in copied beside its description file, started
// on the sample chip and board.
inline host::SessionSettings SampleTreeSettings() {
    const std::filesystem::path tree = KS7_SAMPLE_TREE;
    host::SessionSettings settings;
    settings.pluginPath = platform::ToWindowsPath((tree / "root/plugins/Ks7FerCpuCycloneV.so").string());
    settings.rootFolder = platform::ToWindowsPath((tree / "root").string());
    settings.configFolder = platform::ToWindowsPath((tree / "cfg").string());
    settings.descriptionFile = "$(KS7_ROOT)\\plugins\\Ks7FerCpuCycloneV.xml";
    settings.vendor = "Altera";
    settings.chip = "5CSEBA6";
    settings.target = "CV-SoC-DevKit";
    return settings;
}

// Loads the sample installation's host answers into the session's frame; the reader's error, empty when
// they loaded.
inline std::string LoadSampleAnswers(host::HostSession& session) {
    const std::filesystem::path tree = KS7_SAMPLE_TREE;
    std::string error;
    if (!session.Frame().answers.Load((tree / "host-answers.txt").string(), error)) {
        return error.empty() ? "the sample answers did not load" : error;
    }
    return {};
}

// Every test ends with the plug-in finished, so the next one starts from a loaded library without an object.
class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.IsReady()) << session.Error(); }
    void TearDown() override { session.Finish(); }

    host::HostSession session{DefaultSettings()};
};

} // namespace testsupport
