#include "Plugins/CPU/Ks7FerCpuCycloneV/document/SourceGeneration.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/document/GenerationFixture.h"
#include "platform/win32/FileStatus.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_generation::GenerationTest;
using testing_generation::LogLine;
using testing_generation::RecordedLines;
using testing_generation::RecordLog;
using testing_generation::Writes;
using Lines = std::vector<LogLine>;

TEST(ScriptOutputFile, CutsTheFileNameOnly) {
    const struct {
        const char* folder;
        const char* script;
        const char* output;
    } cases[] = {
        {"C:\\out", "P:\\plugins\\gen\\start.S.lua", "C:\\out\\start.S"},
        {"C:\\out", "P:\\plugins\\kernel_cfg.lua", "C:\\out\\kernel_cfg"},
        // Dots in the output folder or in the script's folders are no extension.
        {"C:\\out.d", "P:\\plugins\\gen\\noext", "C:\\out.d\\noext"},
        {"C:\\out", "P:\\plugins.v2\\gen.d\\noext", "C:\\out\\noext"},
        {"C:\\out", "P:\\plugins\\gen\\name.", "C:\\out\\name"},
        {"C:\\out", "noext", "C:\\out\\noext"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptOutputFile(c.folder, c.script), c.output) << c.script;
    }
}

// Every entry gives its result line, a failure its error line after it, an empty entry nothing; a failing
// script does not stop the list, and the engine stays usable for the scripts after it.
TEST_F(GenerationTest, ScriptListReportsEveryEntryInOrder) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteScript("gen\\first.h.lua", Writes("'first:' .. ZELKGetOutputFile()"));
    WriteScript("gen\\raises.c.lua", "local x = 1\nerror('no configuration for ' .. x)\n");
    WriteScript("gen\\broken.lua", "this is not lua\n");
    WriteScript("gen\\last.c.lua", Writes("'last'"));

    const SourceFileList list{"gen\\first.h.lua", "",
                              "gen\\missing.lua", "gen\\raises.c.lua",
                              "gen\\broken.lua",  "gen\\last.c.lua"};
    EXPECT_FALSE(RunScriptList(RecordLog, list, out));

    const std::string scripts = Native("plugins/gen/");
    testing_generation::ExpectLines(
        {Result(out + "\\first.h", true), Result(out + "\\missing", false),
         Error("cannot open " + scripts + "missing.lua: No such file or directory"),
         Result(out + "\\raises.c", false), Error("/gen/raises.c.lua:2: no configuration for 1"),
         Result(out + "\\broken", false), Error("/gen/broken.lua:1: '=' expected near 'is'"),
         Result(out + "\\last.c", true)});
    EXPECT_EQ(Read("out/first.h"), "first:" + Native("out/first.h"));
    EXPECT_EQ(Read("out/last.c"), "last");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(GenerationTest, ScriptListWithoutFailuresSucceeds) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteScript("a.c.lua", Writes("'a'"));
    EXPECT_TRUE(RunScriptList(RecordLog, {"", "a.c.lua", ""}, out));
    EXPECT_EQ(RecordedLines(), (Lines{Result(out + "\\a.c", true)}));

    RecordedLines().clear();
    EXPECT_TRUE(RunScriptList(RecordLog, {}, out));
    EXPECT_TRUE(RunScriptList(RecordLog, {"", ""}, out));
    EXPECT_TRUE(CopyFileList(RecordLog, {""}, out));
    EXPECT_TRUE(RecordedLines().empty());
    // Without a callback the lists still run.
    EXPECT_TRUE(RunScriptList(nullptr, {"a.c.lua"}, out));
}

// An output folder whose name has a dot, with a script without one: the script writes into that folder
// under its own name.
TEST_F(GenerationTest, ScriptWithoutExtensionWritesIntoADottedFolder) {
    ASSERT_NO_FATAL_FAILURE(Start());
    std::filesystem::create_directories(folder.path / "out" / "gen.d");
    WriteScript("gen.v2\\noext", Writes("'plain'"));
    const std::string dotted = out + "\\gen.d";
    EXPECT_TRUE(RunScriptList(RecordLog, {"gen.v2\\noext"}, dotted));
    EXPECT_EQ(RecordedLines(), (Lines{Result(dotted + "\\noext", true)}));
    EXPECT_EQ(Read("out/gen.d/noext"), "plain");
}

// The scripts of one list share their interpreter; another list starts from a fresh one.
TEST_F(GenerationTest, GlobalsLastForOneListOnly) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WriteScript("set.lua", "SHARED = 'from set.lua'\nlocal hidden = 1\n");
    WriteScript("see.txt.lua", Writes("tostring(SHARED) .. ',' .. tostring(hidden)"));
    EXPECT_TRUE(RunScriptList(RecordLog, {"set.lua", "see.txt.lua"}, out));
    EXPECT_EQ(Read("out/see.txt"), "from set.lua,nil");
    EXPECT_TRUE(RunScriptList(RecordLog, {"see.txt.lua"}, out));
    EXPECT_EQ(Read("out/see.txt"), "nil,nil");
}

