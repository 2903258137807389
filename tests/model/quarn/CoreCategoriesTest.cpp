/*
 * Checks how a category builds its cores from markup, counts them and finds one by its index, and
 * how a core collects the controls below it. A child Category whose name fits the core pattern
 * becomes a core, and other children go through the factory. Counting uses the pattern but GetCore
 * uses the exact name, so the two can disagree. A core's control map is filled when it is asked
 * for and searched again only while it is still empty.
 */
#include "model/quarn/ZELKQuarnCheckBox.h"
#include "model/quarn/ZELKQuarnCortexA.h"
#include "model/quarn/ZELKQuarnMPCore.h"
#include "model/quarn/ZELKQuarnSpinBox.h"

#include "support/MarkupText.h"
#include "support/QuarnTreeDump.h"

#include <boost/property_tree/exceptions.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QUARN;

// Reads into an object the caller already owns, so when ReadXml throws, the caller can still look
// at what was read up to then.
template <typename Category>
void Read(Category& category, const std::string& markup) {
    auto tree = testsupport::ParseMarkup(markup);
    category.ReadXml(tree.front(), nullptr);
}

// The names go into the markup unchanged, so blanks around them survive, but characters with a
// meaning in markup must not be used.
std::string Categories(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += R"(<Category name=")" + name + R"("/>)";
    }
    return text;
}

// Blanks around the name are ignored. What remains must be exactly "Core" followed by digits or by
// nothing, so "Core" alone fits, while a lower-case first letter, a blank inside, a sign or any
// text after the digits does not.
TEST(CoreCategories, CorePatternMatchesWholeNames) {
    struct Case {
        const char* name;
        bool core;
    } cases[] = {
        {"Core0", true},  {"Core12", true},  {"Core", true},        {" Core2 ", true},  {"\tCore1", true},
        {"core0", false}, {"CORE0", false},  {"Core0a", false},     {"MyCore0", false}, {"Core 0", false},
        {"", false},      {"Core-1", false}, {"Core0Core1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsCoreName(c.name), c.core) << '"' << c.name << '"';
    }
}

// Being counted does not mean being reachable. "Core" and " Core2 " both count, yet no index leads
// to them, because GetCore(2) looks for "Core2" without blanks. Two children named Core0 count as
// 2 but share the one index 0.
TEST(CoreCategories, CoreCountAndReachableCores) {
    struct Case {
        std::vector<std::string> names;
        int count;
        std::vector<int> reachable; // the indexes in -1 ... 12 for which GetCore gives a core
    } cases[] = {
        {{}, 0, {}},
        {{"Core0", "Core1"}, 2, {0, 1}},
        {{"Core1", "Core0"}, 2, {0, 1}},
        {{"Core"}, 1, {}},
        {{" Core2 "}, 1, {}},
        {{"Core0", "Core0"}, 2, {0}},
        {{"Timer"}, 0, {}},
        {{"core0", "Core0a", "MyCore0"}, 0, {}},
        {{"Core1", "Core3"}, 2, {1, 3}},
        {{"Core12", "Core"}, 2, {12}},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& name : c.names) {
            trace += "[" + name + "]";
        }
        SCOPED_TRACE(trace);
        CZELKQuarnMPCore mpcore;
        Read(mpcore, R"(<Category name="MPCore">)" + Categories(c.names) + "</Category>");
        EXPECT_EQ(mpcore.coreCount, c.count);
        std::vector<int> reachable;
        // Starts below zero to show that a negative index gives null, and ends at 12 to take in a
        // number with two digits.
        for (int i = -1; i <= 12; ++i) {
            if (CZELKQuarnCortexA* core = mpcore.GetCore(i)) {
                reachable.push_back(i);
                EXPECT_EQ(core->GetName(), "Core" + std::to_string(i));
                EXPECT_EQ(core->parent, &mpcore);
            }
        }
        EXPECT_EQ(reachable, c.reachable);
    }
}

