/*
 * Checks how the plug-in validates interrupt levels, device IDs and UART buffer levels, and which
 * message lines it reports for them. The fixture starts the plug-in on the staged sample tree once
 * per language and takes the document and its settings from it. Each row of a case table is then
 * written into those settings, validated, and compared with the lines built from the same row and
 * the language's texts. The callback has no context argument, so it gathers its lines in two
 * globals that must be cleared before each run. A second test takes the path through the host's
 * window, and the last one checks the level ranges without a plug-in.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/InterruptLevelRule.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "framework/host/PluginModuleFixture.h"
#include "host/HostFrame.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Module.h"
#include "platform/win32/Path.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A record's text lives only while the callback runs.
struct Record {
    int level;
    int reserved;
    int length;
    // Measured inside the callback, to be compared later with the length that the record itself
    // claims.
    std::size_t textLength;
};
// Filled in step with g_lines, one element in each per callback.
std::vector<Record> g_records;
std::vector<std::string> g_lines;

void Collect(const ZELKP_LOG_RECORD* record) {
    g_records.push_back({record->level, record->reserved, record->length, std::strlen(record->text)});
    g_lines.emplace_back(record->text);
}

// The level is signed so that a case can try a negative one.
struct Uart {
    bool use;
    std::int32_t level;
    const char* id;
    // These pass only in strictly falling order: 1024, 768, 128 is right, while 1024, 1024, 128 is
    // refused.
    std::int32_t rx, xoff, xon;
};

// One line as the case expects it: a prefix and which text follows it.
enum class Text { LevelRange, DeviceIdBlank, BufferLevelOrder };
struct Line {
    const char* prefix;
    Text text;
};

// An empty list of lines means that validation must succeed. A UART's position in its vector gives
// the number in the prefix, and unused ones count too, so a used second entry reports as "UART1 :
// ".
struct ValidationCase {
    const char* what;
    std::int32_t bits;
    bool timerUse;
    // Unsigned, unlike a UART's level: 0xFFFFFFF0 must be refused as a huge value, although it
    // would read as -16 in a signed word.
    std::uint32_t timerLevel;
    std::vector<Uart> uarts;
    std::vector<Line> lines;
    // For 1 to 8 bits the step is 256 shifted right by the bit count, the lowest level equals the
    // step and the highest is 256 minus the step. Four bits give 16, 240 and 16. Other bit counts
    // give three zeros.
    int min, max, step; // of the range text
};

// A used UART whose values pass at 4 priority bits.
constexpr Uart kGoodUart{true, 224, "DID_UART", 1024, 768, 128};

// The expected lines stand in the order of the checks: the timer first, then UART by UART its
// level, its ID and its buffer levels. LinesReachTheHostThroughItsEntryPoint picks rows 0 and 8 by
// index, so new rows belong at the end or those indices must follow.
const ValidationCase kCases[] = {
    {"timer level 240 at 4 bits", 4, true, 240, {}, {}, 16, 240, 16},
    {"timer level 250 off the step", 4, true, 250, {}, {{"Timer : ", Text::LevelRange}}, 16, 240, 16},
    {"timer level 0", 4, true, 0, {}, {{"Timer : ", Text::LevelRange}}, 16, 240, 16},
    {"timer level 256 above the range", 4, true, 256, {}, {{"Timer : ", Text::LevelRange}}, 16, 240, 16},
    {"timer level that is negative as a signed word",
     4,
     true,
     0xFFFFFFF0u,
     {},
     {{"Timer : ", Text::LevelRange}},
     16,
     240,
     16},
    {"timer not used, level 0", 4, false, 0, {}, {}, 16, 240, 16},
    {"second UART used and right, first unused with empty id",
     4,
     false,
     0,
     {{false, 0, "", 0, 0, 0}, kGoodUart},
     {},
     16,
     240,
     16},
    {"second UART with XOFF equal to the receive buffer",
     4,
     false,
     0,
     {{false, 0, "", 0, 0, 0}, {true, 224, "DID_UART", 1024, 1024, 128}},
     {{"UART1 : ", Text::BufferLevelOrder}},
     16,
     240,
     16},
    {"UART with bad level, empty id and XON equal to XOFF",
     4,
     true,
     240,
     {kGoodUart, {true, 100, "", 1024, 128, 128}},
     {{"UART1 : ", Text::LevelRange},
      {"UART1 : ", Text::DeviceIdBlank},
      {"UART1 : ", Text::BufferLevelOrder}},
     16,
     240,
     16},
    {"negative UART level",
     4,
     false,
     0,
     {{true, -16, "DID_UART", 1024, 768, 128}},
     {{"UART0 : ", Text::LevelRange}},
     16,
     240,
     16},
    {"every check failing, in order",
     4,
     true,
     8,
     {{true, 8, "", 10, 20, 30}, kGoodUart, {true, 17, "DID", 2, 1, 0}},
     {{"Timer : ", Text::LevelRange},
      {"UART0 : ", Text::LevelRange},
      {"UART0 : ", Text::DeviceIdBlank},
      {"UART0 : ", Text::BufferLevelOrder},
      {"UART2 : ", Text::LevelRange}},
     16,
     240,
     16},
    {"5 bits: 8 and 248 pass", 5, true, 8, {{true, 248, "DID", 1024, 768, 128}}, {}, 8, 248, 8},
    {"5 bits: 4 fails", 5, true, 4, {}, {{"Timer : ", Text::LevelRange}}, 8, 248, 8},
    {"8 bits: 1 and 255 pass", 8, true, 1, {{true, 255, "DID", 1024, 768, 128}}, {}, 1, 255, 1},
    {"8 bits: 256 fails", 8, true, 256, {}, {{"Timer : ", Text::LevelRange}}, 1, 255, 1},
    {"1 bit: 128 is the only level",
     1,
     true,
     128,
     {{true, 255, "DID", 1024, 768, 128}},
     {{"UART0 : ", Text::LevelRange}},
     128,
     128,
     128},
    // Priority bits outside 1 to 8 leave no level: everything checked is invalid, against 0 - 0 in 0.
    {"0 bits",
     0,
     true,
     240,
     {kGoodUart},
     {{"Timer : ", Text::LevelRange}, {"UART0 : ", Text::LevelRange}},
     0,
     0,
     0},
    {"9 bits",
     9,
     true,
     1,
     {kGoodUart},
     {{"Timer : ", Text::LevelRange}, {"UART0 : ", Text::LevelRange}},
     0,
     0,
     0},
    {"32 bits", 32, true, 0, {}, {{"Timer : ", Text::LevelRange}}, 0, 0, 0},
    {"-1 bits", -1, true, 255, {}, {{"Timer : ", Text::LevelRange}}, 0, 0, 0},
    {"most negative bits", INT_MIN, false, 0, {kGoodUart}, {{"UART0 : ", Text::LevelRange}}, 0, 0, 0},
    {"largest bits", INT_MAX, false, 0, {kGoodUart}, {{"UART0 : ", Text::LevelRange}}, 0, 0, 0},
};

// The three texts of one language, in code page 932 as the resources hold them.
struct Language {
    LANGID id;
    // A printf format with three %d, filled by Expected in the order min, max, step.
    std::string levelRange; // with min, max, step
    std::string deviceIdBlank;
    std::string bufferLevelOrder;
};

// The literals are UTF-8 in this source and are converted here, because the lines are compared
// byte by byte with what the plug-in reports.
const Language kJapanese{
    ZELKP_LANG_BUILTIN,
    platform::Utf8ToCp932("割込みレベルは%d - %dの範囲内でかつ%d刻みで設定してください。"),
    platform::Utf8ToCp932("デバイスIDが空白です。"),
    platform::Utf8ToCp932("受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。"),
};
const Language kEnglish{
    1033,
    "Set the interrupt level from %d to %d in steps of %d.",
    "The device ID is blank.",
    "The receive buffer size must exceed the XOFF level, which must exceed the XON level.",
};

// Builds the full line a row asks for. Row 1 in English gives "Timer : Set the interrupt level
// from 16 to 240 in steps of 16."
std::string Expected(const Language& language, const ValidationCase& c, const Line& line) {
    switch (line.text) {
    case Text::LevelRange: {
        char range[512];
        std::snprintf(range, sizeof range, language.levelRange.c_str(), c.min, c.max, c.step);
        return line.prefix + std::string(range);
    }
    case Text::DeviceIdBlank:
        return line.prefix + language.deviceIdBlank;
    case Text::BufferLevelOrder:
        return line.prefix + language.bufferLevelOrder;
    }
    // No enumerator gets here; the return covers values outside the enumeration.
    return "";
}

class ValidationTest : public testsupport::PluginModuleTest,
                       public ::testing::WithParamInterface<const Language*> {
protected:
    void SetUp() override {
        PluginModuleTest::SetUp();
        savedResource = AfxGetResourceHandle();
        // The host's own resources, which hold none of the plug-in's texts.
        platform::RegisterModuleResources(HostModule(), &kNoResources);
        // With the host's empty resources current, a text can be found only if the plug-in
        // switches to its own resources while loading it. Leaving the handle as it was could hide
        // a missing switch.
        AfxSetResourceHandle(HostModule());
        ASSERT_TRUE(frame.Create());
        ZELKP_START_INFO startInfo{&frame, GetParam()->id, root.c_str(), config.c_str()};
        ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", "-"};
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, "$(KS7_ROOT)\\plugins\\Ks7FerCpuCycloneV.xml"), 0);
        plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
        ASSERT_NE(plugin, nullptr);
        if (GetParam()->id != ZELKP_LANG_BUILTIN) {
            // Without this library the English run would have no source for its texts, so the
            // check fails early instead of in each row.
            ASSERT_NE(plugin->m_languageLibrary, nullptr);
        }
        document = dynamic_cast<CCycloneVDocument*>(plugin->m_document);
        ASSERT_NE(document, nullptr);
        configs = dynamic_cast<CCycloneVConfigs*>(document->GetConfigs());
        ASSERT_NE(configs, nullptr);
        // Start-up must not leave lines that the first test would count.
        g_records.clear();
        g_lines.clear();
    }
    void TearDown() override {
        // The plug-in finishes while the host's resources are still registered. The saved handle
        // is restored before they are unregistered, so the current handle does not name a module
        // that is gone.
        ZELKpFinishPlugin();
        AfxSetResourceHandle(savedResource);
        platform::UnregisterModuleResources(HostModule());
        PluginModuleTest::TearDown();
    }

    // Writes the row into the live settings of the started document. The UART list is emptied
    // first, or entries of the previous row would be validated again; settings not named here keep
    // the values from the start.
    void Configure(const ValidationCase& c) {
        configs->intc.priorityBits = c.bits;
        configs->timer.use = c.timerUse;
        configs->timer.interruptLevel = c.timerLevel;
        configs->uarts.clear();
        for (const Uart& u : c.uarts) {
            CUart record;
            record.use = u.use;
            record.interruptLevel = u.level;
            record.id = u.id;
            record.rxBufferSize = u.rx;
            record.xoffLevel = u.xoff;
            record.xonLevel = u.xon;
            configs->uarts.push_back(record);
        }
    }

    static HINSTANCE HostModule() {
        // The address of a static serves as a handle that is distinct from other modules and the
        // same on each call, which registering and unregistering rely on.
        static int anchor = 0;
        return reinterpret_cast<HINSTANCE>(&anchor);
    }
    static constexpr platform::ModuleResources kNoResources{.strings = nullptr, .stringCount = 0};

    // Members, so the character pointers handed over at the start stay valid for the whole test.
    const std::string root = platform::ToWindowsPath(KS7_SAMPLE_TREE "/root");
    const std::string config = platform::ToWindowsPath(KS7_SAMPLE_TREE "/cfg");
    host::HostFrame frame;
    // Borrowed from the started plug-in, as are the next two; the fixture deletes none of them.
    CKs7FerCpuBase* plugin = nullptr;
    CCycloneVDocument* document = nullptr;
    CCycloneVConfigs* configs = nullptr;
    HINSTANCE savedResource = nullptr;
};

// All rows run on one started plug-in, so a result that lingered from one validation to the next
// would show up too. Failures carry the row's description and do not stop the loop.
TEST_P(ValidationTest, EdgeCases) {
    const Language& language = *GetParam();
    for (const ValidationCase& c : kCases) {
        Configure(c);
        g_records.clear();
        g_lines.clear();
        const HINSTANCE before = AfxGetResourceHandle();
        bool valid = document->Validate(Collect);

        std::vector<std::string> expected;
        for (const Line& line : c.lines) {
            expected.push_back(Expected(language, c, line));
        }
        EXPECT_EQ(valid, c.lines.empty()) << c.what;
        EXPECT_EQ(g_lines, expected) << c.what;
        for (const auto& record : g_records) {
            EXPECT_EQ(record.level, ZELKP_LOG_ERROR) << c.what;
            EXPECT_EQ(record.reserved, 0) << c.what;
            // The length counts the characters without the terminator.
            EXPECT_EQ(record.length, static_cast<int>(record.textLength)) << c.what;
        }
        // The guard ended once the texts were loaded: the host's handle is current again.
        EXPECT_EQ(AfxGetResourceHandle(), before) << c.what;
    }
}

// Through the host's entry point the lines reach the host's output window.
TEST_P(ValidationTest, LinesReachTheHostThroughItsEntryPoint) {
    // Row 8 yields three lines for UART1, of which the blank device ID is the second.
    Configure(kCases[8]);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(plugin->Validate());
    std::string console = testing::internal::GetCapturedStdout();
    // Must be an assertion, since the checks below index into the list.
    ASSERT_EQ(frame.logLines.size(), 3u);
    EXPECT_EQ(frame.logLines[1].text, "UART1 : " + GetParam()->deviceIdBlank);
    EXPECT_EQ(frame.logLines[1].level, ZELKP_LOG_ERROR);
    // The window keeps the line in code page 932, while the console gets it as UTF-8, so the
    // expected text is converted for this comparison.
    EXPECT_NE(console.find("UART1 : " + platform::Cp932ToUtf8(GetParam()->deviceIdBlank)), std::string::npos);

    // Drops the three lines of the first run, so that a message found afterwards can come only
    // from the valid row.
    frame.ClearRecords();
    Configure(kCases[0]);
    EXPECT_TRUE(plugin->Validate());
    EXPECT_TRUE(frame.messages.empty());
}

// The name generator tells the two languages apart by the ID 1033. GoogleTest needs unique names,
// so a third language would need a case of its own here.
INSTANTIATE_TEST_SUITE_P(Languages, ValidationTest, ::testing::Values(&kJapanese, &kEnglish),
                         [](const auto& info) { return info.param->id == 1033 ? "English" : "Japanese"; });

// For 3 bits the step is 256 / 8 = 32, so the levels run from 32 to 256 - 32 = 224. The rows with
// 0, 9 and -8 bits expect the rule without levels.
TEST(InterruptLevelRuleTest, RangesOfEveryBitCount) {
    const struct {
        std::int32_t bits;
        InterruptLevelRule rule;
    } cases[] = {
        {1, {128, 128, 128}}, {2, {64, 192, 64}}, {3, {32, 224, 32}}, {4, {16, 240, 16}},
        {5, {8, 248, 8}},     {6, {4, 252, 4}},   {7, {2, 254, 2}},   {8, {1, 255, 1}},
        {0, {0, 0, 0}},       {9, {0, 0, 0}},     {-8, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        InterruptLevelRule rule = InterruptLevelRuleFor(c.bits);
        EXPECT_EQ(rule.min, c.rule.min) << c.bits;
        EXPECT_EQ(rule.max, c.rule.max) << c.bits;
        EXPECT_EQ(rule.step, c.rule.step) << c.bits;
    }
    // Zero lies between the minimum 0 and the maximum 0, yet a rule without levels must refuse it
    // too.
    EXPECT_FALSE(InterruptLevelRuleFor(0).Allows(0));
}

} // namespace