// The result words come from the language library when the host's language is not the built-in one.
TEST_F(GenerationTest, ResultWordsFollowTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(Start(1033));
    WriteScript("ok.c.lua", Writes("'ok'"));
    Write("cfg/Ferro/a.c", "int a;\n");
    EXPECT_FALSE(RunScriptList(RecordLog, {"ok.c.lua", "gone.lua"}, out));
    EXPECT_FALSE(CopyFileList(RecordLog, {"$(KS7_CFG_FER)\\a.c", "$(KS7_CFG_FER)\\gone.c"}, out));
    ASSERT_EQ(RecordedLines().size(), 6u);
    EXPECT_EQ(RecordedLines()[0], (LogLine{ZELKP_LOG_RESULT, out + "\\ok.c :Succeeded"}));
    EXPECT_EQ(RecordedLines()[1], (LogLine{ZELKP_LOG_RESULT, out + "\\gone :Failed"}));
    EXPECT_EQ(RecordedLines()[3], (LogLine{ZELKP_LOG_RESULT, out + "\\a.c :Succeeded"}));
    EXPECT_EQ(RecordedLines()[4], (LogLine{ZELKP_LOG_RESULT, out + "\\gone.c :Failed"}));
}

__time64_t ModificationTime(const std::string& windowsPath) {
    struct _stat64i32 status {};
    return _stat64i32(windowsPath.c_str(), &status) == 0 ? status.st_mtime : -1;
}

void SetTimes(const std::string& windowsPath, __time64_t time) {
    __utimbuf64 times{time, time};
    ASSERT_EQ(_utime64(windowsPath.c_str(), &times), 0);
}

// Copies land under their own names; a missing source names itself as the error; a copy that is not
// older than its source is left alone and still succeeds.
TEST_F(GenerationTest, CopyListCopiesWhatIsNewer) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string a = Write("cfg/Ferro/src/a.c", "int a;\n");
    const std::string b = Write("elsewhere/b.h", "extern int a;\n");
    SetTimes(a, 1000000000);
    SetTimes(b, 1000000000);
    const SourceFileList list{"$(KS7_CFG_FER)\\src\\a.c", "", "$(KS7_CFG_FER)\\src\\missing.c", b};

    EXPECT_FALSE(CopyFileList(RecordLog, list, out));
    EXPECT_EQ(RecordedLines(),
              (Lines{Result(out + "\\a.c", true), Result(out + "\\missing.c", false),
                     Error(config + "\\Ferro\\src\\missing.c"), Result(out + "\\b.h", true)}));
    EXPECT_EQ(Read("out/a.c"), "int a;\n");
    EXPECT_EQ(Read("out/b.h"), "extern int a;\n");
    EXPECT_EQ(ModificationTime(out + "\\a.c"), 1000000000);

    // Second run: the copies carry their sources' times, so nothing is copied again.
    Write("out/a.c", "edited by hand\n");
    SetTimes(out + "\\a.c", 1000000000);
    RecordedLines().clear();
    EXPECT_TRUE(CopyFileList(RecordLog, {"$(KS7_CFG_FER)\\src\\a.c"}, out));
    EXPECT_EQ(RecordedLines(), (Lines{Result(out + "\\a.c", true)}));
    EXPECT_EQ(Read("out/a.c"), "edited by hand\n");

    // A newer source is copied over the older copy.
    SetTimes(a, 1000000100);
    EXPECT_TRUE(CopyFileList(RecordLog, {"$(KS7_CFG_FER)\\src\\a.c"}, out));
    EXPECT_EQ(Read("out/a.c"), "int a;\n");
    EXPECT_EQ(ModificationTime(out + "\\a.c"), 1000000100);
}

// A destination folder that does not exist fails each copy with the stream's reason.
TEST_F(GenerationTest, CopyIntoAMissingFolderFailsEachEntry) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Write("cfg/Ferro/a.c", "int a;\n");
    Write("cfg/Ferro/b.c", "int b;\n");
    const std::string missing = out + "\\nowhere";
    EXPECT_FALSE(CopyFileList(RecordLog, {"$(KS7_CFG_FER)\\a.c", "$(KS7_CFG_FER)\\b.c"}, missing));
    ASSERT_EQ(RecordedLines().size(), 4u);
    EXPECT_EQ(RecordedLines()[0], Result(missing + "\\a.c", false));
    EXPECT_EQ(RecordedLines()[1].level, ZELKP_LOG_ERROR);
    EXPECT_GT(RecordedLines()[1].text.size(), 1u);
    EXPECT_EQ(RecordedLines()[2], Result(missing + "\\b.c", false));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "out" / "nowhere"));
}

} // namespace
