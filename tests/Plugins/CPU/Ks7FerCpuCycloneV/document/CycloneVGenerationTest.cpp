// The order and the folders of generation over a small installation whose every list entry is a script
// or a file of its own name, so that the result lines show which lists ran and where their files went.
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVGeneration.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/GenerationFixture.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_generation::GenerationTest;
using testing_generation::RecordedLines;
using testing_generation::RecordLog;
using testing_generation::Writes;
using Texts = std::vector<std::string>;

// The order of the lists here differs from the order in which they run: Common stands before CPU0
// and CPU1 but its files come after those of the cores and the drivers. Core0 has Dir 'CPU0' and
// Core1 an empty Dir, so files of the first core land in a subfolder and those of the second
// directly in the output folder. The uart and ether counts of 2 give Load the two records of each
// kind that it demands.
const char* const kMarkup = R"(<Settings>
  <chips><chip name='5CSEBA6'>
    <peripheral uart='2' ether='2'/>
    <target name='Board'><CopyFiles><file>$(KS7_CFG_FER)\src\board.c</file></CopyFiles></target>
    <Core name='CPU0'>
      <ScriptFiles><file>gen\chip0.c.lua</file></ScriptFiles>
      <CopyFiles><file>$(KS7_CFG_FER)\src\start0.c</file></CopyFiles>
    </Core>
    <Core name='CPU1'><ScriptFiles><file>gen\chip1.c.lua</file></ScriptFiles></Core>
  </chip></chips>
  <Configurations>
    <Category name='MPCore'>
      <Category name='Core0' CoreName='CPU0' CoreID='0' Dir='CPU0'/>
      <Category name='Core1' CoreName='CPU1' CoreID='1' Dir=''/>
    </Category>
    <Category name='INTC'><Driver>
      <ScriptFiles><file>gen\intc.c.lua</file></ScriptFiles>
      <CopyFiles><file>$(KS7_CFG_FER)\src\gic.c</file></CopyFiles>
    </Driver></Category>
    <Category name='PrivateTimer'><Driver><ScriptFiles><file>gen\timer.c.lua</file></ScriptFiles></Driver></Category>
    <Category name='UART'>
      <Driver><ScriptFiles><file>gen\uart.c.lua</file></ScriptFiles></Driver>
      <Category name='UART0'/><Category name='UART1'/>
    </Category>
  </Configurations>
  <SourceGeneration>
    <Common>
      <ScriptFiles><file>gen\common.c.lua</file></ScriptFiles>
      <CopyFiles><file>$(KS7_CFG_FER)\src\common.h</file></CopyFiles>
    </Common>
    <Extra dir='extra\deep'><ScriptFiles><file>gen\extra.h.lua</file></ScriptFiles></Extra>
    <CPU0><ScriptFiles><file>gen\group0.c.lua</file></ScriptFiles></CPU0>
    <CPU1><ScriptFiles><file>gen\group1.c.lua</file></ScriptFiles></CPU1>
  </SourceGeneration>
</Settings>)";

// Both controllers copy the same gmac.c into the same folder, so a run with Ethernet in use
// reports that target twice. The two scripts have different names, which shows that the driver of
// each controller ran.
const char* const kEthernet = R"(<Settings><Configurations>
  <Category name='Ethernet0'><Driver>
    <ScriptFiles><file>gen\ether0.c.lua</file></ScriptFiles>
    <CopyFiles><file>$(KS7_CFG_FER)\src\gmac.c</file></CopyFiles>
  </Driver></Category>
  <Category name='Ethernet1'><Driver>
    <ScriptFiles><file>gen\ether1.c.lua</file></ScriptFiles>
    <CopyFiles><file>$(KS7_CFG_FER)\src\gmac.c</file></CopyFiles>
  </Driver></Category>
</Configurations></Settings>)";

