// A small installation for the generation tests: a copy of the built plug-in library in its own folder
// (the base of script entries), the host's root and configuration folders beside it, an output folder,
// and a log callback that keeps every record it is handed.
#pragma once

#include "framework/host/PluginModuleFixture.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Path.h"

#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_generation {

struct LogLine {
    int level;
    std::string text; // as the plug-in sent it (code page 932)

    bool operator==(const LogLine&) const = default;
};

inline std::vector<LogLine>& RecordedLines() {
    static std::vector<LogLine> lines;
    return lines;
}

// The log callback: a record whose length or reserved word is off is kept with a marker, so that the
// comparison of the lines shows it.
inline void RecordLog(const ZELKP_LOG_RECORD* record) {
    std::string text = record->text != nullptr ? record->text : "<null>";
    if (record->reserved != 0 || record->length != static_cast<int>(text.size())) {
        text += " <bad record>";
    }
    RecordedLines().push_back({record->level, text});
}

inline std::ostream& operator<<(std::ostream& out, const LogLine& line) {
    return out << line.level << " " << platform::Cp932ToUtf8(line.text);
}

class GenerationTest : public testsupport::PluginModuleTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::create_directories(folder.path / "plugins");
        fs::create_directories(folder.path / "root");
        fs::create_directories(folder.path / "cfg" / "Ferro");
        fs::create_directories(folder.path / "out");
        const fs::path built = fs::path(KS7_PLUGIN_FILE);
        fs::copy_file(built, folder.path / "plugins" / built.filename());
        const fs::path english = built.parent_path() / "Ks7FerCpuCycloneV.1033.so";
        fs::copy_file(english, folder.path / "plugins" / english.filename());
        Write("cfg/plugin.xml",
              "<Plugin class='CPU'><ChipFile>$(KS7_CFG_FER)\\chips.xml</ChipFile></Plugin>");
        Write("cfg/Ferro/chips.xml", "<ChipList core='Cortex-A9'><chip name='5CSEBA6'/></ChipList>");
        Attach(folder.WindowsPath("plugins/" + built.filename().string()));
        RecordedLines().clear();
    }
    void TearDown() override {
        ZELKpFinishPlugin();
        PluginModuleTest::TearDown();
        RecordedLines().clear();
    }

    void Start(WORD language = ZELKP_LANG_BUILTIN, const char* target = "-") {
        ZELKP_START_INFO startInfo{nullptr, language, root.c_str(), config.c_str()};
        ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", target};
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, "$(KS7_CFG)\\plugin.xml"), 0);
    }

    // Writes a file of the installation (a path relative to its top, with forward slashes).
    std::string Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = folder.path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return folder.WindowsPath(relative);
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(folder.path / relative, std::ios::binary);
        if (!in) {
            return "<missing>";
        }
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string Native(const std::string& relative) const { return (folder.path / relative).string(); }
    std::string Windows(const std::string& relative) const { return folder.WindowsPath(relative); }

    // A script of the plug-in's folder that writes the text to its output file.
    void WriteScript(const std::string& entry, const std::string& luaText) const {
        std::string relative = "plugins/" + entry;
        for (char& ch : relative) {
            ch = ch == '\\' ? '/' : ch;
        }
        Write(relative, luaText);
    }

    static LogLine Result(const std::string& target, bool ok) {
        return {ZELKP_LOG_RESULT, target + " :" + platform::Utf8ToCp932(ok ? "成功" : "失敗")};
    }
    static LogLine Error(const std::string& text) { return {ZELKP_LOG_ERROR, "\t" + text}; }

    testsupport::TempFolder folder;
    const std::string root = folder.WindowsPath("root");
    const std::string config = folder.WindowsPath("cfg");
    const std::string out = folder.WindowsPath("out");
    testsupport::MessageBoxRecorder boxes;
};

// A script body that writes the text into the file the plug-in names.
inline std::string Writes(const std::string& luaExpression) {
    return "local f = assert(io.open(ZELKGetOutputFile(), 'w'))\nf:write(" + luaExpression + ")\nf:close()\n";
}

// Compares the recorded lines with the expected ones; an expected error line matches a recorded one that
// ends with its text after the tab, since Lua shortens a long script path in its messages to the path's end.
inline void ExpectLines(const std::vector<LogLine>& expected) {
    const std::vector<LogLine>& recorded = RecordedLines();
    ASSERT_EQ(recorded.size(), expected.size()) << ::testing::PrintToString(recorded);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorded[i].level, expected[i].level) << i;
        if (expected[i].level == ZELKP_LOG_ERROR) {
            EXPECT_TRUE(recorded[i].text.rfind('\t', 0) == 0 &&
                        recorded[i].text.ends_with(expected[i].text.substr(1)))
                << i << ": " << recorded[i] << " does not end with " << expected[i];
        } else {
            EXPECT_EQ(recorded[i].text, expected[i].text) << i;
        }
    }
}

} // namespace testing_generation
