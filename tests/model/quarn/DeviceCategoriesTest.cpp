/*
 * Checks how the interrupt controller and the private timer categories sort the elements of a
 * markup text into driver and interrupt records, a tree of named children, and a control map.
 * Reading comes first and fills the records and children; GetControlMap then looks up known pairs
 * of parameter symbol and control identifier among the grandchildren. The map holds plain pointers
 * into the child tree, so the two must be emptied together. Later tests pin down when the map is
 * filled, when it is left alone, and what Clear leaves behind.
 */
#include "model/quarn/ZELKQuarnCheckBox.h"
#include "model/quarn/ZELKQuarnFerINTC.h"
#include "model/quarn/ZELKQuarnFerPTimer.h"
#include "model/quarn/ZELKQuarnSpinBox.h"

#include "support/MarkupText.h"
#include "support/QuarnTreeDump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace QUARN;
using testsupport::Dump;
using Texts = std::vector<std::string>;

// Hands the outermost element to the category with a null parent. The parsed tree is gone when
// this returns, so whatever the tests check later must be held by the category itself.
template <typename Category>
void Read(Category& category, const std::string& markup) {
    auto tree = testsupport::ParseMarkup(markup);
    category.ReadXml(tree.front(), nullptr);
}

// Parameters without an enclosing category, so that a test can place them inside the opening and
// closing tags it needs.
const std::string kIntcControls = R"(
  <Parameter symbol="CFG_INTC_USE"><CheckBox name="IDC_CHK_INTC_USE" checked="true"/></Parameter>
  <Parameter symbol="CFG_INTC_PRI_BITS"><SpinBox name="IDC_ED_BITS" lower="1" upper="8"/></Parameter>)";

// A later Driver replaces the earlier one as a whole instead of merging with it. Isr and Task
// leave no trace in this category's tree, and the lower-case driver element is not taken for a
// Driver.
TEST(DeviceCategories, InterruptControllerKeepsTheLastDriverAndBuildsOtherChildren) {
    CZELKQuarnFerINTC intc;
    Read(intc, R"(<Category name="INTC">
      <Driver><init>first</init><operation>op</operation><ScriptFiles><file>a.lua</file></ScriptFiles></Driver>
      <Isr CFG_ISRID="ID_ISR_X"/>
      <Task CFG_TSKID="ID_T"/>
      <Driver><init>second</init><CopyFiles><file>gic.c</file></CopyFiles></Driver>
      <driver><init>third</init></driver>)" +
                   kIntcControls + R"(
      <Parameter symbol="CFG_INTC_DIST_BASE">0xFFFED000</Parameter>
    </Category>)");
    EXPECT_EQ(intc.name, "INTC");
    EXPECT_EQ(intc.AsCategory(), &intc);
    EXPECT_EQ(intc.driver.init, "second");
    // The first driver had an operation and a script file and the second has neither, so leftovers
    // would show up here.
    EXPECT_TRUE(intc.driver.operations.empty());
    EXPECT_TRUE(intc.driver.scriptFiles.empty());
    EXPECT_EQ(intc.driver.copyFiles, Texts{"gic.c"});
    // Children come out ordered by name and not as written: DIST_BASE, PRI_BITS, USE, although the
    // text has them the other way round. The check box shows "0" despite checked="true", because
    // the value printed is its data, which the markup does not set.
    EXPECT_EQ(Dump(intc), "Category(INTC){Parameter(CFG_INTC_DIST_BASE)=\"0xFFFED000\" "
                          "Parameter(CFG_INTC_PRI_BITS){SpinBox(IDC_ED_BITS)} "
                          "Parameter(CFG_INTC_USE){CheckBox(IDC_CHK_INTC_USE)=\"0\"}}");
}

// Unlike the interrupt controller, this category collects Isr elements. They stand scattered
// between a parameter and a driver here, to show that only their order among themselves counts.
TEST(DeviceCategories, PrivateTimerReadsItsIsrsInDocumentOrder) {
    CZELKQuarnFerPTimer timer;
    Read(timer, R"(<Category name="PrivateTimer">
      <Isr CFG_ISRID="ID_ISR_A"><CFG_ISRINTNO>29</CFG_ISRINTNO></Isr>
      <Parameter symbol="CFG_TIM_BASE">0xFFFEC600</Parameter>
      <Isr CFG_ISRID="ID_ISR_B" externaluse="1"/>
      <Driver><init>ptim_init</init><operation>start</operation><operation>stop</operation></Driver>
      <Isr/>
      <isr CFG_ISRID="ID_ISR_LOWER"/>
    </Category>)");
    // Three, because the Isr without attributes counts and the lower-case isr does not. The
    // assertion ends the test on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(timer.isrs.size(), 3u);
    EXPECT_EQ(timer.isrs[0].id, "ID_ISR_A");
    EXPECT_EQ(timer.isrs[0].intNo, 29u);
    EXPECT_EQ(timer.isrs[1].id, "ID_ISR_B");
    EXPECT_TRUE(timer.isrs[1].externaluse);
    EXPECT_EQ(timer.isrs[2].id, "ID_ISR") << "an Isr without attributes has the defaults";
    EXPECT_EQ(timer.driver.init, "ptim_init");
    EXPECT_EQ(timer.driver.operations, (Texts{"start", "stop"}));
    // Isr and Driver elements end up in the records only, so the parameter is the one child.
    EXPECT_EQ(Dump(timer), "Category(PrivateTimer){Parameter(CFG_TIM_BASE)=\"0xFFFEC600\"}");

    // Clear empties the records and the children but keeps the name, which the last line of the
    // test checks.
    timer.Clear();
    EXPECT_TRUE(timer.isrs.empty());
    EXPECT_TRUE(timer.driver.init.empty());
    EXPECT_TRUE(timer.driver.operations.empty());
    EXPECT_TRUE(timer.children.empty());
    EXPECT_EQ(timer.name, "PrivateTimer");
}

