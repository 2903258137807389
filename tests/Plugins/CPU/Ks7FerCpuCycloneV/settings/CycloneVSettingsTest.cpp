// The CPU markup settings read from small markup files: which chip is selected, which class each category
// gets, the file groups of source generation and the Ethernet side file beside the markup.
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/HostChipFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/QuarnTreeDump.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::TempFolder;

std::string Join(const std::vector<std::string>& texts) {
    std::string text;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        text += (i == 0 ? "" : ",") + texts[i];
    }
    return text;
}

// What each part of the settings holds, as one text each.
enum Part { kChip = 1, kCategories = 2, kGroups = 4, kEther = 8 };

std::string ChipPart(const CCycloneVSettings& settings) {
    std::string counts;
    for (const auto& [name, count] : settings.chip.peripherals) {
        counts += (counts.empty() ? "" : ",") + name + ":" + std::to_string(count);
    }
    std::vector<std::string> targets;
    for (const auto& target : settings.chip.targets) {
        targets.push_back(target.name);
    }
    std::vector<std::string> cores;
    for (const auto& core : settings.chip.cores) {
        cores.push_back(core.name);
    }
    return "counts=" + counts + " targets=" + Join(targets) + " cores=" + Join(cores);
}

// name=Kind{child names}; the device categories by their class, the core and channel counts included.
std::string CategoriesPart(const CCycloneVSettings& settings) {
    std::string text;
    for (const auto& [name, child] : settings.children) {
        std::string kind;
        if (auto* mpCore = dynamic_cast<QUARN::CZELKQuarnMPCore*>(child.get())) {
            kind = "MPCore" + std::to_string(mpCore->coreCount);
        } else if (dynamic_cast<QUARN::CZELKQuarnFerINTC*>(child.get()) != nullptr) {
            kind = "INTC";
        } else if (dynamic_cast<QUARN::CZELKQuarnFerPTimer*>(child.get()) != nullptr) {
            kind = "PTimer";
        } else if (auto* uart = dynamic_cast<QUARN::CZELKQuarnFerUart*>(child.get())) {
            kind = "UART" + std::to_string(uart->channels.size());
        } else {
            kind = testsupport::KindOf(*child);
        }
        std::vector<std::string> names;
        for (const auto& [childName, grandchild] : child->children) {
            names.push_back(childName);
        }
        text +=
            (text.empty() ? "" : " ") + name + "=" + kind + (names.empty() ? "" : "{" + Join(names) + "}");
    }
    return text;
}

std::string Lists(const SourceGroup& group) {
    return Join(group.scriptFiles) + "/" + Join(group.copyFiles);
}

std::string GroupsPart(const CCycloneVSettings& settings) {
    std::string text = "common=" + Lists(settings.commonGroup) + " extra(" + settings.extraGroup.dir +
                       ")=" + Lists(settings.extraGroup) + " cores:";
    for (const auto& [name, group] : settings.coreGroups) {
        text += " " + name + "(" + group.dir + ")=" + Lists(group);
    }
    return text;
}

std::string EtherPart(const CCycloneVSettings& settings) {
    std::vector<std::string> names;
    for (const auto& [name, child] : settings.etherSettings.children) {
        names.push_back(name);
    }
    return settings.etherSettings.fileversion + ":" + Join(names);
}

std::string Summary(const CCycloneVSettings& settings, int parts) {
    std::vector<std::string> texts;
    if (parts & kChip) {
        texts.push_back(ChipPart(settings));
    }
    if (parts & kCategories) {
        texts.push_back(CategoriesPart(settings));
    }
    if (parts & kGroups) {
        texts.push_back(GroupsPart(settings));
    }
    if (parts & kEther) {
        texts.push_back(EtherPart(settings));
    }
    std::string text;
    for (const std::string& t : texts) {
        text += (text.empty() ? "" : " | ") + t;
    }
    return text;
}

const char* const kChips =
    "<chips><chip name='A'><peripheral uart='2' ether='1' vlan='0'/><target name='T1'/>"
    "<Core name='CPU0'/></chip></chips>";
const char* const kConfigurations =
    "<Configurations><Category name='MPCore'><Category name='Core0' CoreName='CPU0' Dir='c0'/>"
    "<Category name='Core1' CoreName='CPU1' Dir='c1'/></Category><Category name='INTC'/>"
    "<Category name='PrivateTimer'/><Category name='UART'><Category name='UART0'/><Category name='UART1'/>"
    "</Category></Configurations>";
