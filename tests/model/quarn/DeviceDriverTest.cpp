/*
 * Checks how a Driver element becomes a record of one init text and three lists: operations,
 * script files and copy files. Reading a driver starts from an empty record, while reading a
 * single file list appends to what is there; the tests hold both rules in place. Copies of a
 * record must keep their own texts when the source is read again or cleared.
 */
#include "model/quarn/ZELKDeviceDriver.h"

#include "support/MarkupText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using CPU::CZELKDeviceDriver;
using Texts = std::vector<std::string>;

// The parsed tree is a temporary that lives until the end of the full statement, so the child
// taken from it stays valid throughout the reading.
CZELKDeviceDriver Read(const std::string& driverMarkup) {
    CZELKDeviceDriver driver;
    CPU::ReadDeviceDriver(testsupport::ParseMarkup(driverMarkup).get_child("Driver"), driver);
    return driver;
}

// A repeated init overwrites, even with an empty text, whereas repeated operations and file lists
// add up. An empty file element still makes an entry: a.lua followed by an empty file gives two
// entries, while File and files give none.
TEST(DeviceDriver, ReadsDriverChildrenByExactTag) {
    // Designated initializers let a case state only what it expects to be filled; the defaults
    // make the test check the remaining fields for being empty.
    struct Case {
        // Fields a case leaves out are empty.
        const char* name = "";
        std::string children{};
        std::string init{};
        Texts operations{};
        Texts scripts{};
        Texts copies{};
    } cases[] = {
        {.name = "empty", .children = ""},
        {.name = "the last init wins", .children = "<init>first</init><init>second</init>", .init = "second"},
        {.name = "an empty init empties it", .children = "<init>first</init><init/>"},
        {.name = "file lists concatenate",
         .children = "<ScriptFiles><file>a.lua</file></ScriptFiles><ScriptFiles><file>b.lua</file>"
                     "<file>c.lua</file></ScriptFiles><CopyFiles><file>x.c</file></CopyFiles>"
                     "<CopyFiles><file>y.h</file></CopyFiles>",
         .scripts = {"a.lua", "b.lua", "c.lua"},
         .copies = {"x.c", "y.h"}},
        {.name = "only file children count",
         .children =
             "<ScriptFiles><file>a.lua</file><File>B.lua</File><files>c.lua</files><file/></ScriptFiles>",
         .scripts = {"a.lua", ""}},
        {.name = "other letter case is ignored",
         .children = "<Init>x</Init><Operation>o</Operation><scriptfiles><file>s.lua</file></scriptfiles>"
                     "<copyFiles><file>c.c</file></copyFiles>"},
        {.name = "operations keep their order among other children",
         .children = "<operation>open</operation><init>i</init><operation>close</operation><other>x</other>"
                     "<CopyFiles><file>d.c</file></CopyFiles><operation>read</operation>",
         .init = "i",
         .operations = {"open", "close", "read"},
         .copies = {"d.c"}},
        {.name = "texts arrive as the reader delivers them",
         .children = "<init>  dev   init  </init><ScriptFiles><file> my  script.lua </file></ScriptFiles>",
         .init = "dev init",
         .scripts = {"my script.lua"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name attribute must not turn up in any field, so each case also shows that
        // attributes of the Driver are passed over.
        CZELKDeviceDriver driver = Read(R"(<Driver name="ignored">)" + c.children + "</Driver>");
        EXPECT_EQ(driver.init, c.init);
        EXPECT_EQ(driver.operations, c.operations);
        EXPECT_EQ(driver.scriptFiles, c.scripts);
        EXPECT_EQ(driver.copyFiles, c.copies);
    }
}

// The first text fills init, operations and scripts, the second only the copy files. Anything left
// from the first would show that the record was not emptied before reading.
TEST(DeviceDriver, EveryReadingStartsEmptyAndCopiesStayIndependent) {
    CZELKDeviceDriver driver = Read("<Driver><init>a</init><operation>o1</operation>"
                                    "<ScriptFiles><file>s1</file></ScriptFiles></Driver>");
    // One copy is constructed and the other assigned, so that both ways of copying are covered.
    const CZELKDeviceDriver before(driver);
    CZELKDeviceDriver assigned;
    assigned = driver;

    CPU::ReadDeviceDriver(testsupport::ParseMarkup("<Driver><CopyFiles><file>c2</file></CopyFiles></Driver>")
                              .get_child("Driver"),
                          driver);
    EXPECT_EQ(driver.init, "");
    EXPECT_TRUE(driver.operations.empty());
    EXPECT_TRUE(driver.scriptFiles.empty());
    EXPECT_EQ(driver.copyFiles, Texts{"c2"});

    // The list holds pointers so that the loop checks these two objects themselves and not further
    // copies of them.
    for (const CZELKDeviceDriver* copy :
         std::initializer_list<const CZELKDeviceDriver*>{&before, &assigned}) {
        EXPECT_EQ(copy->init, "a");
        EXPECT_EQ(copy->operations, Texts{"o1"});
        EXPECT_EQ(copy->scriptFiles, Texts{"s1"});
        EXPECT_TRUE(copy->copyFiles.empty());
    }

    driver.Clear();
    EXPECT_TRUE(driver.init.empty() && driver.operations.empty() && driver.scriptFiles.empty() &&
                driver.copyFiles.empty());
}

// Appending is what lets several ScriptFiles elements of one driver add up, so emptying has to be
// done by the caller. Here "kept" stays in front, and the x element between the files is skipped.
TEST(DeviceDriver, FileListAppendsWithoutEmptyingFirst) {
    Texts list{"kept"};
    CPU::ReadFileList(list,
                      testsupport::ParseMarkup("<CopyFiles><file>a</file><x>b</x><file>c</file></CopyFiles>")
                          .get_child("CopyFiles"));
    EXPECT_EQ(list, (Texts{"kept", "a", "c"}));
}

} // namespace