// The search compares the whole identifier: another letter case or a trailing blank is no match.
// Without a match the caller gets a record with default values and no error, so it has to look at
// the id to tell the two outcomes apart.
TEST(DeviceCategories, FindTimerIsrTakesTheFirstExactIdOrADefault) {
    struct Case {
        Texts ids;
        std::string foundName; // the name of the record returned; empty for the default one
    } cases[] = {
        {{}, ""},
        {{"ID_ISR_PTIM"}, "isr0"},
        {{"ID_ISR_OTHER", "ID_ISR_PTIM", "ID_ISR_PTIM"}, "isr1"},
        {{"id_isr_ptim", "ID_ISR_PTIM "}, ""},
    };
    for (const Case& c : cases) {
        CZELKQuarnFerPTimer timer;
        // Each record is named after its position, which tells records with equal ids apart. In
        // the third case positions 1 and 2 both hold ID_ISR_PTIM, and "isr1" proves that the
        // earlier one was returned.
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            Kernel::Ferro::CZELKIsr isr;
            isr.id = c.ids[i];
            isr.name = "isr" + std::to_string(i);
            timer.isrs.push_back(isr);
        }
        Kernel::Ferro::CZELKIsr found = timer.FindTimerIsr();
        EXPECT_EQ(found.name, c.foundName);
        // An empty name can stand for the default record because the loop above gives every stored
        // record a name.
        if (c.foundName.empty()) {
            EXPECT_EQ(found.id, "ID_ISR");
            EXPECT_EQ(found.entry, "isr_func");
            EXPECT_EQ(found.imask, 1u);
        } else {
            EXPECT_EQ(found.id, "ID_ISR_PTIM");
        }
    }
}

// Both categories read the same parameters, and each map must pick up only its own rows. A row is
// found only if symbol and control identifier both match exactly; one that is missing does not
// stop the others from being entered.
TEST(DeviceCategories, ControlMapsHoldTheRowsFound) {
    struct Case {
        const char* name;
        std::string parameters;
        Texts intcFound;  // control identifiers in the INTC map
        Texts timerFound; // in the PrivateTimer map
    } cases[] = {
        {"all rows",
         kIntcControls + R"(
          <Parameter symbol="CFG_TIM_USE"><CheckBox name="IDC_CHK_PTIMER_USE"/></Parameter>
          <Parameter symbol="CFG_TIM_IPL"><SpinBox name="IDC_ED_PTIMER_IMASK"/></Parameter>
          <Parameter symbol="CFG_TIM_CLK"><SpinBox name="IDC_ED_PTIMER_CLK"/></Parameter>)",
         {"IDC_CHK_INTC_USE", "IDC_ED_BITS"},
         {"IDC_CHK_PTIMER_USE", "IDC_ED_PTIMER_IMASK", "IDC_ED_PTIMER_CLK"}},
        {"a parameter without its control",
         R"(<Parameter symbol="CFG_INTC_USE"><CheckBox name="IDC_OTHER"/></Parameter>
          <Parameter symbol="CFG_INTC_PRI_BITS"><SpinBox name="IDC_ED_BITS"/></Parameter>
          <Parameter symbol="CFG_TIM_IPL"><SpinBox name="IDC_ED_PTIMER_IMASK"/></Parameter>
          <Parameter symbol="CFG_TIM_CLK"/>)",
         {"IDC_ED_BITS"},
         {"IDC_ED_PTIMER_IMASK"}},
        {"names in other letter case",
         R"(<Parameter symbol="cfg_intc_use"><CheckBox name="IDC_CHK_INTC_USE"/></Parameter>
          <Parameter symbol="CFG_TIM_USE"><CheckBox name="idc_chk_ptimer_use"/></Parameter>)",
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The closing tag is added once, and the two opening tags below share this body.
        const std::string body = c.parameters + "</Category>";
        CZELKQuarnFerINTC intc;
        Read(intc, R"(<Category name="INTC">)" + body);
        CZELKQuarnFerPTimer timer;
        Read(timer, R"(<Category name="PrivateTimer">)" + body);
        // Ties a category's map to the rows it looks for and the identifiers expected in it. The
        // members are references, so the categories must outlive this array. GetControlMap runs
        // while the array is built, after both readings.
        struct Map {
            CZELKQuarnUIContainer& controls;
            const CZELKQuarnCategory& category;
            const Texts& expected;
            std::vector<std::pair<const char*, const char*>> rows;
        } maps[] = {
            {intc.GetControlMap(),
             intc,
             c.intcFound,
             {{"IDC_CHK_INTC_USE", "CFG_INTC_USE"}, {"IDC_ED_BITS", "CFG_INTC_PRI_BITS"}}},
            {timer.GetControlMap(),
             timer,
             c.timerFound,
             {{"IDC_CHK_PTIMER_USE", "CFG_TIM_USE"},
              {"IDC_ED_PTIMER_IMASK", "CFG_TIM_IPL"},
              {"IDC_ED_PTIMER_CLK", "CFG_TIM_CLK"}}},
        };
        for (const Map& map : maps) {
            // The equal size, together with finding each expected identifier below, rules out
            // extra entries.
            EXPECT_EQ(map.controls.Size(), map.expected.size());
            for (const std::string& id : map.expected) {
                const char* symbol = nullptr;
                // Turns the identifier back into the symbol of its parameter. An expected
                // identifier without a row leaves the pointer null, and the assertion then stops
                // the test before the lookup uses it.
                for (const auto& [rowId, rowSymbol] : map.rows) {
                    symbol = id == rowId ? rowSymbol : symbol;
                }
                ASSERT_NE(symbol, nullptr);
                // Compares addresses: the map must point to the very control in the tree, not to a
                // copy. The next check is needed because two failed lookups would also be equal.
                EXPECT_EQ(map.controls.Find(id), FindGrandchild(&map.category, symbol, id)) << id;
                EXPECT_NE(map.controls.Find(id), nullptr) << id;
            }
        }
        // The accessor returns the member itself, so the tests may look at controls directly
        // without starting a search.
        EXPECT_EQ(&intc.GetControlMap(), &intc.controls);
        EXPECT_EQ(&timer.GetControlMap(), &timer.controls);
    }
}