const char* const kGeneration =
    "<SourceGeneration><Common><ScriptFiles><file>common.lua</file></ScriptFiles></Common>"
    "<Extra dir='x'><CopyFiles><file>extra.c</file></CopyFiles></Extra>"
    "<CPU0><ScriptFiles><file>c0.lua</file></ScriptFiles></CPU0><CPU1><CopyFiles><file>c1.c</file></"
    "CopyFiles>"
    "</CPU1></SourceGeneration>";

struct Markup {
    std::string chips = kChips;
    std::string configurations = kConfigurations;
    std::string generation = kGeneration;

    std::string Text() const {
        return "<?xml version='1.0' encoding='utf-8'?><Settings><Identity fileversion='1.0'/>" + chips +
               configurations + generation + "</Settings>";
    }
};

Markup WithChips(std::string chips) {
    Markup markup;
    markup.chips = std::move(chips);
    return markup;
}
Markup WithConfigurations(std::string configurations) {
    Markup markup;
    markup.configurations = std::move(configurations);
    return markup;
}
Markup WithGeneration(std::string configurations, std::string generation) {
    Markup markup;
    if (!configurations.empty()) {
        markup.configurations = std::move(configurations);
    }
    markup.generation = std::move(generation);
    return markup;
}

const char* const kCoreChip = "counts=ether:1,uart:2,vlan:0 targets=T1 cores=CPU0";
const char* const kDefaultChip = "counts=pin:256,uart:4 targets= cores=";

std::string SideFile(const std::string& version, const std::string& categories) {
    return "<Settings><Identity fileversion='" + version + "'/><Configurations>" + categories +
           "</Configurations></Settings>";
}

class CycloneVSettingsTest : public testsupport::HostChipTest {};