// Load prepares a started plug-in, settings and configs; a test then generates into the output
// folder and reads the result lines back through Targets.
class CycloneVGenerationTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        for (const char* script : {"chip0.c", "chip1.c", "intc.c", "timer.c", "uart.c", "common.c", "extra.h",
                                   "group0.c", "group1.c", "ether0.c", "ether1.c"}) {
            // Each script writes its own output name as the content, so a file read back tells
            // which script made it: gen\chip0.c.lua leaves "chip0.c" in chip0.c.
            WriteScript(std::string("gen\\") + script + ".lua", Writes("'" + std::string(script) + "'"));
        }
        for (const char* file : {"board.c", "start0.c", "gic.c", "common.h", "gmac.c"}) {
            Write(std::string("cfg/Ferro/src/") + file, file);
        }
    }

    // The ASSERT macros leave only this function when they fail, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well. The size checks at the end guard the tests' direct
    // access to uarts[1] and ethers[1].
    void Load(const std::string& target) {
        ASSERT_NO_FATAL_FAILURE(Start(ZELKP_LANG_BUILTIN, target.c_str()));
        const std::string markup = Write("cfg/Ferro/CPU.quarn", kMarkup);
        // The Ethernet lists stand in a second file beside CPU.quarn, and LoadPeripheralMarkup
        // below is given only the path of CPU.quarn. Both files must therefore be on disk before
        // the loading starts.
        Write("cfg/Ferro/Ethernet.quarn", kEthernet);
        ASSERT_TRUE(settings.Load(markup.c_str()));
        settings.LoadPeripheralMarkup(markup.c_str());
        // The table test loads several times into the same object, so records of the round before
        // are dropped before the new ones are read.
        configs.Clear();
        configs.LoadFromSettings(&settings);
        ASSERT_EQ(configs.uarts.size(), 2u);
        ASSERT_EQ(configs.ethers.size(), 2u);
    }

    // The targets of the result lines, each a success, with the output folder written as O.
    Texts Targets() const {
        // Turns lines such as "<out>\CPU0\group0.c :成功" into "O\CPU0\group0.c". The checks on
        // level and ending are non-fatal, so a line that breaks them still appears in the list and
        // the later comparison shows where it stood.
        Texts targets;
        for (const auto& line : RecordedLines()) {
            std::string text = line.text;
            const std::string success = " :" + platform::Utf8ToCp932("成功");
            EXPECT_EQ(line.level, ZELKP_LOG_RESULT) << line;
            EXPECT_TRUE(text.ends_with(success)) << line;
            // A line shorter than the success ending would make the unsigned subtraction wrap to a
            // huge size; with min it becomes an empty text instead.
            text.resize(text.size() - std::min(text.size(), success.size()));
            // rfind with position 0 can match only at the start, so this is a prefix test that
            // does not search the rest of the line.
            if (text.rfind(out, 0) == 0) {
                text = "O" + text.substr(out.size());
            }
            targets.push_back(text);
        }
        return targets;
    }

    // Must be declared before configs, which takes its address on construction. Members are
    // destroyed in reverse order, so settings also outlives configs.
    CCycloneVSettings settings;
    CCycloneVConfigs configs{&settings};
};

