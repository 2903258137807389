/*
 * Checks how a UART category keeps two views of the same elements: children, which owns them by
 * name, and channels, which holds plain pointers to those whose name has the channel form. The
 * tests parse a markup string, pass its first element to ReadXml and then look at both views. Dump
 * shows the children in name order while channels keeps document order, so the two are matched by
 * lookup and not by position. Because channels owns nothing, it has to stay in step with children
 * through duplicates, a reading cut short by an exception, and Clear.
 */
#include "model/quarn/ZELKQuarnFerUart.h"

#include "support/MarkupText.h"
#include "support/QuarnTreeDump.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace QUARN;
using testsupport::Dump;
using Channel = CZELKQuarnFerUart::Channel;
using Texts = std::vector<std::string>;

// The markup needs at least one element, since front has no answer for an empty tree. The parsed
// tree is gone when this function returns, so the element must have copied what it keeps.
void Read(CZELKQuarnElement& element, const std::string& markup) {
    auto tree = testsupport::ParseMarkup(markup);
    element.ReadXml(tree.front(), nullptr);
}

// channels lists exactly the channel children, each once, in some order: none of its pointers may lead to
// an element that the category no longer owns.
void ExpectChannelsAreTheChannelChildren(const CZELKQuarnFerUart& uart) {
    // Counted by class and not by name, so a child category that is no channel, such as Common, is
    // left out.
    std::size_t channelChildren = 0;
    for (const auto& [name, child] : uart.children) {
        if (dynamic_cast<const Channel*>(child.get()) != nullptr) {
            ++channelChildren;
        }
    }
    EXPECT_EQ(uart.channels.size(), channelChildren);
    for (const Channel* channel : uart.channels) {
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_NE(channel, nullptr);
        // Compares addresses, so another object that merely has the right name does not pass.
        EXPECT_EQ(uart.FindChild(channel->name), channel) << channel->name;
    }
}

