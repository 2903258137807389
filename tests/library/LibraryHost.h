// A host session over the real plug-in library, as the tests drive it.
#pragma once

#include "platform/host/HostSession.h"
#include "platform/win32/Path.h"

#include <gtest/gtest.h>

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

// Every test ends with the plug-in finished, so the next one starts from a loaded library without an object.
class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.IsReady()) << session.Error(); }
    void TearDown() override { session.Finish(); }

    host::HostSession session{DefaultSettings()};
};

} // namespace testsupport
