/*
 * Loads the sample markup in two ways and checks what it holds. The first test reads it through a
 * settings class into an element tree, finds categories, parameters and controls by name, and then
 * walks the whole tree to check the combo box texts. The second uses the XML reader alone and
 * checks the raw property tree for its chips, source groups and core names. Item texts in the
 * element tree are in code page 932, so an expected text written in UTF-8 is converted before it
 * is compared.
 */
#include "framework/util/TVKXmlReader.h"
#include "model/quarn/ZELKQuarnCheckBox.h"
#include "model/quarn/ZELKQuarnComboBox.h"
#include "model/quarn/ZELKQuarnParameter.h"
#include "model/quarn/ZELKQuarnSettings.h"
#include "model/quarn/ZELKQuarnSpinBox.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Path.h"

#include "support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace QUARN;

const std::string kSample =
    platform::ToWindowsPath(KS7_SOURCE_DIR "/samples/cfg/Ferro/CycloneV/CycloneV.quarn");

// Reads the categories of Configurations as the chip's settings do for plain categories.
class Settings : public CZELKQuarnSettings {
public:
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override {
        CZELKQuarnSettings::ReadXml(entry, parent);
        // Looping over the sections, instead of asking for one by path, means that a markup
        // without Configurations reads no categories and does not throw.
        for (const QuarnEntry& section : entry.second) {
            if (section.first == "Configurations") {
                ReadChildren(section);
            }
        }
    }
};

// Visits the element first and then its children, to any depth. The visitor must not remove
// elements, because the loops over their parents' children are still running.
void ForEachElement(CZELKQuarnElement& element, const std::function<void(CZELKQuarnElement&)>& visit) {
    visit(element);
    for (auto& [name, child] : element.children) {
        ForEachElement(*child, visit);
    }
}

TEST(SampleMarkup, LoadsWithItsCategoriesAndControls) {
    testsupport::MessageBoxRecorder recorder;
    Settings settings;
    ASSERT_TRUE(settings.Load(kSample.c_str()));
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(settings.fileversion, "1.0.3");
    for (const char* category : {"MPCore", "INTC", "PrivateTimer", "UART", "L2Cache"}) {
        // Stops at the first missing category; the next line and the lookups further down
        // dereference or pass on these pointers without another test.
        ASSERT_NE(settings.FindChild(category), nullptr) << category;
        EXPECT_NE(settings.FindChild(category)->AsCategory(), nullptr) << category;
    }

    CZELKQuarnElement* mpcore = settings.FindChild("MPCore");
    for (const char* core : {"Core0", "Core1"}) {
        CZELKQuarnElement* category = mpcore->FindChild(core);
        ASSERT_NE(category, nullptr) << core;
        // The two names are the two steps down from the category: the parameter's symbol, then the
        // control's name within that parameter.
        CZELKQuarnElement* intNo = FindGrandchild(category, "CFG_INTNO", "IDC_ED_INTNO");
        ASSERT_NE(intNo, nullptr);
        // AsSpinBox gives null for a control of another kind, so it is tested before the limits
        // are read.
        ASSERT_NE(intNo->AsSpinBox(), nullptr);
        EXPECT_EQ(intNo->AsSpinBox()->upper, 255);
        ASSERT_NE(FindGrandchild(category, "CFG_IMASK", "IDC_ED_IMASK"), nullptr);
        ASSERT_NE(FindGrandchild(category, "CFG_LOWPOWER_SLEEP", "IDC_CHK_SLEEP"), nullptr);
        EXPECT_NE(FindGrandchild(category, "CFG_LOWPOWER_SLEEP", "IDC_CHK_SLEEP")->AsCheckBox(), nullptr);
    }

    CZELKQuarnElement* bits = FindGrandchild(settings.FindChild("INTC"), "CFG_INTC_PRI_BITS", "IDC_ED_BITS");
    ASSERT_NE(bits, nullptr);
    ASSERT_NE(bits->AsSpinBox(), nullptr);
    EXPECT_EQ(bits->AsSpinBox()->pos, 5);
    EXPECT_EQ(bits->AsSpinBox()->lower, 1);
    EXPECT_EQ(bits->AsSpinBox()->upper, 8);

    CZELKQuarnElement* clock =
        FindGrandchild(settings.FindChild("PrivateTimer"), "CFG_TIM_CLK", "IDC_ED_PTIMER_CLK");
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(clock->AsSpinBox(), nullptr);
    EXPECT_EQ(clock->AsSpinBox()->pos, 200000000);
    EXPECT_EQ(clock->AsSpinBox()->accel.size(), 3u);

    CZELKQuarnElement* uart = settings.FindChild("UART");
    for (const char* channel : {"UART0", "UART1"}) {
        CZELKQuarnElement* category = uart->FindChild(channel);
        ASSERT_NE(category, nullptr) << channel;
        ASSERT_NE(category->FindChild("CFG_UARTID"), nullptr);
        // For UART0 the expected data is DID_UART0.
        EXPECT_EQ(category->FindChild("CFG_UARTID")->data, std::string("DID_") + channel);
        CZELKQuarnElement* trigger = FindGrandchild(category, "CFG_RTRG", "IDC_CB_RTRG");
        ASSERT_NE(trigger, nullptr);
        CZELKQuarnComboBox* combo = trigger->AsComboBox();
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->items.size(), 4u);
        EXPECT_EQ(combo->items[0].text, platform::Utf8ToCp932("1バイト"));
        auto fourteen = combo->FindItemByData(14);
        // The end iterator must be ruled out first; otherwise the difference below would give 4,
        // the number of items, and not the index of a real one.
        ASSERT_NE(fourteen, combo->items.end());
        // Subtracting the first iterator turns the found item into its index, which is comparable
        // with selectedindex.
        EXPECT_EQ(fourteen - combo->items.begin(), combo->selectedindex)
            << "the default is the 14-byte level";
    }

    // Every combo text of the sample has a code page 932 form: none came back as "?".
    int combos = 0;
    ForEachElement(settings, [&](CZELKQuarnElement& element) {
        if (CZELKQuarnComboBox* combo = element.AsComboBox()) {
            ++combos;
            for (const auto& item : combo->items) {
                EXPECT_EQ(item.text.find('?'), std::string::npos) << combo->name;
                // The round trip catches a character that converts without a question mark but
                // comes back as a different one.
                EXPECT_EQ(platform::Utf8ToCp932(platform::Cp932ToUtf8(item.text)), item.text);
            }
        }
    });
    // The exact count shows that the walk reached the combo boxes; with none found, the checks in
    // the loop would pass without testing anything.
    EXPECT_EQ(combos, 5);
}

