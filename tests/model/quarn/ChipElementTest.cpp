#include "model/quarn/ZELKQuarnChipDual.h"

#include "support/MarkupText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace QUARN;
using Texts = std::vector<std::string>;

// The children are pasted in as markup and must be well formed. The chip element is the first
// child of the parsed tree, and front() passes it on together with its tag name.
void Read(CZELKQuarnChipDual& chip, const std::string& children, const std::string& name = "5CSEBA6") {
    auto tree = testsupport::ParseMarkup(R"(<chip name=")" + name + R"(">)" + children + "</chip>");
    chip.ReadXml(tree.front(), nullptr);
}

// The names come in the order of the container, not of the document: the expected texts have ether
// before uart and UART before uart. No peripherals give an empty text.
std::string Counts(const CZELKQuarnChipDual& chip) {
    std::string text;
    for (const auto& [name, count] : chip.peripherals) {
        text += (text.empty() ? "" : " ") + name + "=" + std::to_string(count);
    }
    return text;
}

// The first count of a name stays, so uart="2" followed by uart="3" gives 2. A value that is no
// whole number or exceeds a signed 32-bit range is still listed, with count 0: "4a" and 2147483648
// both give 0. Element and attribute names are case-sensitive.
TEST(ChipElement, PeripheralCounts) {
    struct Case {
        std::string children;
        std::string counts;
    } cases[] = {
        {R"(<peripheral uart="2" ether="1"/><peripheral uart="3"/>)", "ether=1 uart=2"},
        {R"(<peripheral uart="2"/><target name="b"/><peripheral pin="67" uart="9"/>)", "pin=67 uart=2"},
        {R"(<peripheral vlan="word"/>)", "vlan=0"},
        {R"(<peripheral/><peripheral uart="1"/>)", "uart=1"},
        {R"(<peripheral a=" 4 " b="4a" c="0x10" d="" e="-2" f="2147483648" g="2147483647"/>)",
         "a=4 b=0 c=0 d=0 e=-2 f=0 g=2147483647"},
        {R"(<peripheral uart="1" UART="2"/>)", "UART=2 uart=1"},
        {R"(<Peripheral uart="1"/><peripherals uart="2"/>)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        // A new chip for each case, because counts from an earlier reading would stay and win.
        CZELKQuarnChipDual chip;
        Read(chip, c.children);
        EXPECT_EQ(Counts(chip), c.counts);
    }
}

// The mend: a peripheral element without attributes names nothing and does not end the reading.
TEST(ChipElement, PeripheralWithoutAttributesDoesNotEndTheReading) {
    CZELKQuarnChipDual chip;
    Read(chip, R"(<peripheral/><port>hps</port><Core name="CPU0"/><peripheral ether="1"></peripheral>)");
    // The port, the core and this count all stand after the empty peripheral, so each shows that
    // reading went on.
    EXPECT_EQ(Counts(chip), "ether=1");
    EXPECT_EQ(chip.port, "hps");
    ASSERT_EQ(chip.cores.size(), 1u);
}

// The levels differ: on the chip and in a target a later list replaces the earlier one, while in a
// core the lists are joined in document order. Tags in another case, such as copyfiles or File,
// are skipped.
TEST(ChipElement, FileListRulesPerLevel) {
    CZELKQuarnChipDual chip;
    Read(chip, R"(
      <CopyFiles><file>chip_a.c</file><file>chip_b.c</file></CopyFiles>
      <ScriptFiles><file>s1.lua</file></ScriptFiles>
      <target name="board">
        <init-project>first.7cf</init-project>
        <CopyFiles><file>t1.c</file></CopyFiles>
        <init-project>second.7cf</init-project>
        <CopyFiles><file>t2.c</file><file/></CopyFiles>
        <copyfiles><file>ignored.c</file></copyfiles>
      </target>
      <Core name="CPU0">
        <CopyFiles><file>c1.S</file></CopyFiles>
        <ScriptFiles><file>v1.lua</file></ScriptFiles>
        <CopyFiles><file>c2.S</file><File>ignored</File></CopyFiles>
        <ScriptFiles><file/></ScriptFiles>
      </Core>
      <CopyFiles><file>chip_c.c</file></CopyFiles>
      <ScriptFiles/>
    )");
    EXPECT_EQ(chip.copyFiles, Texts{"chip_c.c"}) << "a later chip CopyFiles replaces an earlier one";
    // The later empty ScriptFiles element also replaces, so s1.lua is gone.
    EXPECT_TRUE(chip.scriptFiles.empty());
    ASSERT_EQ(chip.targets.size(), 1u);
    EXPECT_EQ(chip.targets[0].initProject, "second.7cf");
    // t1.c was replaced along with its list, and the empty file element yields an empty entry
    // instead of being dropped.
    EXPECT_EQ(chip.targets[0].copyFiles, (Texts{"t2.c", ""}));
    ASSERT_EQ(chip.cores.size(), 1u);
    EXPECT_EQ(chip.cores[0].copyFiles, (Texts{"c1.S", "c2.S"})) << "a core's lists accumulate";
    EXPECT_EQ(chip.cores[0].scriptFiles, (Texts{"v1.lua", ""}));
}

TEST(ChipElement, HexOrDecimalNumbersOfRegionsAndLinkers) {
    struct Case {
        const char* text; // null: attribute missing
        std::uint32_t value;
    } cases[] = {
        {"0x40000000", 0x40000000u},
        {"0x1F", 31},
        {"0x1f", 31},
        {"1M", 1},
        {"0X10", 0},
        {"0x", 0},
        {"0x1G", 0},
        {"65536", 65536},
        {" 5", 5},
        {"12ab", 12},
        {"", 0},
        {nullptr, 0},
        {"abc", 0},
        {"4294967295", 0xFFFFFFFFu},
        {"4294967296", 0},
        {"0xFFFFFFFF", 0xFFFFFFFFu},
        {"0x100000000", 0},
        {"-1", 0},
        // Addresses and sizes take no sign.
        {"+5", 0},
        {" +5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "(missing)");
        const std::string value = c.text != nullptr ? std::string("\"") + c.text + "\"" : "";
        auto attribute = [&](const char* name) {
            return c.text != nullptr ? std::string(" ") + name + "=" + value : "";
        };
        CZELKQuarnChipDual chip;
        Read(chip, R"(<Core name="CPU0"><flash)" + attribute("size") + R"( location="7"/><sram)" +
                       attribute("location") + R"(/><linker target="ram")" + attribute("data_end") +
                       "/></Core>");
        ASSERT_EQ(chip.cores.size(), 1u);
        const CZELKQuarnChipDual::Core& core = chip.cores[0];
        EXPECT_EQ(core.flashSize, c.value);
        EXPECT_EQ(core.flashLocation, 7u);
        EXPECT_EQ(core.sramLocation, c.value);
        EXPECT_EQ(core.sramSize, 0u);
        ASSERT_EQ(core.linkers.size(), 1u);
        EXPECT_EQ(core.linkers[0].dataEnd, c.value);
    }
}

// A repeated sram replaces both location and size, whereas linkers accumulate. A Core without
// attributes or children still counts as a core, with an empty name.
TEST(ChipElement, CoresWithRegionsAndLinkers) {
    CZELKQuarnChipDual chip;
    Read(chip, R"(
      <Core name="CPU0">
        <flash location="0xFFFD0000" size="0x10000"/>
        <sram location="1" size="2"/>
        <sram location="0xFFFF0000" size="65536"/>
        <linker target="ram" code_start="0x00100000" code_end="0x01FFFFFF" data_start="0x02000000"
                data_end="0x03FFFFFF"/>
        <linker code_start="16"/>
        <Linker target="ignored"/>
      </Core>
      <Core/>)");
    ASSERT_EQ(chip.cores.size(), 2u);
    const CZELKQuarnChipDual::Core& core = chip.cores[0];
    EXPECT_EQ(core.name, "CPU0");
    EXPECT_EQ(core.flashLocation, 0xFFFD0000u);
    EXPECT_EQ(core.flashSize, 0x10000u);
    EXPECT_EQ(core.sramLocation, 0xFFFF0000u) << "a later sram replaces an earlier one";
    EXPECT_EQ(core.sramSize, 65536u);
    ASSERT_EQ(core.linkers.size(), 2u);
    EXPECT_EQ(core.linkers[0].target, "ram");
    EXPECT_EQ(core.linkers[0].codeStart, 0x00100000u);
    EXPECT_EQ(core.linkers[0].codeEnd, 0x01FFFFFFu);
    EXPECT_EQ(core.linkers[0].dataStart, 0x02000000u);
    EXPECT_EQ(core.linkers[0].dataEnd, 0x03FFFFFFu);
    // Attributes missing from a linker leave an empty target and zero addresses, and the linker is
    // kept all the same.
    EXPECT_EQ(core.linkers[1].target, "");
    EXPECT_EQ(core.linkers[1].codeStart, 16u);
    EXPECT_EQ(core.linkers[1].dataEnd, 0u);
    EXPECT_EQ(chip.cores[1].name, "");
    EXPECT_TRUE(chip.cores[1].linkers.empty());

    // Clear and Reset are tried on copies of filled objects, since core is a const reference into
    // the chip. The four linker addresses add up to 0x080FFFFE beforehand, so the zero sum below
    // comes from Clear.
    CZELKQuarnLinker linker = core.linkers[0];
    linker.Clear();
    EXPECT_EQ(linker.target, "");
    EXPECT_EQ(linker.codeStart + linker.codeEnd + linker.dataStart + linker.dataEnd, 0u);
    CZELKQuarnChipDual::Core reset = core;
    reset.Reset();
    EXPECT_TRUE(reset.name.empty() && reset.linkers.empty() && reset.copyFiles.empty() &&
                reset.scriptFiles.empty());
    EXPECT_EQ(reset.flashLocation + reset.flashSize + reset.sramLocation + reset.sramSize, 0u);
}

TEST(ChipElement, NameTargetsPortAndOtherChildren) {
    CZELKQuarnChipDual chip;
    Read(chip, R"(<port>hps</port><target name="A"><init-project>a.7cf</init-project></target>
      <target name="A"><init-project>second.7cf</init-project></target><target/>
      <Category name="x"/><Parameter symbol="CFG_X">1</Parameter>)");
    EXPECT_EQ(chip.GetName(), "5CSEBA6");
    // The chip answers as itself for the one kind and with null for the other.
    EXPECT_EQ(chip.AsOther(), &chip);
    EXPECT_EQ(chip.AsCategory(), nullptr);
    EXPECT_EQ(chip.port, "hps");
    // The Category and Parameter elements were read past and not kept as children.
    EXPECT_TRUE(chip.children.empty());
    ASSERT_EQ(chip.targets.size(), 3u) << "targets of one name all stay";
    // With two targets named A, the first in document order is given.
    EXPECT_EQ(chip.FindTarget("A").initProject, "a.7cf");
    EXPECT_EQ(chip.FindTarget("").initProject, "");

    // An unknown name gives a blank target carrying that name, so the result looks the same as a
    // declared target without content.
    CZELKQuarnChipDual::Target absent = chip.FindTarget("B");
    EXPECT_EQ(absent.name, "B");
    EXPECT_EQ(absent.initProject, "");
    EXPECT_TRUE(absent.copyFiles.empty());
    EXPECT_EQ(chip.FindTarget("a").name, "a") << "names are compared exactly";
}

TEST(ChipElement, FindCoreGivesTheFirstOfItsName) {
    CZELKQuarnChipDual chip;
    Read(chip, R"(<Core name="CPU0"><CopyFiles><file>first</file></CopyFiles></Core><Core name="CPU1"/>
      <Core name="CPU0"><CopyFiles><file>second</file></CopyFiles></Core>)");
    auto found = chip.FindCore("CPU0");
    // A missing core is reported as cores.end(), unlike a missing target, so the iterator must be
    // checked before it is used.
    ASSERT_NE(found, chip.cores.end());
    // The distance from the start tells the two CPU0 cores apart by position, and the file list
    // confirms it by content.
    EXPECT_EQ(found - chip.cores.cbegin(), 0);
    EXPECT_EQ(found->copyFiles, Texts{"first"});
    EXPECT_EQ(chip.FindCore("CPU1") - chip.cores.cbegin(), 1);
    EXPECT_EQ(chip.FindCore("cpu1"), chip.cores.end());
    EXPECT_EQ(chip.FindCore("CPU2"), chip.cores.end());
}

TEST(ChipElement, DefaultPeripheralsAndClear) {
    CZELKQuarnChipDual chip;
    chip.SetDefaultPeripherals();
    EXPECT_EQ(Counts(chip), "pin=256 uart=4");

    // The chip already holds the default uart=4, so the uart="2" read here is ignored and only
    // ether is new.
    Read(chip, R"(<peripheral uart="2" ether="1"/><CopyFiles><file>f</file></CopyFiles>
      <ScriptFiles><file>s</file></ScriptFiles><target name="t"/><Core name="c"/>)");
    EXPECT_EQ(Counts(chip), "ether=1 pin=256 uart=4") << "reading does not clear, and the first count stays";
    // Setting the defaults again touches only pin and uart, so ether stays.
    chip.SetDefaultPeripherals();
    EXPECT_EQ(Counts(chip), "ether=1 pin=256 uart=4");

    chip.Clear();
    EXPECT_TRUE(chip.peripherals.empty());
    EXPECT_TRUE(chip.targets.empty());
    EXPECT_TRUE(chip.cores.empty());
    EXPECT_TRUE(chip.copyFiles.empty());
    EXPECT_TRUE(chip.scriptFiles.empty());
    // Now the reading comes first and stores uart=2, which the defaults then raise to 4. In either
    // order the default names end with the default counts.
    Read(chip, R"(<peripheral uart="2" ether="1"/>)");
    chip.SetDefaultPeripherals();
    EXPECT_EQ(Counts(chip), "ether=1 pin=256 uart=4") << "the defaults overwrite counts of their names";
}

} // namespace