// Each channel category carries a marker parameter, so that the one kept of two equal names is known.
TEST(UartCategory, ChannelNamesAndDocumentOrder) {
    // Shows which names make a channel: UART in capitals, then digits or nothing, with blanks
    // allowed around it. The number comes from the digits, and is 0 when there are none or when
    // they do not fit: 4294967296 is past the 32-bit range. A name of any other form still becomes
    // a child, but no channel.
    struct Case {
        const char* name;
        Texts categories; // names of the Category children, in document order
        std::vector<std::pair<std::string, std::int32_t>> channels; // name and number, in list order
        // Left empty where the dump is not compared.
        std::string tree;
    } cases[] = {
        {"document order, not number order",
         {"UART1", "UART0"},
         {{"UART1", 1}, {"UART0", 0}},
         R"(Category(UART){Category(UART0){Parameter(M)="1"} Category(UART1){Parameter(M)="0"}})"},
        {"no digits", {"UART"}, {{"UART", 0}}, R"(Category(UART){Category(UART){Parameter(M)="0"}})"},
        {"blanks around, kept in the child's name",
         {" UART2 "},
         {{" UART2 ", 2}},
         R"(Category(UART){Category( UART2 ){Parameter(M)="0"}})"},
        {"leading zeros",
         {"UART007"},
         {{"UART007", 7}},
         R"(Category(UART){Category(UART007){Parameter(M)="0"}})"},
        {"digits too many for an int", {"UART4294967296"}, {{"UART4294967296", 0}}, ""},
        {"other letter case, trailing letters, an inner blank, a prefix",
         {"uart1", "UART1a", "UART 1", "xUART1", "Uart2"},
         {},
         R"(Category(UART){Category(UART 1){Parameter(M)="2"} Category(UART1a){Parameter(M)="1"} )"
         R"(Category(Uart2){Parameter(M)="4"} Category(uart1){Parameter(M)="0"} )"
         R"(Category(xUART1){Parameter(M)="3"}})"},
        {"a duplicate: the first stays",
         {"UART0", "UART0", "UART1"},
         {{"UART0", 0}, {"UART1", 1}},
         R"(Category(UART){Category(UART0){Parameter(M)="0"} Category(UART1){Parameter(M)="2"}})"},
        {"blanks make another name", {"UART0", " UART0"}, {{"UART0", 0}, {" UART0", 0}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string markup = R"(<Category name="UART">)";
        // The marker is the position in the document. For UART0, UART0, UART1 the markers are 0, 1
        // and 2; the dump then shows 0 and 2, so the second UART0 was the one dropped.
        for (std::size_t i = 0; i < c.categories.size(); ++i) {
            markup += R"(<Category name=")" + c.categories[i] + R"("><Parameter symbol="M">)" +
                      std::to_string(i) + "</Parameter></Category>";
        }
        CZELKQuarnFerUart uart;
        Read(uart, markup + "</Category>");
        // Stops here on a wrong length, because the loop below indexes both lists.
        ASSERT_EQ(uart.channels.size(), c.channels.size());
        for (std::size_t i = 0; i < c.channels.size(); ++i) {
            EXPECT_EQ(uart.channels[i]->name, c.channels[i].first);
            EXPECT_EQ(uart.channels[i]->number, c.channels[i].second);
            EXPECT_EQ(uart.channels[i]->parent, &uart);
        }
        if (!c.tree.empty()) {
            EXPECT_EQ(Dump(uart), c.tree);
        }
        ExpectChannelsAreTheChannelChildren(uart);
    }
}

TEST(UartCategory, OnlyCategoryTagsBecomeChildren) {
    CZELKQuarnFerUart uart;
    // Tags are matched with their letter case, so category and driver are passed over, as are
    // Parameter, SubCategory and CheckBox directly under the UART category. Of the two Driver
    // elements the later one replaces the earlier whole: the operations are read alone, not open
    // and read.
    Read(uart, R"(<Category name="UART">
      <Parameter symbol="CFG_UART_COMMON">1</Parameter>
      <SubCategory name="UART5"/>
      <category name="UART6"/>
      <CheckBox name="IDC_CHK_X"/>
      <Category name="UART3"/>
      <Driver><init>first</init><operation>open</operation></Driver>
      <Driver><init>uart_init</init><operation>read</operation><ScriptFiles><file>u.lua</file></ScriptFiles></Driver>
      <driver><init>lower</init></driver>
    </Category>)");
    EXPECT_EQ(uart.name, "UART");
    EXPECT_EQ(uart.AsCategory(), &uart);
    EXPECT_EQ(Dump(uart), "Category(UART){Category(UART3)}");
    ASSERT_EQ(uart.channels.size(), 1u);
    EXPECT_EQ(uart.channels[0]->AsCategory(), uart.channels[0]);
    EXPECT_EQ(uart.driver.init, "uart_init");
    EXPECT_EQ(uart.driver.operations, Texts{"read"});
    EXPECT_EQ(uart.driver.scriptFiles, Texts{"u.lua"});
}

TEST(UartCategory, ChannelsHoldTheirKernelObjectsAndParameters) {
    CZELKQuarnFerUart uart;
    // Repeated elements follow three rules here: the last Dev wins, every Isr is kept in document
    // order even with an equal id, and of two parameters with the same symbol the first stays. The
    // lower-case isr is ignored.
    Read(uart, R"(<Category name="UART">
      <Category name="UART1">
        <Dev CFG_DEVID="ID_DEV_FIRST"><CFG_DEVHDR>first_dev</CFG_DEVHDR></Dev>
        <Isr CFG_ISRID="ID_ISR_A"><CFG_ISRINTNO>195</CFG_ISRINTNO></Isr>
        <EventFlag CFG_FLGID="ID_FLG_U1"><CFG_IFLGPTN>0x10</CFG_IFLGPTN></EventFlag>
        <Isr CFG_ISRID="ID_ISR_A"><CFG_ISRINTNO>196</CFG_ISRINTNO></Isr>
        <Dev CFG_DEVID="ID_DEV_UART1"/>
        <isr CFG_ISRID="ID_ISR_LOWER"/>
        <Parameter symbol="CFG_UART_USE"><CheckBox name="IDC_CHK_UART_USE" checked="true"/></Parameter>
        <Parameter symbol="CFG_UART_USE"><SpinBox name="IDC_SECOND"/></Parameter>
      </Category>
      <Category name="UART0"/>
    </Category>)");
    ASSERT_EQ(uart.channels.size(), 2u);
    Channel& one = *uart.channels[0];
    // A later Dev replaces the values of an earlier one: what it lacks takes the defaults again.
    EXPECT_EQ(one.device.id, "ID_DEV_UART1");
    EXPECT_EQ(one.device.handler, "dev_func");
    EXPECT_EQ(one.eventFlag.id, "ID_FLG_U1");
    // The pattern accepts the hexadecimal prefix: 0x10 is read as 16.
    EXPECT_EQ(one.eventFlag.initialPattern, 0x10u);
    ASSERT_EQ(one.isrs.size(), 2u);
    EXPECT_EQ(one.isrs[0].intNo, 195u);
    EXPECT_EQ(one.isrs[1].intNo, 196u);
    EXPECT_EQ(Dump(one), R"(Category(UART1){Parameter(CFG_UART_USE){CheckBox(IDC_CHK_UART_USE)="0"}})");
    EXPECT_TRUE(one.controls.IsEmpty()) << "the settings fill the map, not the reading";

    const Channel& zero = *uart.channels[1];
    // A channel without Dev, EventFlag or Isr has the default ids and an empty interrupt list.
    EXPECT_EQ(zero.device.id, "ID_DEV");
    EXPECT_EQ(zero.eventFlag.id, "ID_FLG");
    EXPECT_TRUE(zero.isrs.empty());
}

// The id is the data of the child CFG_UARTID when there is one, even if that data is empty; only
// without such a child is it made from DID_UART and the number. The register text is empty when
// its parameter is absent. The symbol is matched with its letter case, so cfg_uartid does not
// count.
TEST(UartCategory, DeviceIdAndRegisterTexts) {
    struct Case {
        const char* name;
        const char* parameters;
        std::string id;
        std::string reg;
    } cases[] = {
        {"UART3", "", "DID_UART3", ""},
        {"UART", "", "DID_UART0", ""},
        {" UART2 ", "", "DID_UART2", ""},
        {"UART4294967296", "", "DID_UART0", ""},
        {"UART1",
         R"(<Parameter symbol="CFG_UARTID">DID_CONSOLE</Parameter>
            <Parameter symbol="CFG_UART_REG">0xFFC02000</Parameter>)",
         "DID_CONSOLE", "0xFFC02000"},
        {"UART1", R"(<Parameter symbol="CFG_UARTID"/><Parameter symbol="CFG_UART_REG"></Parameter>)", "", ""},
        {"UART5", R"(<Parameter symbol="cfg_uartid">DID_LOWER</Parameter>)", "DID_UART5", ""},
        // Any child of that name counts: a sub-category's data is empty.
        {"UART6", R"(<SubCategory name="CFG_UARTID"/>)", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + c.parameters);
        // Each case has its own category, so parameters of an earlier case cannot answer for a
        // later one.
        CZELKQuarnFerUart uart;
        Read(uart, std::string(R"(<Category name="UART"><Category name=")") + c.name + R"(">)" +
                       c.parameters + "</Category></Category>");
        ASSERT_EQ(uart.channels.size(), 1u);
        EXPECT_EQ(uart.channels[0]->GetUartId(), c.id);
        EXPECT_EQ(uart.channels[0]->GetUartReg(), c.reg);
    }
    // A channel made without reading has no parameters.
    Channel channel(12);
    // The id is built from the number given to the constructor and not from the name, which is
    // still empty.
    EXPECT_EQ(channel.GetUartId(), "DID_UART12");
    EXPECT_EQ(channel.GetUartReg(), "");
    EXPECT_TRUE(channel.name.empty());
}

// The reading ends at a Category without name, with the property tree's error; every channel listed is
// one that the category still owns, so that clearing or deleting the category afterwards is sound.
TEST(UartCategory, AReadingThatEndsEarlyListsOnlyOwnedChannels) {
    CZELKQuarnFerUart uart;
    // The first UART0 is kept with its Isr, the second is dropped as a duplicate, and Common
    // becomes a child but no channel. The Category without a name then throws, so UART1 is never
    // reached.
    auto tree = testsupport::ParseMarkup(R"(<Category name="UART">
      <Category name="UART0"><Isr/></Category>
      <Category name="UART0"/>
      <Category name="Common"/>
      <Category><Parameter symbol="CFG_X"/></Category>
      <Category name="UART1"/>
    </Category>)");
    EXPECT_THROW(uart.ReadXml(tree.front(), nullptr), boost::property_tree::ptree_error);
    ASSERT_EQ(uart.channels.size(), 1u);
    // The dropped UART0 had no Isr, so a count of one tells which of the two survived.
    EXPECT_EQ(uart.channels[0]->isrs.size(), 1u) << "the first UART0 is the one kept";
    EXPECT_EQ(Dump(uart), "Category(UART){Category(Common) Category(UART0)}");
    ExpectChannelsAreTheChannelChildren(uart);

    // Both views must be emptied together: pointers left in channels would lead to destroyed
    // elements.
    uart.Clear();
    EXPECT_TRUE(uart.channels.empty());
    EXPECT_TRUE(uart.children.empty());
    // The same object must be usable again after a failed reading and a Clear, with nothing left
    // of UART0.
    Read(uart, R"(<Category name="UART"><Category name="UART1"/><Category name="UART2"/></Category>)");
    ASSERT_EQ(uart.channels.size(), 2u);
    EXPECT_EQ(uart.channels[1]->number, 2);
    ExpectChannelsAreTheChannelChildren(uart);
}

TEST(UartCategory, ClearKeepsTheChannelsDeviceAndEventFlag) {
    CZELKQuarnFerUart uart;
    Read(uart, R"(<Category name="UART">
      <Driver><init>uart_init</init><CopyFiles><file>u.c</file></CopyFiles></Driver>
      <Category name="UART0">
        <Dev CFG_DEVID="ID_DEV_UART0"/><EventFlag CFG_FLGID="ID_FLG_UART0"/><Isr/>
        <Parameter symbol="CFG_UART_USE"><CheckBox name="IDC_CHK_UART_USE"/></Parameter>
      </Category>
    </Category>)");
    // This reference is good only until the category itself is cleared below, which destroys the
    // channel; it must not be used after that.
    Channel& channel = *uart.channels.at(0);
    // Reading leaves the control map empty, so an entry is added by hand; without it the check
    // after Clear would prove nothing. The entry points to a child control that Clear destroys, so
    // the map has to be emptied along with the children.
    channel.controls.Add("IDC_CHK_UART_USE", FindGrandchild(&channel, "CFG_UART_USE", "IDC_CHK_UART_USE"));
    channel.Clear();
    EXPECT_TRUE(channel.isrs.empty());
    EXPECT_TRUE(channel.controls.IsEmpty());
    EXPECT_TRUE(channel.children.empty());
    // Clear is not a full reset of a channel: the device, the event flag and the name keep their
    // values, while interrupts, controls and children go.
    EXPECT_EQ(channel.device.id, "ID_DEV_UART0");
    EXPECT_EQ(channel.eventFlag.id, "ID_FLG_UART0");
    EXPECT_EQ(channel.name, "UART0");

    // For the category, Clear also empties the driver, and again only the name stays.
    uart.Clear();
    EXPECT_TRUE(uart.channels.empty());
    EXPECT_TRUE(uart.children.empty());
    EXPECT_TRUE(uart.driver.init.empty());
    EXPECT_TRUE(uart.driver.copyFiles.empty());
    EXPECT_EQ(uart.name, "UART");
}

} // namespace
