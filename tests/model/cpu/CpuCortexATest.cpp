/*
 * Checks the Cortex-A CPU record through its whole life: the values it starts with and returns to,
 * construction from a markup core, writing to and reading from a property tree, and copying. Tests
 * flatten a record into one line with Fields and compare it with a literal, so an unexpected
 * change in one field shows up even where the test is about another. The written element carries
 * the id, the sleep flag and the exceptions, but neither the base name nor the interrupt ranges.
 * The reading tests therefore put those into the record beforehand.
 */
#include "model/cpu/Ferro/ZELKCpuCortexA.h"
#include "model/quarn/ZELKQuarnCortexA.h"

#include "support/MarkupText.h"
#include "support/PtreeDump.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using boost::property_tree::ptree;
using CPU::Ferro::CZELKCpuCortexA;
using testsupport::DumpTree;

// Puts the record into one line, with each range as min..max/step, for example 0..127/1. The base
// name must stay first, because CopiesLeaveTheBaseName cuts it off by length. Each exception
// brings its own leading blank, so an empty list ends right after the colon.
std::string Fields(const CZELKCpuCortexA& r) {
    std::string text = "name=" + r.name + " markupName=" + r.markupName +
                       " intNo=" + std::to_string(r.intNoMin) + ".." + std::to_string(r.intNoMax) + "/" +
                       std::to_string(r.intNoStep) + " imask=" + std::to_string(r.imaskMin) + ".." +
                       std::to_string(r.imaskMax) + "/" + std::to_string(r.imaskStep) +
                       " sleep=" + (r.sleep ? "true" : "false") + " exceptions:";
    for (const auto& e : r.exceptions) {
        text += " [" + std::to_string(e.no) + " " + e.type + " atr=" + std::to_string(e.atr) +
                " hdr=" + e.hdr + " name=" + e.name + " objname=" + e.objname +
                " ext=" + (e.externaluse ? "1" : "0") + "]";
    }
    return text;
}

// The text Fields gives for the exceptions of a fresh record. It starts with a blank so that it
// can be appended directly to "exceptions:".
const std::string kDefaultExceptions =
    " [1 Undefined instruction atr=0 hdr= name= objname= ext=0] [2 SVC atr=0 hdr= name= objname= ext=0]"
    " [3 Prefetch abort atr=0 hdr= name= objname= ext=0] [4 Data abort atr=0 hdr= name= objname= ext=0]";

// Wraps the controls in a core element and has the core read it. The core takes the whole first
// entry, tag and subtree together, while the CPU record's own ReadXml takes the subtree alone.
// Records built from this core get Core1 as their markupName, so it is the name attribute that
// counts and not CoreName.
void ReadCore(QUARN::CZELKQuarnCortexA& core, const std::string& children) {
    auto tree =
        testsupport::ParseMarkup(R"(<Category name="Core1" CoreName="CPU1">)" + children + "</Category>");
    core.ReadXml(tree.front(), nullptr);
}

TEST(CpuCortexA, ResetValues) {
    CZELKCpuCortexA record;
    EXPECT_EQ(Fields(record), "name= markupName=Core0 intNo=0..127/1 imask=1..63/1 sleep=false exceptions:" +
                                  kDefaultExceptions);
    // Change fields of different sorts before the Reset, so that one it skipped would show in the
    // text. The base name is the exception: Reset leaves it as it was.
    record.name = "kept";
    record.markupName = "Core3";
    record.intNoMax = 5;
    record.sleep = true;
    record.exceptions.clear();
    record.Reset();
    EXPECT_EQ(Fields(record),
              "name=kept markupName=Core0 intNo=0..127/1 imask=1..63/1 sleep=false exceptions:" +
                  kDefaultExceptions);
}

