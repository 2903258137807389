/*
 * Checks the Ethernet category, which sorts its elements into lists of kernel objects, a driver
 * record and a tree of parameters. Lists accept repeated identifiers and grow with each reading,
 * whereas the tree keeps the first child of a name and the driver is replaced. Clear empties these
 * parts and keeps the name.
 */
#include "model/quarn/ZELKQuarnEther.h"

#include "support/MarkupText.h"
#include "support/QuarnTreeDump.h"
#include "support/RecordIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace QUARN;
using testsupport::Dump;
using Texts = std::vector<std::string>;
using testsupport::Ids;

// Reads the outermost element as one without a parent. Calling it twice on the same category is
// allowed, and a test below relies on that.
void Read(CZELKQuarnEther& ether, const std::string& markup) {
    auto tree = testsupport::ParseMarkup(markup);
    ether.ReadXml(tree.front(), nullptr);
}

// Tags are matched exactly here, so ISR and task add nothing to the lists. The text contains a
// repeated task, driver and parameter, because each of the three is treated differently.
TEST(EtherCategory, ReadsKernelObjectsDriverAndParameters) {
    CZELKQuarnEther ether;
    Read(ether, R"(<Category name="Ethernet0">
      <Driver><init>first_init</init><operation>a</operation><ScriptFiles><file>a.lua</file></ScriptFiles></Driver>
      <Isr CFG_ISRID="ID_ISR_ETH0"><CFG_ISRINTNO>147</CFG_ISRINTNO></Isr>
      <Task CFG_TSKID="ID_ETH_SND_TSK"><CFG_ITSKPRI>4</CFG_ITSKPRI></Task>
      <Task CFG_TSKID="ID_ETH_SND_TSK"><CFG_ITSKPRI>6</CFG_ITSKPRI></Task>
      <EventFlag CFG_FLGID="ID_FLG_ETH0"/>
      <Mailbox CFG_MBXID="ID_MBX_ETH0_TX"/>
      <Mailbox CFG_MBXID="ID_MBX_ETH0_RX"/>
      <Semaphore CFG_SEMID="ID_SEM_ETH0"/>
      <ISR CFG_ISRID="ID_ISR_UPPER"/>
      <task CFG_TSKID="ID_LOWER"/>
      <Driver><init>gmac_init</init><operation>open</operation><CopyFiles><file>gmac.c</file></CopyFiles></Driver>
      <Parameter symbol="CFG_ETHER_PHYID"><SpinBox name="IDC_ED_PHYID" lower="0" upper="31" pos="1"/></Parameter>
      <Parameter symbol="CFG_ETHER_PHYID"><SpinBox name="IDC_SECOND"/></Parameter>
      <Parameter symbol="CFG_ETHER_BASE">0xFF702000</Parameter>
    </Category>)");
    EXPECT_EQ(ether.name, "Ethernet0");
    EXPECT_EQ(ether.AsCategory(), &ether);
    EXPECT_EQ(ether.AsSettings(), nullptr);
    EXPECT_EQ(Ids(ether.isrs), Texts{"ID_ISR_ETH0"});
    EXPECT_EQ(ether.isrs[0].intNo, 147u);
    // Both tasks stay although they share an id, and their priorities 4 and 6 show that they are
    // two records in document order. The assertion guards the indexing below.
    ASSERT_EQ(Ids(ether.tasks), (Texts{"ID_ETH_SND_TSK", "ID_ETH_SND_TSK"}));
    EXPECT_EQ(ether.tasks[0].priority, 4u);
    EXPECT_EQ(ether.tasks[1].priority, 6u);
    EXPECT_EQ(Ids(ether.eventFlags), Texts{"ID_FLG_ETH0"});
    EXPECT_EQ(Ids(ether.mailboxes), (Texts{"ID_MBX_ETH0_TX", "ID_MBX_ETH0_RX"}));
    EXPECT_EQ(Ids(ether.semaphores), Texts{"ID_SEM_ETH0"});
    // The second driver only.
    EXPECT_EQ(ether.driver.init, "gmac_init");
    EXPECT_EQ(ether.driver.operations, Texts{"open"});
    EXPECT_TRUE(ether.driver.scriptFiles.empty());
    EXPECT_EQ(ether.driver.copyFiles, Texts{"gmac.c"});
    // The second CFG_ETHER_PHYID is dropped with its control, so IDC_SECOND does not appear. The
    // base address comes first because children are ordered by symbol.
    EXPECT_EQ(Dump(ether), R"(Category(Ethernet0){Parameter(CFG_ETHER_BASE)="0xFF702000" )"
                           R"(Parameter(CFG_ETHER_PHYID){SpinBox(IDC_ED_PHYID)}})");
}

// A missing name is no error and leaves the name empty, and a parameter alone must not create any
// record.
TEST(EtherCategory, WithoutNameOrObjectsTheListsAreEmpty) {
    CZELKQuarnEther ether;
    Read(ether, R"(<Category><Parameter symbol="CFG_ETHER_PHYID"/></Category>)");
    EXPECT_EQ(ether.name, "");
    EXPECT_TRUE(ether.isrs.empty());
    EXPECT_TRUE(ether.tasks.empty());
    EXPECT_TRUE(ether.eventFlags.empty());
    EXPECT_TRUE(ether.mailboxes.empty());
    EXPECT_TRUE(ether.semaphores.empty());
    EXPECT_TRUE(ether.driver.init.empty());
    EXPECT_EQ(Dump(ether), "Category(){Parameter(CFG_ETHER_PHYID)}");
}

// The only reader reads into a new element; a second reading appends rather than replaces.
TEST(EtherCategory, ReadingAgainAppendsAndClearEmptiesEverything) {
    // The kernel objects carry no identifiers, so after two readings each list holds two alike
    // records, which must not be merged.
    const std::string markup = R"(<Category name="Ethernet1">
      <Driver><init>i</init><operation>o</operation></Driver>
      <Isr/><Task/><EventFlag/><Mailbox/><Semaphore/>
      <Parameter symbol="CFG_A">1</Parameter>
    </Category>)";
    CZELKQuarnEther ether;
    Read(ether, markup);
    Read(ether, markup);
    EXPECT_EQ(ether.isrs.size(), 2u);
    EXPECT_EQ(ether.tasks.size(), 2u);
    EXPECT_EQ(ether.semaphores.size(), 2u);
    // The lists went from one to two entries, but the tree stays at one: CFG_A was already taken
    // when the second reading offered it again.
    EXPECT_EQ(ether.children.size(), 1u);

    // Clearing after two readings shows that the added records go as well, not just those of the
    // latest reading.
    ether.Clear();
    EXPECT_TRUE(ether.isrs.empty());
    EXPECT_TRUE(ether.tasks.empty());
    EXPECT_TRUE(ether.eventFlags.empty());
    EXPECT_TRUE(ether.mailboxes.empty());
    EXPECT_TRUE(ether.semaphores.empty());
    EXPECT_TRUE(ether.driver.init.empty());
    EXPECT_TRUE(ether.driver.operations.empty());
    EXPECT_TRUE(ether.children.empty());
    EXPECT_EQ(ether.name, "Ethernet1");
}

} // namespace