// Every case loads into settings that hold an earlier chip's markup and Ethernet side file, as a second
// project of one session does.
TEST_F(CycloneVSettingsTest, MarkupCases) {
    const struct {
        const char* what;
        const char* hostChip;
        Markup markup;
        bool sideFile;
        int parts;
        std::string expected;
    } cases[] = {
        {"the chip of the host's name", "A", Markup{}, true, kChip | kCategories | kGroups | kEther,
         std::string(kCoreChip) +
             " | INTC=INTC MPCore=MPCore2{Core0,Core1} PrivateTimer=PTimer UART=UART2{UART0,UART1}"
             " | common=common.lua/ extra(x)=/extra.c cores: CPU0(c0)=c0.lua/ CPU1(c1)=/c1.c | "
             "new:Ethernet0"},
        {"of two chips with the name the first is read", "A",
         WithChips("<chips><chip name='B'><peripheral uart='7'/></chip><chip name='A'><peripheral uart='1'/>"
                   "</chip><chip name='A'><peripheral uart='3' ether='5'/><target name='T'/></chip></chips>"),
         false, kChip, "counts=uart:1 targets= cores="},
        {"chip names differ in letter case", "a", Markup{}, false, kChip, kDefaultChip},
        {"chip names differ by a trailing blank", "A",
         WithChips("<chips><chip name='A '><peripheral uart='2'/></chip></chips>"), false, kChip,
         kDefaultChip},
        {"an unlisted chip has the default counts and no Ethernet", "Z", Markup{}, true, kChip | kEther,
         std::string(kDefaultChip) + " | :"},
        {"without chips: no counts, no category, the groups still read", "A", WithChips(""), false,
         kChip | kCategories | kGroups,
         "counts= targets= cores= |  | common=common.lua/ extra(x)=/extra.c cores:"},
        {"without Configurations: the chip, no category", "A", WithConfigurations(""), false,
         kChip | kCategories, std::string(kCoreChip) + " | "},
        {"a Category without name ends Configurations", "A",
         WithConfigurations("<Configurations><Category name='INTC'/><Parameter symbol='CFG_P'/><Category/>"
                            "<Category name='PrivateTimer'/></Configurations>"),
         false, kCategories | kGroups,
         "CFG_P=Parameter INTC=INTC | common=common.lua/ extra(x)=/extra.c cores:"},
        {"a Category without name inside MPCore drops MPCore and ends Configurations", "A",
         WithConfigurations("<Configurations><Category name='INTC'/><Category name='MPCore'>"
                            "<Category name='Core0' CoreName='CPU0'/><Category/></Category>"
                            "<Category name='PrivateTimer'/></Configurations>"),
         false, kCategories, "INTC=INTC"},
        {"of two INTC categories the first stays", "A",
         WithConfigurations(
             "<Configurations><Category name='INTC'><Parameter symbol='CFG_FIRST'/></Category>"
             "<Category name='INTC'><Parameter symbol='CFG_SECOND'/></Category></Configurations>"),
         false, kCategories, "INTC=INTC{CFG_FIRST}"},
        {"special names and the tag Category are exact", "A",
         WithConfigurations(
             "<Configurations><Category name='mpcore'/><Category name='Uart'/>"
             "<SubCategory name='MPCore'/><category name='INTC'/><Category name='PrivateTimer '/>"
             "</Configurations>"),
         false, kCategories,
         "INTC=Category MPCore=Category PrivateTimer =Category Uart=Category mpcore=Category"},
        {"other tags of Configurations go through the factory", "A",
         WithConfigurations("<Configurations><Parameter symbol='CFG_TOP'>1</Parameter><Unknown name='U'/>"
                            "</Configurations>"),
         false, kCategories, "CFG_TOP=Parameter"},
        {"every ScriptFiles and CopyFiles of a group, in order, empty files kept", "A",
         WithGeneration("", "<SourceGeneration><Common><ScriptFiles><file>a.lua</file><file/></ScriptFiles>"
                            "<Other><file>x</file></Other><CopyFiles><file>c</file></CopyFiles>"
                            "<ScriptFiles><file>b.lua</file></ScriptFiles></Common></SourceGeneration>"),
         false, kGroups, "common=a.lua,,b.lua/c extra()=/ cores:"},
        {"an empty Common and no Extra", "A",
         WithGeneration("", "<SourceGeneration><Common/></SourceGeneration>"), false, kGroups,
         "common=/ extra()=/ cores:"},
        {"without Common every group is empty", "A",
         WithGeneration("",
                        "<SourceGeneration><Extra dir='x'><ScriptFiles><file>e</file></ScriptFiles></Extra>"
                        "<CPU0><ScriptFiles><file>c0</file></ScriptFiles></CPU0></SourceGeneration>"),
         false, kGroups, "common=/ extra()=/ cores:"},
        {"without SourceGeneration every group is empty", "A", WithGeneration("", ""), false,
         kCategories | kGroups,
         "INTC=INTC MPCore=MPCore2{Core0,Core1} PrivateTimer=PTimer UART=UART2{UART0,UART1}"
         " | common=/ extra()=/ cores:"},
        {"a core group needs a child element; a missing one gives none", "A",
         WithGeneration(
             "<Configurations><Category name='MPCore'><Category name='Core0' CoreName='CPU0' Dir='c0'/>"
             "<Category name='Core1' CoreName='CPU1' Dir='c1'/>"
             "<Category name='Core2' CoreName='CPU2' Dir='c2'/></Category></Configurations>",
             "<SourceGeneration><Common/><CPU0 note='attribute only'/><CPU1><Readme/></CPU1>"
             "</SourceGeneration>"),
         false, kGroups, "common=/ extra()=/ cores: CPU1(c1)=/"},
        {"the first core of a CoreName keeps its group; an empty CoreName gets none", "A",
         WithGeneration(
             "<Configurations><Category name='MPCore'><Category name='Core0' CoreName='CPU0' Dir='first'/>"
             "<Category name='Core1' CoreName='CPU0' Dir='second'/><Category name='Core2' Dir='none'/>"
             "</Category></Configurations>",
             "<SourceGeneration><Common/><CPU0><ScriptFiles><file>s</file></ScriptFiles></CPU0>"
             "<ScriptFiles><file>top</file></ScriptFiles></SourceGeneration>"),
         false, kGroups, "common=/ extra()=/ cores: CPU0(first)=s/"},
        {"no Ethernet controller: the side file is not looked for", "A",
         WithChips("<chips><chip name='A'><peripheral ether='0'/></chip></chips>"), true, kEther, ":"},
        {"an Ethernet controller without side file keeps nothing of the earlier chip", "A", Markup{}, false,
         kEther, ":"},
    };

    TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    std::filesystem::create_directories(folder.path / "base");
    const std::string baseMarkup = folder.Write(
        "base/Base.quarn",
        WithChips("<chips><chip name='A'><peripheral uart='1' ether='2'/></chip>"
                  "<chip name='a'><peripheral ether='2'/></chip><chip name='Z'><peripheral ether='2'/></chip>"
                  "</chips>")
            .Text());
    folder.Write("base/Ethernet.quarn",
                 SideFile("old", "<Category name='Ethernet0'/><Category name='Ethernet7'/>"));

    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetHostChip("A");
        CCycloneVSettings settings;
        ASSERT_TRUE(settings.Load(baseMarkup.c_str()));
        ASSERT_TRUE(settings.LoadPeripheralMarkup(baseMarkup.c_str()));
        ASSERT_EQ(EtherPart(settings), "old:Ethernet0,Ethernet7");

        const std::string caseFolder = "case" + std::to_string(index++);
        std::filesystem::create_directories(folder.path / caseFolder);
        const std::string markup = folder.Write(caseFolder + "/CPU.quarn", c.markup.Text());
        if (c.sideFile) {
            folder.Write(caseFolder + "/Ethernet.quarn", SideFile("new", "<Category name='Ethernet0'/>"));
        }
        SetHostChip(c.hostChip);
        ASSERT_TRUE(settings.Load(markup.c_str()));
        EXPECT_TRUE(settings.LoadPeripheralMarkup(markup.c_str()));
        EXPECT_EQ(Summary(settings, c.parts), c.expected);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// A markup that does not parse leaves everything as it was, the Ethernet side markup included.
TEST_F(CycloneVSettingsTest, AMarkupThatDoesNotParseChangesNothing) {
    TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    SetHostChip("A");
    const std::string good = folder.Write("CPU.quarn", Markup{}.Text());
    folder.Write("Ethernet.quarn", SideFile("side", "<Category name='Ethernet0'/>"));
    CCycloneVSettings settings;
    ASSERT_TRUE(settings.Load(good.c_str()));
    settings.LoadPeripheralMarkup(good.c_str());
    const std::string before = Summary(settings, kChip | kCategories | kGroups | kEther);

    EXPECT_FALSE(settings.Load(folder.Write("Broken.quarn", "<Settings><chips>").c_str()));
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(Summary(settings, kChip | kCategories | kGroups | kEther), before);
}

// Reading the same markup again gives the same tree: the core count, among others, starts again from 0.
TEST_F(CycloneVSettingsTest, ReloadingTheSampleGivesTheSameTree) {
    testsupport::MessageBoxRecorder boxes;
    SetHostChip("5CSEBA6");
    const std::string sample =
        platform::ToWindowsPath(KS7_SOURCE_DIR "/samples/cfg/Ferro/CycloneV/CycloneV.quarn");
    CCycloneVSettings settings;
    ASSERT_TRUE(settings.Load(sample.c_str()));
    settings.LoadPeripheralMarkup(sample.c_str());
    const int all = kChip | kCategories | kGroups | kEther;
    const std::string summary = Summary(settings, all);
    const std::string tree = testsupport::Dump(settings) + testsupport::Dump(settings.etherSettings);
    ASSERT_NE(settings.GetMPCore(), nullptr);
    EXPECT_EQ(settings.GetMPCore()->coreCount, 2);

    ASSERT_TRUE(settings.Load(sample.c_str()));
    settings.LoadPeripheralMarkup(sample.c_str());
    EXPECT_EQ(Summary(settings, all), summary);
    EXPECT_EQ(testsupport::Dump(settings) + testsupport::Dump(settings.etherSettings), tree);
    EXPECT_EQ(settings.GetMPCore()->coreCount, 2);
    EXPECT_TRUE(boxes.boxes.empty());
}

// The core accessors answer for the core categories of the markup and give the empty answers and the
// record's defaults for every other index: beyond the count, a gap, a name with blanks, no MPCore.
TEST_F(CycloneVSettingsTest, CoreAccessorsOutsideTheCoreCategories) {
    TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    SetHostChip("A");
    const std::string configurations =
        "<Configurations><Category name='MPCore'>"
        "<Category name='Core0' CoreName='CPU0' CoreID='7' Dir='c0'>"
        "<Parameter symbol='CFG_INTNO'><SpinBox name='IDC_ED_INTNO' lower='16' upper='200'/></Parameter>"
        "</Category><Category name=' Core1 ' CoreName='CPU1' CoreID='8' Dir='c1'/>"
        "<Category name='Core3' CoreName='CPU3' CoreID='9' Dir='c3'/></Category></Configurations>";
    CCycloneVSettings settings;
    ASSERT_TRUE(settings.Load(folder.Write("CPU.quarn", WithConfigurations(configurations).Text()).c_str()));
    ASSERT_NE(settings.GetMPCore(), nullptr);
    EXPECT_EQ(settings.GetMPCore()->coreCount, 3);

    const CPU::Ferro::CZELKCpuCortexA defaults;
    const struct {
        int index;
        int id;
        const char* name;
        const char* dir;
        const char* markupName;
        int intNoMin;
    } cases[] = {
        {0, 7, "CPU0", "c0", "Core0", 16},
        {1, 0, "", "", "Core0", defaults.intNoMin}, // named " Core1 ": counted, never found
        {2, 0, "", "", "Core0", defaults.intNoMin}, // a gap
        {3, 9, "CPU3", "c3", "Core3", defaults.intNoMin},
        {4, 0, "", "", "Core0", defaults.intNoMin},
        {-1, 0, "", "", "Core0", defaults.intNoMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(settings.GetCoreID(c.index), c.id);
        EXPECT_EQ(settings.GetCoreName(c.index), c.name);
        EXPECT_EQ(settings.GetCoreDir(c.index), c.dir);
        const CPU::Ferro::CZELKCpuCortexA core = settings.BuildCore(c.index);
        EXPECT_EQ(core.markupName, c.markupName);
        EXPECT_EQ(core.intNoMin, c.intNoMin);
        EXPECT_EQ(core.exceptions.size(), defaults.exceptions.size());
    }

    ASSERT_TRUE(settings.Load(folder.Write("NoCores.quarn", WithConfigurations("").Text()).c_str()));
    EXPECT_EQ(settings.GetMPCore(), nullptr);
    EXPECT_EQ(settings.GetCoreID(0), 0);
    EXPECT_EQ(settings.GetCoreName(0), "");
    EXPECT_EQ(settings.GetCoreDir(0), "");
    EXPECT_EQ(settings.BuildCore(0).markupName, "Core0");
}

// The categories a question needs are found once for the markup loaded, and found anew after every change
// of the categories: a clear, another markup, a category added.
TEST_F(CycloneVSettingsTest, CategoriesFoundOnceFollowEveryChangeOfTheMarkup) {
    TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    SetHostChip("A");
    CCycloneVSettings settings;
    EXPECT_EQ(settings.GetMPCore(), nullptr) << "nothing before the first load";
    ASSERT_TRUE(settings.Load(folder.Write("A.quarn", Markup{}.Text()).c_str()));
    ASSERT_NE(settings.GetMPCore(), nullptr);
    ASSERT_NE(settings.FindCore(1), nullptr);
    EXPECT_EQ(settings.FindCore(1)->coreName, "CPU1");
    EXPECT_NE(settings.GetIntc(), nullptr);
    EXPECT_NE(settings.GetPTimer(), nullptr);
    ASSERT_NE(settings.GetUart(), nullptr);
    EXPECT_EQ(settings.GetUart()->channels.size(), 2u);

    settings.Clear();
    EXPECT_EQ(settings.GetMPCore(), nullptr);
    EXPECT_EQ(settings.FindCore(0), nullptr);
    EXPECT_EQ(settings.GetIntc(), nullptr);
    EXPECT_EQ(settings.GetPTimer(), nullptr);
    EXPECT_EQ(settings.GetUart(), nullptr);

    const std::string other = "<Configurations><Category name='MPCore'><Category name='Core0' CoreName='X0'/>"
                              "</Category><Category name='INTC'/></Configurations>";
    ASSERT_TRUE(settings.Load(folder.Write("B.quarn", WithConfigurations(other).Text()).c_str()));
    ASSERT_NE(settings.GetMPCore(), nullptr);
    EXPECT_EQ(settings.GetMPCore()->coreCount, 1);
    ASSERT_NE(settings.FindCore(0), nullptr);
    EXPECT_EQ(settings.FindCore(0)->coreName, "X0");
    EXPECT_EQ(settings.FindCore(1), nullptr);
    EXPECT_NE(settings.GetIntc(), nullptr);
    EXPECT_EQ(settings.GetPTimer(), nullptr);
    EXPECT_EQ(settings.GetUart(), nullptr);

    auto* uart = new QUARN::CZELKQuarnFerUart;
    ASSERT_TRUE(settings.AddChild({"UART", uart}));
    EXPECT_EQ(settings.GetUart(), uart);
    EXPECT_TRUE(boxes.boxes.empty());
}

} // namespace