TEST(SampleMarkup, ChipsAndSourceGroupsHaveTheReadersShape) {
    CTVKXmlReader reader(kSample.c_str());
    std::string error;
    // The reader hands its error back as text, which is printed if the assertion fails.
    ASSERT_TRUE(reader.Read(error)) << error;
    const auto& root = reader.tree.get_child("Settings");
    int chips = 0;
    for (const auto& [tag, chip] : root.get_child("chips")) {
        // Attributes and comments can stand among the children of chips too, and must not be
        // counted.
        if (tag != "chip") {
            continue;
        }
        ++chips;
        // Without a default, get throws when the attribute is absent, so a chip fails here for a
        // missing name as well as for an empty one.
        EXPECT_FALSE(chip.get<std::string>("<xmlattr>.name").empty());
        EXPECT_TRUE(chip.get_child_optional("peripheral.<xmlattr>.uart")) << "every chip has a UART count";
    }
    EXPECT_EQ(chips, 4);
    // A path takes the first child of each tag, so chips.chip is the first chip in the document.
    EXPECT_EQ(root.get<std::string>("chips.chip.<xmlattr>.name"), "5CSEBA6")
        << "the chip of the demo comes first";
    EXPECT_TRUE(root.get_child_optional("SourceGeneration.Common.ScriptFiles"));
    EXPECT_EQ(root.get<std::string>("SourceGeneration.Extra.<xmlattr>.dir"), "include");
    // A core's group is named by its CoreName.
    for (const auto& [tag, core] : root.get_child("Configurations.Category")) {
        if (tag == "Category") {
            std::string coreName = core.get<std::string>("<xmlattr>.CoreName");
            // The path is split at dots, so this lookup needs core names without a dot.
            EXPECT_TRUE(root.get_child_optional("SourceGeneration." + coreName)) << coreName;
        }
    }
}

} // namespace