// A map with an entry is never searched again; an empty one is searched on every call.
TEST(DeviceCategories, ControlMapsFillOnceUnlessNothingWasFound) {
    CZELKQuarnFerINTC intc;
    Read(intc, R"(<Category name="INTC">
      <Parameter symbol="CFG_INTC_USE"/>
      <Parameter symbol="CFG_INTC_PRI_BITS"><SpinBox name="IDC_ED_BITS"/></Parameter></Category>)");
    ASSERT_EQ(intc.GetControlMap().Size(), 1u);
    // The check box now stands exactly where a search would find it. As the map already has one
    // entry, no search takes place and the size stays 1.
    ASSERT_TRUE(intc.FindChild("CFG_INTC_USE")->AddChild({"IDC_CHK_INTC_USE", new CZELKQuarnCheckBox}));
    EXPECT_EQ(intc.GetControlMap().Size(), 1u);
    EXPECT_EQ(intc.GetControlMap().Find("IDC_CHK_INTC_USE"), nullptr);

    CZELKQuarnFerPTimer timer;
    Read(timer, R"(<Category name="PrivateTimer"><Parameter symbol="CFG_TIM_CLK"/></Category>)");
    EXPECT_TRUE(timer.GetControlMap().IsEmpty());
    // The same step on an empty map has the opposite result: the next call searches again and
    // finds the new spin box.
    ASSERT_TRUE(timer.FindChild("CFG_TIM_CLK")->AddChild({"IDC_ED_PTIMER_CLK", new CZELKQuarnSpinBox}));
    EXPECT_EQ(timer.GetControlMap().Size(), 1u);
    EXPECT_NE(timer.GetControlMap().Find("IDC_ED_PTIMER_CLK")->AsSpinBox(), nullptr);
}

// A map that kept its entries would point to deleted controls. Since a map with entries is not
// searched again, it would go on handing them out after the next reading.
TEST(DeviceCategories, ClearEmptiesTheMapBeforeTheChildren) {
    CZELKQuarnFerINTC intc;
    Read(intc, R"(<Category name="INTC"><Driver><init>i</init></Driver>)" + kIntcControls + "</Category>");
    // The map has to be filled before Clear, or finding it empty afterwards would prove nothing.
    ASSERT_EQ(intc.GetControlMap().Size(), 2u);
    intc.Clear();
    EXPECT_TRUE(intc.controls.IsEmpty());
    EXPECT_TRUE(intc.children.empty());
    EXPECT_TRUE(intc.driver.init.empty());
    // Read again: the map fills from the new children, none of the old tree.
    Read(intc, R"(<Category name="INTC">)" + kIntcControls + "</Category>");
    EXPECT_EQ(intc.GetControlMap().Find("IDC_ED_BITS"),
              FindGrandchild(&intc, "CFG_INTC_PRI_BITS", "IDC_ED_BITS"));
}

} // namespace