TEST(CoreCategories, OtherChildrenAreBuiltByTheFactory) {
    CZELKQuarnMPCore mpcore;
    Read(mpcore, R"(<Category name="MPCore">
        <Category name="Timer"><Parameter symbol="CFG_T">1</Parameter></Category>
        <SubCategory name="Core0"/>
        <Parameter symbol="CFG_SMP">true</Parameter>
        <Driver><init>x</init></Driver>
        <Category name="Core1" CoreName="CPU1"/>
      </Category>)");
    EXPECT_EQ(mpcore.name, "MPCore");
    EXPECT_EQ(mpcore.coreCount, 1);
    // The dump lists the children by name and not in the order of the markup: CFG_SMP, Core0,
    // Core1, Timer. The Driver leaves no child behind.
    EXPECT_EQ(testsupport::Dump(mpcore), "Category(MPCore){Parameter(CFG_SMP)=\"true\" Category(Core0) "
                                         "Category(Core1) Category(Timer){Parameter(CFG_T)=\"1\"}}");
    EXPECT_EQ(mpcore.GetCore(0), nullptr) << "a SubCategory is a plain category, not a core";
    ASSERT_NE(mpcore.GetCore(1), nullptr);
    // The dump prints a core and a plain category alike, so the class has to be tested separately.
    EXPECT_EQ(dynamic_cast<CZELKQuarnCortexA*>(mpcore.FindChild("Timer")), nullptr);
}