TEST_F(CycloneVGenerationTest, ListsRunInOrderIntoTheirFolders) {
    // The order wanted is: for each core its SourceGeneration group, then the chip's list for that
    // core; then the drivers, Common, Extra and last the target's files. INTC runs with nothing in
    // use, the timer only with its flag, the UART driver once if either channel is used, and both
    // Ethernet drivers if one controller is. Only the target "Board", which the chip lists, adds
    // board.c.
    const struct {
        const char* what;
        bool timer;
        bool uart0, uart1;
        bool ether0, ether1;
        const char* target;
        Texts targets;
    } cases[] = {
        {"everything in use, both UARTs",
         true,
         true,
         true,
         false,
         true,
         "Board",
         {"O\\CPU0\\group0.c", "O\\CPU0\\chip0.c", "O\\CPU0\\start0.c", "O\\group1.c", "O\\chip1.c",
          "O\\intc.c", "O\\gic.c", "O\\timer.c",
          // The UART driver once for two channels; both Ethernet controllers for one in use.
          "O\\uart.c", "O\\ether0.c", "O\\gmac.c", "O\\ether1.c", "O\\gmac.c", "O\\common.c", "O\\common.h",
          "O\\extra\\deep\\extra.h", "O\\board.c"}},
        {"nothing in use, no target",
         false,
         false,
         false,
         false,
         false,
         "-",
         {"O\\CPU0\\group0.c", "O\\CPU0\\chip0.c", "O\\CPU0\\start0.c", "O\\group1.c", "O\\chip1.c",
          "O\\intc.c", "O\\gic.c", "O\\common.c", "O\\common.h", "O\\extra\\deep\\extra.h"}},
        {"one UART, a target the chip does not list",
         false,
         false,
         true,
         true,
         false,
         "Other",
         {"O\\CPU0\\group0.c", "O\\CPU0\\chip0.c", "O\\CPU0\\start0.c", "O\\group1.c", "O\\chip1.c",
          "O\\intc.c", "O\\gic.c", "O\\uart.c", "O\\ether0.c", "O\\gmac.c", "O\\ether1.c", "O\\gmac.c",
          "O\\common.c", "O\\common.h", "O\\extra\\deep\\extra.h"}},
        {"an empty target",
         false,
         false,
         false,
         false,
         false,
         "",
         {"O\\CPU0\\group0.c", "O\\CPU0\\chip0.c", "O\\CPU0\\start0.c", "O\\group1.c", "O\\chip1.c",
          "O\\intc.c", "O\\gic.c", "O\\common.c", "O\\common.h", "O\\extra\\deep\\extra.h"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Load(c.target));
        // The flags are set after Load because Load fills the records anew from the markup.
        configs.timer.use = c.timer;
        configs.uarts[0].use = c.uart0;
        configs.uarts[1].use = c.uart1;
        configs.ethers[0].use = c.ether0;
        configs.ethers[1].use = c.ether1;
        // The recorded lines and the output folder are both emptied, so that neither a line nor a
        // file of the previous round can satisfy this round's checks.
        RecordedLines().clear();
        std::filesystem::remove_all(folder.path / "out");

        EXPECT_EQ(GenerateCycloneVSources(settings, configs, GetCurrentChipIdentity().target, out, RecordLog),
                  0);
        EXPECT_EQ(Targets(), c.targets);
        EXPECT_EQ(Read("out/CPU0/group0.c"), "group0.c");
        EXPECT_EQ(Read("out/extra/deep/extra.h"), "extra.h");
        EXPECT_EQ(Read("out/group1.c"), "group1.c");
        // Load starts the plug-in in each round, so each round also finishes it.
        ZELKpFinishPlugin();
    }
}

// A markup without processor cores still gets its output folder; without a folder nothing is written.
TEST_F(CycloneVGenerationTest, TheOutputFolderIsMadeAndNeverEmpty) {
    ASSERT_NO_FATAL_FAILURE(Load("-"));
    const std::string markup =
        Write("cfg/Ferro/Bare.quarn", "<Settings><chips/><Configurations/><SourceGeneration><Common>"
                                      "<ScriptFiles><file>gen\\common.c.lua</file></ScriptFiles>"
                                      "</Common></SourceGeneration></Settings>");
    // Replaces the full markup with one that has no Configurations entries; configs keeps what
    // Load read before. The null MPCore confirms that no core can supply a folder here.
    ASSERT_TRUE(settings.Load(markup.c_str()));
    ASSERT_EQ(settings.GetMPCore(), nullptr);
    // Neither of the two levels exists yet, so both have to be made before common.c can be
    // written.
    const std::string fresh = out + "\\new\\folder";
    EXPECT_EQ(GenerateCycloneVSources(settings, configs, "-", fresh, RecordLog), 0);
    EXPECT_EQ(Read("out/new/folder/common.c"), "common.c");

    RecordedLines().clear();
    // An empty folder is not reported as an error: the result is 0 and no list leaves a result
    // line.
    EXPECT_EQ(GenerateCycloneVSources(settings, configs, "-", "", RecordLog), 0);
    EXPECT_TRUE(RecordedLines().empty());
}

// A failing list does not stop the walk: the lists after it still run.
TEST_F(CycloneVGenerationTest, AFailureInOneListLeavesTheOthersRunning) {
    ASSERT_NO_FATAL_FAILURE(Load("Board"));
    // One script and one source file are taken away, so that a failure occurs in a script list and
    // in a copy list.
    std::filesystem::remove(folder.path / "plugins" / "gen" / "intc.c.lua");
    std::filesystem::remove(folder.path / "cfg" / "Ferro" / "src" / "start0.c");
    EXPECT_EQ(GenerateCycloneVSources(settings, configs, "Board", out, RecordLog), 0);
    std::vector<std::string> failed;
    for (const auto& line : RecordedLines()) {
        if (line.text.ends_with(platform::Utf8ToCp932("失敗"))) {
            failed.push_back(line.text.substr(out.size()));
        }
    }
    // The failures come in the order of the walk, the core's start0.c before the interrupt
    // controller's intc.c, while the return value stays 0. A caller learns of a failed file from
    // the result lines alone.
    EXPECT_EQ(failed, (Texts{"\\CPU0\\start0.c :" + platform::Utf8ToCp932("失敗"),
                             "\\intc.c :" + platform::Utf8ToCp932("失敗")}));
    // The target's list is the last of the walk, so its file shows that the run got past both
    // failures to the end.
    EXPECT_EQ(Read("out/board.c"), "board.c");
    EXPECT_EQ(Read("out/extra/deep/extra.h"), "extra.h");
}

} // namespace