// A control counts only under the expected symbol and with the expected kind: a TextBox, or a spin
// box under CFG_INTNUM, leaves 0..127/1 standing. Of the two Accel entries with steps 4 and 32 the
// record takes 4. A spin box without bounds does not keep the record's own 1..63 but brings
// 0..100, so the CFG_IMASK case with inc 2 ends as 0..100/2.
TEST(CpuCortexA, BuiltFromTheControlsOfAMarkupCore) {
    struct Case {
        const char* name;
        std::string children;
        std::string fields; // without the exceptions, which are always the four defaults
    } cases[] = {
        {"no controls", "", "markupName=Core1 intNo=0..127/1 imask=1..63/1 sleep=false"},
        {"interrupt-number spin box",
         R"(<Parameter symbol="CFG_INTNO"><SpinBox name="IDC_ED_INTNO" lower="16" upper="1019">)"
         R"(<Accel sec="0" inc="4"/><Accel sec="2" inc="32"/></SpinBox></Parameter>)",
         "markupName=Core1 intNo=16..1019/4 imask=1..63/1 sleep=false"},
        {"spin box without Accel steps by its default entry",
         R"(<Parameter symbol="CFG_INTNO"><SpinBox name="IDC_ED_INTNO" lower="32" upper="255"/></Parameter>)",
         "markupName=Core1 intNo=32..255/1 imask=1..63/1 sleep=false"},
        {"spin box with the spin box defaults",
         R"(<Parameter symbol="CFG_IMASK"><SpinBox name="IDC_ED_IMASK"><Accel inc="2"/></SpinBox></Parameter>)",
         "markupName=Core1 intNo=0..127/1 imask=0..100/2 sleep=false"},
        {"a TextBox in place of the spin box",
         R"(<Parameter symbol="CFG_INTNO"><TextBox name="IDC_ED_INTNO"/></Parameter>)",
         "markupName=Core1 intNo=0..127/1 imask=1..63/1 sleep=false"},
        {"a spin box under another parameter",
         R"(<Parameter symbol="CFG_INTNUM"><SpinBox name="IDC_ED_INTNO" lower="5" upper="6"/></Parameter>)",
         "markupName=Core1 intNo=0..127/1 imask=1..63/1 sleep=false"},
        {"sleep check box",
         R"(<Parameter symbol="CFG_LOWPOWER_SLEEP"><CheckBox name="IDC_CHK_SLEEP" checked="true"/></Parameter>)",
         "markupName=Core1 intNo=0..127/1 imask=1..63/1 sleep=true"},
        {"a spin box in place of the check box",
         R"(<Parameter symbol="CFG_LOWPOWER_SLEEP"><SpinBox name="IDC_CHK_SLEEP" pos="1"/></Parameter>)",
         "markupName=Core1 intNo=0..127/1 imask=1..63/1 sleep=false"},
        {"all three",
         R"(<Parameter symbol="CFG_LOWPOWER_SLEEP"><CheckBox name="IDC_CHK_SLEEP" checked="true"/></Parameter>)"
         R"(<Parameter symbol="CFG_IMASK"><SpinBox name="IDC_ED_IMASK" lower="1" upper="31"/></Parameter>)"
         R"(<Parameter symbol="CFG_INTNO"><SpinBox name="IDC_ED_INTNO" lower="0" upper="255">)"
         R"(<Accel inc="8"/></SpinBox></Parameter>)",
         "markupName=Core1 intNo=0..255/8 imask=1..31/1 sleep=true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new core for each case, so that no control of an earlier case can reach the record.
        QUARN::CZELKQuarnCortexA core;
        ReadCore(core, c.children);
        CZELKCpuCortexA record(core);
        // The base name stays empty whatever the core is called; the core's name goes to
        // markupName.
        EXPECT_EQ(Fields(record), "name= " + c.fields + " exceptions:" + kDefaultExceptions);
    }
}

TEST(CpuCortexA, WritesTheCoreElement) {
    CZELKCpuCortexA record;
    record.markupName = "Core1";
    record.sleep = true;
    record.exceptions[1].hdr = "svc_handler";
    // With two entries left, two Exception children are expected: writing does not fill the list
    // up to the four defaults.
    record.exceptions.resize(2);
    const std::string expected =
        "@id=Core1 CFG_LOWPOWER_SLEEP=true "
        "Exception{@name= @externaluse=false @objname= @no=1 @atr=0 @type=Undefined instruction @hdr=} "
        "Exception{@name= @externaluse=false @objname= @no=2 @atr=0 @type=SVC @hdr=svc_handler}";
    // The symbolic form has no effect on a core element, so both passes compare with the same
    // text.
    for (bool symbolic : {false, true}) {
        ptree element;
        record.WriteXml(element, symbolic);
        EXPECT_EQ(DumpTree(element), expected) << symbolic;
    }
    // Exceptions are always added, also beside ones the element holds already.
    ptree element;
    record.WriteXml(element, false);
    record.WriteXml(element, false);
    // Two writes of two exceptions give four children, while the sleep flag is replaced in its
    // place and stays single. A caller that writes into a used element gets its exceptions twice.
    EXPECT_EQ(element.count("Exception"), 4u);
    EXPECT_EQ(element.count("CFG_LOWPOWER_SLEEP"), 1u);
}

// Reading replaces the exception list: the four defaults are gone even when the element has none.
// Tags must match exactly, so "exception" and "Exceptions" are passed over, and an Exception
// without a number reads as 0. For the sleep flag "true" and "1" count as set, "yes" does not, and
// a missing id empties markupName.
TEST(CpuCortexA, ReadsTheCoreElement) {
    struct Case {
        const char* element;
        std::string fields;
    } cases[] = {
        {R"(<Core id="Core1"><CFG_LOWPOWER_SLEEP>true</CFG_LOWPOWER_SLEEP></Core>)",
         "markupName=Core1 intNo=16..1019/4 imask=1..63/1 sleep=true exceptions:"},
        {R"(<Core/>)", "markupName= intNo=16..1019/4 imask=1..63/1 sleep=false exceptions:"},
        {R"(<Core id="Core0"><CFG_LOWPOWER_SLEEP>1</CFG_LOWPOWER_SLEEP></Core>)",
         "markupName=Core0 intNo=16..1019/4 imask=1..63/1 sleep=true exceptions:"},
        {R"(<Core id="Core0"><CFG_LOWPOWER_SLEEP>yes</CFG_LOWPOWER_SLEEP></Core>)",
         "markupName=Core0 intNo=16..1019/4 imask=1..63/1 sleep=false exceptions:"},
        {R"(<Core id="Core0"><exception no="1"/><Exceptions no="2"/><Exception no="7" hdr="h" name="n"/>)"
         R"(<Exception type="T" externaluse="true" objname="o" atr="3"/></Core>)",
         "markupName=Core0 intNo=16..1019/4 imask=1..63/1 sleep=false exceptions: [7  atr=0 hdr=h name=n "
         "objname= "
         "ext=0] [0 T atr=3 hdr= name= objname=o ext=1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        CZELKCpuCortexA record;
        // Values unlike the defaults 0..127/1 that no element mentions, so finding them again
        // proves that reading leaves the ranges alone. The name below serves the same purpose.
        record.intNoMin = 16;
        record.intNoMax = 1019;
        record.intNoStep = 4;
        record.name = "kept";
        record.ReadXml(testsupport::ParseMarkup(c.element).front().second);
        EXPECT_EQ(Fields(record), "name=kept " + c.fields);
    }
}

// Both records are built from the same core because the range 16..1019/4 does not travel through
// the element. A reader built without that core would differ in its range even if everything
// written came back.
TEST(CpuCortexA, XmlRoundTripWithARecordOfTheSameMarkupCore) {
    QUARN::CZELKQuarnCortexA core;
    ReadCore(core, R"(<Parameter symbol="CFG_INTNO"><SpinBox name="IDC_ED_INTNO" lower="16" upper="1019">)"
                   R"(<Accel inc="4"/></SpinBox></Parameter>)"
                   R"(<Parameter symbol="CFG_LOWPOWER_SLEEP"><CheckBox name="IDC_CHK_SLEEP"/></Parameter>)");
    CZELKCpuCortexA written(core);
    written.sleep = true;
    written.exceptions[0].hdr = "undef_handler";
    written.exceptions[3].name = "data abort";
    written.exceptions[3].objname = "obj";
    written.exceptions[3].externaluse = true;
    written.exceptions[3].atr = 9;
    written.exceptions.emplace_back(6, "IRQ", "irq_handler");
    // The exception numbers now run 1, 3, 2, 4, 6. A reader that sorted by number, or that merged
    // the entries into its own four defaults, would give a different text.
    std::swap(written.exceptions[1], written.exceptions[2]);

    for (bool symbolic : {false, true}) {
        ptree element;
        written.WriteXml(element, symbolic);
        CZELKCpuCortexA read(core);
        read.ReadXml(element);
        EXPECT_EQ(Fields(read), Fields(written)) << symbolic;
    }
}

// The copy constructor, Assign and the assignment operator all carry the record's own fields but
// not the base name. A constructed copy starts with an empty name, and an existing target keeps
// the one it has.
TEST(CpuCortexA, CopiesLeaveTheBaseName) {
    CZELKCpuCortexA source;
    source.name = "source";
    source.markupName = "Core1";
    source.imaskStep = 3;
    source.exceptions[2].hdr = "pabt";
    const CZELKCpuCortexA copy(source);
    EXPECT_EQ(copy.name, "");
    // Cuts the 11 characters of "name=source" off the source's line and puts a bare "name=" in
    // front, so every field but the name must be equal.
    EXPECT_EQ(Fields(copy), "name=" + Fields(source).substr(std::string("name=source").size()));

    CZELKCpuCortexA target;
    target.name = "target";
    target.Assign(source);
    EXPECT_EQ(target.name, "target");
    EXPECT_EQ(target.exceptions[2].hdr, "pabt");
    // The copy's name is empty, so an assignment that took it over would leave an empty string
    // here.
    target.name = "assigned";
    target = copy;
    EXPECT_EQ(target.name, "assigned");
    EXPECT_EQ(target.markupName, "Core1");
}

} // namespace