// CoreID takes a whole signed decimal number with blanks around it allowed, so ' 7 ' is 7 and -3
// stays negative. '1a', '0x10', an empty text and 2147483648, one above the largest value, all
// give 0. Attribute names must match in case, or the member keeps its default.
TEST(CoreCategories, CoreAttributes) {
    struct Case {
        const char* attributes;
        std::int32_t coreId;
        std::string coreName;
        std::string dir;
    } cases[] = {
        {R"(CoreID="1" CoreName="CPU1" Dir="core1")", 1, "CPU1", "core1"},
        {R"(CoreID=" 7 ")", 7, "", ""},
        {R"(CoreID="-3")", -3, "", ""},
        {R"(CoreID="1a")", 0, "", ""},
        {R"(CoreID="")", 0, "", ""},
        {R"(CoreID="0x10")", 0, "", ""},
        {R"(CoreID="2147483648")", 0, "", ""},
        {R"(coreid="5" corename="x" dir="d")", 0, "", ""},
        {R"(CoreName="" Dir="")", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        CZELKQuarnMPCore mpcore;
        Read(mpcore, std::string(R"(<Category name="MPCore"><Category name="Core0" )") + c.attributes +
                         "/></Category>");
        ASSERT_NE(mpcore.GetCore(0), nullptr);
        EXPECT_EQ(mpcore.GetCore(0)->coreId, c.coreId);
        EXPECT_EQ(mpcore.GetCore(0)->coreName, c.coreName);
        EXPECT_EQ(mpcore.GetCore(0)->dir, c.dir);
    }
}

// The id to look up is the name of the control inside the Parameter, not the Parameter's symbol.
const char* const kIntNo =
    R"(<Parameter symbol="CFG_INTNO"><SpinBox name="IDC_ED_INTNO" lower="16" upper="1019"/></Parameter>)";
const char* const kImask =
    R"(<Parameter symbol="CFG_IMASK"><SpinBox name="IDC_ED_IMASK" lower="1" upper="31"/></Parameter>)";
const char* const kSleep =
    R"(<Parameter symbol="CFG_LOWPOWER_SLEEP"><CheckBox name="IDC_CHK_SLEEP" checked="true"/></Parameter>)";

// An entry needs the control itself: a Parameter without one adds nothing, so three Parameters can
// give a map of two. The class does not matter, as a TextBox under the expected name is found as
// well as a SpinBox.
TEST(CoreCategories, ControlMapOfACore) {
    struct Case {
        std::string children;
        std::vector<std::string> found;
    } cases[] = {
        {std::string(kIntNo) + kImask + kSleep, {"IDC_CHK_SLEEP", "IDC_ED_IMASK", "IDC_ED_INTNO"}},
        {std::string(kIntNo) + R"(<Parameter symbol="CFG_IMASK"/>)" + kSleep,
         {"IDC_CHK_SLEEP", "IDC_ED_INTNO"}},
        {std::string(kImask), {"IDC_ED_IMASK"}},
        {R"(<Parameter symbol="CFG_INTNO"><TextBox name="IDC_ED_INTNO"/></Parameter>)", {"IDC_ED_INTNO"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        CZELKQuarnCortexA core;
        Read(core, R"(<Category name="Core0">)" + c.children + "</Category>");
        CZELKQuarnUIContainer& map = core.GetControlMap();
        EXPECT_EQ(&map, &core.controlMap);
        // Comparing the size as well as the ids shows that nothing else got into the map.
        EXPECT_EQ(map.Size(), c.found.size());
        for (const std::string& id : c.found) {
            EXPECT_NE(map.Find(id), nullptr) << id;
        }
    }
}

TEST(CoreCategories, ControlMapOfACoreFillsOnceUnlessNothingWasFound) {
    CZELKQuarnCortexA core;
    Read(core, R"(<Category name="Core0"><Parameter symbol="CFG_IMASK"/></Category>)");
    EXPECT_TRUE(core.GetControlMap().IsEmpty());
    // The new control passes to the tree through AddChild, and the test keeps no pointer to
    // delete.
    ASSERT_TRUE(core.FindChild("CFG_IMASK")->AddChild({"IDC_ED_IMASK", new CZELKQuarnSpinBox}));
    EXPECT_EQ(core.GetControlMap().Size(), 1u) << "an empty map is searched again";
    ASSERT_TRUE(core.AddChild({"CFG_INTNO", new CZELKQuarnSpinBox}));
    // This control would be found by a search, so the unchanged size below shows that none took
    // place.
    ASSERT_TRUE(core.FindChild("CFG_INTNO")->AddChild({"IDC_ED_INTNO", new CZELKQuarnSpinBox}));
    EXPECT_EQ(core.GetControlMap().Size(), 1u) << "a map with an entry is not";

    // Clear has to empty the map together with the children, so that no entry outlasts the control
    // it was found for.
    core.Clear();
    EXPECT_TRUE(core.controlMap.IsEmpty());
    EXPECT_TRUE(core.children.empty());
}

// A Category without name ends the reading with an error; what was read before it stays with the
// category, and its owner deletes it whole (the sanitized run checks that nothing leaks).
TEST(CoreCategories, CategoryWithoutNameEndsTheReading) {
    // Created outside the call that throws, so the partly filled category is still there to be
    // examined.
    auto mpcore = std::make_unique<CZELKQuarnMPCore>();
    EXPECT_THROW(Read(*mpcore, R"(<Category name="MPCore">
        <Category name="Core0">)" + std::string(kIntNo) +
                                   R"(</Category>
        <Parameter symbol="CFG_BEFORE">1</Parameter>
        <Category CoreName="nameless"><Parameter symbol="CFG_INSIDE">2</Parameter></Category>
        <Category name="Core1"/>
        <Parameter symbol="CFG_AFTER">3</Parameter>
      </Category>)"),
                 boost::property_tree::ptree_error);
    // Core0 was complete before the error and counts. Core1 comes after the nameless category and
    // was not reached.
    EXPECT_EQ(mpcore->coreCount, 1);
    // CFG_INSIDE and CFG_AFTER are both missing: the nameless category leaves no trace, not even
    // the Parameter it holds.
    EXPECT_EQ(testsupport::Dump(*mpcore), "Category(MPCore){Parameter(CFG_BEFORE)=\"1\" "
                                          "Category(Core0){Parameter(CFG_INTNO){SpinBox(IDC_ED_INTNO)}}}");
    EXPECT_NE(mpcore->GetCore(0), nullptr);
}

} // namespace
