/*
 * Checks how the kernel object records take their defaults, reset, copy themselves, read an XML
 * element and write one. Records and trees are mostly compared as single lines of text, made by
 * Fields and DumpTree, so a wrong, missing or misplaced field shows in the failure message. The
 * Scribble overloads first fill a record with values unlike its defaults, and Observe uses them to
 * show which fields an operation touches. The second argument of ReadXml set to true asks only for
 * the free test, while that of WriteXml set to true asks for symbolic attribute words. Most tests
 * run a table of cases under SCOPED_TRACE.
 */
#include "KernelRecordFields.h"

#include "support/FieldDefaults.h"
#include "support/MarkupText.h"
#include "support/PtreeDump.h"
#include "support/RecordLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace Kernel::Ferro;
using boost::property_tree::ptree;
using testsupport::DumpTree;
using testsupport::Fields;

// Answers the content of the first element in the markup, attributes included; its tag is dropped,
// so the names used in the tests, such as Isr or Task, play no part in reading. The markup must
// hold an element, since front() needs one.
ptree Element(const std::string& markup) {
    return testsupport::ParseMarkup(markup).front().second;
}

// Every field given a value that no default has, so that a reading or Reset shows what it touches.
void Scribble(Kernel::CZELKKernelObjBase& r) {
    // The defaults are true, true, false and two empty texts, so each value here differs from its
    // default.
    r.flagA = false;
    r.flagB = false;
    r.externaluse = true;
    r.name = "old name";
    r.objname = "old objname";
}
void Scribble(CZELKTask& r) {
    // The cast picks the base overload. Without it the call would choose this same function again
    // and never end.
    Scribble(static_cast<Kernel::CZELKKernelObjBase&>(r));
    r.id = r.entry = r.exinf = "old";
    r.priority = r.attribute = r.stackSize = 77;
    r.language = 7;
    // extraFlag has no XML form, so this true is still there after a reading, while Reset puts it
    // back to false.
    r.extraFlag = true;
}
void Scribble(CZELKSemaphore& r) {
    Scribble(static_cast<Kernel::CZELKKernelObjBase&>(r));
    r.id = "old";
    r.initialCount = r.maxCount = r.attribute = 77;
}
void Scribble(CZELKEventFlag& r) {
    Scribble(static_cast<Kernel::CZELKKernelObjBase&>(r));
    r.id = "old";
    r.attribute = r.initialPattern = 77;
}
void Scribble(CZELKMailbox& r) {
    Scribble(static_cast<Kernel::CZELKKernelObjBase&>(r));
    r.id = "old";
    // As with the task's extraFlag, reading leaves extra at 77, because no key stands for it.
    r.attribute = r.maxPriority = r.extra = 77;
}
void Scribble(CZELKIsr& r) {
    Scribble(static_cast<Kernel::CZELKKernelObjBase&>(r));
    r.id = r.exinf = r.entry = "old";
    r.attribute = r.intNo = r.imask = 77;
}
void Scribble(CZELKDev& r) {
    Scribble(static_cast<Kernel::CZELKKernelObjBase&>(r));
    r.id = r.handler = r.controlBlock = "old";
}
void Scribble(CZELKExc& r) {
    Scribble(static_cast<Kernel::CZELKKernelObjBase&>(r));
    r.no = r.atr = 77;
    r.hdr = r.type = "old";
}

// What one kind of record does, kept as text so that a plain table can hold the expectations for
// kinds of different types.
struct Behaviour {
    std::string constructed;
    std::string reset;         // after Scribble and Reset
    std::string readFromEmpty; // after Scribble and ReadXml of an element without attributes or children
    bool copiedWhole = false;  // a copy-constructed and an assigned copy equal the scribbled source
    bool readResult = false;
};

// Runs the same steps on any kind, with a separate record for each so that no step rests on the
// one before. The Scribble overload of a kind must stand above this template: one that is missing
// or declared later would not be found, the base overload would be taken without an error, and the
// kind's own fields would stay at their defaults, proving nothing.
template <typename Record>
Behaviour Observe() {
    Behaviour b;
    b.constructed = Fields(Record());
    Record r;
    Scribble(r);
    r.Reset();
    b.reset = Fields(r);
    Record read;
    Scribble(read);
    // An element with nothing in it makes each keyed field fall back to its read default.
    b.readResult = read.ReadXml(ptree(), false);
    b.readFromEmpty = Fields(read);
    Record source;
    Scribble(source);
    // Starts out with the defaults, so a field that the assignment skipped would differ from the
    // scribbled source.
    Record assigned;
    assigned = source;
    b.copiedWhole = Fields(Record(source)) == Fields(source) && Fields(assigned) == Fields(source);
    return b;
}

TEST(KernelObjectRecords, DefaultsResetAndReadingOfAnEmptyElement) {
    // The part of the Fields text that the kinds share, up to the bar.
    const std::string base = "flagA=true flagB=true externaluse=false name= objname= | ";
    // What an empty element leaves alone: both flags, and the fields without an XML form.
    const std::string keptBase = "flagA=false flagB=false externaluse=false name= objname= | ";
    struct Case {
        const char* kind;
        // A pointer to one instance of Observe, which lets a table row choose the record type.
        Behaviour (*observe)();
        std::string defaults;
        // Differs from the defaults only where a field has no XML form: extraFlag stays true and
        // extra stays 77, as Scribble set them.
        std::string readFromEmpty;
    } cases[] = {
        {"task", &Observe<CZELKTask>,
         "id=ID_TASK entry=Task priority=1 exinf= language=0 attribute=2 stackSize=1024 extraFlag=false",
         "id=ID_TASK entry=Task priority=1 exinf= language=0 attribute=2 stackSize=1024 extraFlag=true"},
        {"semaphore", &Observe<CZELKSemaphore>, "id=ID_SEM initialCount=0 maxCount=1 attribute=0",
         "id=ID_SEM initialCount=0 maxCount=1 attribute=0"},
        {"event flag", &Observe<CZELKEventFlag>, "id=ID_FLG attribute=0 initialPattern=0",
         "id=ID_FLG attribute=0 initialPattern=0"},
        {"mailbox", &Observe<CZELKMailbox>, "id=ID_MBX attribute=0 maxPriority=1 extra=0",
         "id=ID_MBX attribute=0 maxPriority=1 extra=77"},
        {"isr", &Observe<CZELKIsr>, "id=ID_ISR attribute=0 exinf= intNo=0 entry=isr_func imask=1",
         "id=ID_ISR attribute=0 exinf= intNo=0 entry=isr_func imask=1"},
        {"device", &Observe<CZELKDev>,
         "id=ID_DEV handler=dev_func controlBlock=", "id=ID_DEV handler=dev_func controlBlock="},
        {"exception", &Observe<CZELKExc>, "no=0 atr=0 hdr= type=", "no=0 atr=0 hdr= type="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // One call does all the steps for the kind; the expectations below only compare its
        // results.
        Behaviour b = c.observe();
        EXPECT_EQ(b.constructed, base + c.defaults);
        EXPECT_EQ(b.reset, base + c.defaults);
        EXPECT_EQ(b.readFromEmpty, keptBase + c.readFromEmpty);
        EXPECT_TRUE(b.readResult);
        EXPECT_TRUE(b.copiedWhole) << "copy and assignment take every field, extraFlag and extra too";
    }
}

// Assign, WriteXml and the views of the host and the tests go by the tables: a member without a row would be
// lost from copies and files alike.
TEST(KernelObjectRecords, TablesNameEveryMemberInDeclaredOrder) {
    using Kernel::kKernelObjBaseFields;
    using testsupport::TableLayoutFault;
    // An empty answer means that the rows, base fields first, follow the members in order and
    // reach the end of the record. A member added to a record without a row in its table makes
    // this fail.
    EXPECT_EQ(TableLayoutFault<CZELKTask>(kKernelObjBaseFields, kTaskFields), "");
    EXPECT_EQ(TableLayoutFault<CZELKSemaphore>(kKernelObjBaseFields, kSemaphoreFields), "");
    EXPECT_EQ(TableLayoutFault<CZELKEventFlag>(kKernelObjBaseFields, kEventFlagFields), "");
    EXPECT_EQ(TableLayoutFault<CZELKMailbox>(kKernelObjBaseFields, kMailboxFields), "");
    EXPECT_EQ(TableLayoutFault<CZELKIsr>(kKernelObjBaseFields, kIsrFields), "");
    EXPECT_EQ(TableLayoutFault<CZELKDev>(kKernelObjBaseFields, kDevFields), "");
    EXPECT_EQ(TableLayoutFault<CZELKExc>(kKernelObjBaseFields, kExcFields), "");
    // The check itself: tables without the mailbox's last member, and with two members swapped.
    using Kernel::Unkeyed;
    // The mailbox's rows built by hand, so that one can be left out or moved without touching the
    // real table.
    const auto id = Unkeyed("id", &CZELKMailbox::id);
    const auto attribute = Unkeyed("attribute", &CZELKMailbox::attribute);
    const auto maxPriority = Unkeyed("maxPriority", &CZELKMailbox::maxPriority);
    const auto extra = Unkeyed("extra", &CZELKMailbox::extra);
    // The complete hand-made table passes, so the faults reported below come from the missing row
    // and the swap alone.
    EXPECT_EQ(
        TableLayoutFault<CZELKMailbox>(kKernelObjBaseFields, std::tuple{id, attribute, maxPriority, extra}),
        "");
    // rfind with position 0 matches only at the start of the text, so the test does not depend on
    // the offsets that follow in the message.
    EXPECT_EQ(TableLayoutFault<CZELKMailbox>(kKernelObjBaseFields, std::tuple{id, attribute, maxPriority})
                  .rfind("the last row ends at", 0),
              0u);
    // With attribute and maxPriority swapped, maxPriority is the first row out of place and the
    // one the message names.
    EXPECT_EQ(
        TableLayoutFault<CZELKMailbox>(kKernelObjBaseFields, std::tuple{id, maxPriority, attribute, extra})
            .rfind("maxPriority lies at", 0),
        0u);
}

// A new record holds, in every member with a key, what reading gives when the key is missing.
TEST(KernelObjectRecords, AFreshRecordHoldsEachRowsReadDefault) {
    using Kernel::kKernelObjBaseFields;
    using testsupport::RowsAwayFromTheirReadDefault;
    using Labels = std::vector<std::string>;
    // An empty list means that no row differs; otherwise the failure prints the labels of the rows
    // that do. A default changed in the record but not in its table, or the other way round, shows
    // up here.
    EXPECT_EQ(RowsAwayFromTheirReadDefault<CZELKTask>(kKernelObjBaseFields, kTaskFields), Labels{});
    EXPECT_EQ(RowsAwayFromTheirReadDefault<CZELKSemaphore>(kKernelObjBaseFields, kSemaphoreFields), Labels{});
    EXPECT_EQ(RowsAwayFromTheirReadDefault<CZELKEventFlag>(kKernelObjBaseFields, kEventFlagFields), Labels{});
    EXPECT_EQ(RowsAwayFromTheirReadDefault<CZELKMailbox>(kKernelObjBaseFields, kMailboxFields), Labels{});
    EXPECT_EQ(RowsAwayFromTheirReadDefault<CZELKIsr>(kKernelObjBaseFields, kIsrFields), Labels{});
    EXPECT_EQ(RowsAwayFromTheirReadDefault<CZELKDev>(kKernelObjBaseFields, kDevFields), Labels{});
    EXPECT_EQ(RowsAwayFromTheirReadDefault<CZELKExc>(kKernelObjBaseFields, kExcFields), Labels{});
}

// externaluse is compared as text, not parsed as a number or without regard to case: "1" and
// "true" switch it on and blanks around the 1 do not matter, while "01", "+1" and "TRUE" give
// false.
TEST(KernelObjectRecords, BaseAttributesAsRead) {
    struct Case {
        const char* attributes;
        bool externaluse;
        std::string name;
        std::string objname;
    } cases[] = {
        {R"(externaluse="1")", true, "", ""},
        {R"(externaluse="true")", true, "", ""},
        {R"(externaluse=" 1 ")", true, "", ""},
        {R"(externaluse="0")", false, "", ""},
        {R"(externaluse="yes")", false, "", ""},
        {R"(externaluse="TRUE")", false, "", ""},
        {R"(externaluse="")", false, "", ""},
        {R"(externaluse="01")", false, "", ""},
        {R"(externaluse="+1")", false, "", ""},
        {R"(externaluse="1 ")", true, "", ""},
        {R"(name="" objname="")", false, "", ""},
        {R"(name="uart0 rx" objname="obj")", false, "uart0 rx", "obj"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        CZELKIsr isr;
        // Starting from the opposite value makes a reading that skips the attribute fail in each
        // row.
        isr.externaluse = !c.externaluse;
        // Most rows have no name or objname, and reading must then empty them instead of keeping
        // the old text.
        isr.name = "default?";
        isr.objname = "default?";
        EXPECT_TRUE(isr.ReadXml(Element(std::string("<Isr ") + c.attributes + "/>"), false));
        EXPECT_EQ(isr.externaluse, c.externaluse);
        EXPECT_EQ(isr.name, c.name);
        EXPECT_EQ(isr.objname, c.objname);
    }
}

// An object is free unless one of the counters net_use, devuse or system_use holds a number other
// than 0. Blanks around the number are ignored, so " 2 " is a use, and so is -1. A text that is
// not wholly a number, such as "1x" or an empty one, counts as no use, and the tags are
// case-sensitive, so NET_USE is not a counter.
TEST(KernelObjectRecords, FreeTestOnTheUseCounters) {
    using Children = std::vector<std::pair<const char*, const char*>>;
    struct Case {
        Children children;
        bool free;
    } cases[] = {
        {{}, true},
        {{{"net_use", "0"}, {"system_use", "x"}}, true},
        {{{"net_use", "0"}, {"devuse", "0"}, {"system_use", "0"}}, true},
        {{{"devuse", "1x"}}, true},
        {{{"devuse", ""}}, true},
        {{{"net_use", "0"}, {"devuse", " 2 "}}, false},
        {{{"net_use", "-1"}}, false},
        {{{"system_use", "5"}}, false},
        {{{"NET_USE", "3"}}, true},
    };
    for (const Case& c : cases) {
        ptree element;
        std::string trace;
        for (const auto& [tag, text] : c.children) {
            element.add(tag, text);
            // Collects the counters as text to name the case; for the row without children it
            // stays empty.
            trace += std::string(tag) + "='" + text + "' ";
        }
        SCOPED_TRACE(trace);
        CZELKTask task;
        EXPECT_EQ(task.IsFree(element), c.free);
    }
}

// With true as the second argument, ReadXml answers whether the element is free and changes
// nothing, even where the element holds values that a real reading would take, such as the
// priority 9.
TEST(KernelObjectRecords, CheckOnlyAnswersTheFreeTestAndReadsNothing) {
    const ptree used = Element(R"(<Task name="n" CFG_TSKID="ID_X"><CFG_ITSKPRI>9</CFG_ITSKPRI>)"
                               R"(<devuse>1</devuse></Task>)");
    const ptree free = Element(R"(<Task name="n" CFG_TSKID="ID_X"><CFG_ITSKPRI>9</CFG_ITSKPRI></Task>)");
    CZELKTask task;
    // With scribbled values, even a mere fall back to the defaults would change the text compared
    // at the end.
    Scribble(task);
    const std::string before = Fields(task);
    EXPECT_FALSE(task.ReadXml(used, true));
    EXPECT_TRUE(task.ReadXml(free, true));
    EXPECT_EQ(Fields(task), before);

    CZELKExc exception;
    EXPECT_FALSE(exception.ReadXml(Element(R"(<Exception no="3"><net_use>1</net_use></Exception>)"), true));
    // The element says 3, but the record keeps the 0 it was made with.
    EXPECT_EQ(exception.no, 0u);
}

// Fixes the order in which each kind writes its keys, with attributes shown by a leading @. That
// order is not the order of the members: the isr writes CFG_ISRATR last although attribute is its
// second field, and the device writes CFG_CTRBLK before CFG_DEVHDR. The mailbox's extra and the
// task's extraFlag have no key and do not appear.
TEST(KernelObjectRecords, WriteOrderOfEveryKind) {
    CZELKTask task;
    task.name = "t";
    task.exinf = "x";
    CZELKSemaphore semaphore;
    CZELKEventFlag flag;
    // Written in hexadecimal with lower-case digits: 31 becomes 0x1f.
    flag.initialPattern = 31;
    CZELKMailbox mailbox;
    CZELKIsr isr;
    isr.intNo = 29;
    isr.exinf = "0";
    isr.externaluse = true;
    CZELKDev device;
    device.controlBlock = "cb";
    CZELKExc exception(1, "Undefined instruction", "");
    const std::string base = "@name= @externaluse=false @objname= ";
    struct Case {
        const Kernel::CZELKKernelObjBase* record;
        std::string written;
    } cases[] = {
        {&task, "@name=t @externaluse=false @objname= @CFG_TSKID=ID_TASK CFG_TASK=Task CFG_ITSKPRI=1 "
                "CFG_TSKEXINF=x CFG_TSKATR=2 CFG_STKSZ=1024"},
        {&semaphore, base + "@CFG_SEMID=ID_SEM CFG_ISEMCNT=0 CFG_MAXSEM=1 CFG_SEMATR=0"},
        {&flag, base + "@CFG_FLGID=ID_FLG CFG_FLGATR=0 CFG_IFLGPTN=0x1f"},
        {&mailbox, base + "@CFG_MBXID=ID_MBX CFG_MBXATR=0 CFG_MAXMPRI=1"},
        {&isr, "@name= @externaluse=true @objname= @CFG_ISRID=ID_ISR CFG_ISRINTNO=29 CFG_ISR=isr_func "
               "CFG_ISREXINF=0 CFG_ISRIMASK=1 CFG_ISRATR=0"},
        {&device, base + "@CFG_DEVID=ID_DEV CFG_CTRBLK=cb CFG_DEVHDR=dev_func"},
        {&exception, base + "@no=1 @atr=0 @type=Undefined instruction @hdr="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        ptree element;
        // Called through the base pointer, so one loop writes records of different kinds.
        c.record->WriteXml(element, false);
        EXPECT_EQ(DumpTree(element), c.written);
        // Writing again into the same element replaces every value in its place.
        c.record->WriteXml(element, false);
        EXPECT_EQ(DumpTree(element), c.written);
    }
}

// The word in the file joins two members: bit 0 is the language, and the other known bits are the
// attribute. 243 is 0xF3, which reads as language 1 and attribute 0xF2 and is written as 243
// again. Unknown bits are dropped: 258 is 0x102 and leaves 2, and 12 is 0x0C and leaves 0. A
// missing word, a negative one or a symbolic one gives the default, attribute 2 with language 0.
TEST(KernelObjectRecords, TaskAttributeWordReadAndWritten) {
    struct Case {
        const char* word; // null: no CFG_TSKATR child
        std::int32_t language;
        std::uint32_t attribute;
        // The word as written back without symbols, attribute and language joined again; it
        // differs from the word read where bits were dropped or the default stepped in.
        const char* numeric;
        const char* symbolic;
    } cases[] = {
        {nullptr, 0, 0x02, "2", "TA_ACT | TA_HLNG"},
        {"3", 1, 0x02, "3", "TA_ACT | TA_ASM"},
        {"12", 0, 0x00, "0", "TA_HLNG"},
        {"258", 0, 0x02, "2", "TA_ACT | TA_HLNG"},
        {"1", 1, 0x00, "1", "TA_ASM"},
        {"243", 1, 0xF2, "243", "TA_ACT | TA_ASM | TA_USR | TA_DSP | TA_FPU | TA_VPU"},
        {"80", 0, 0x50, "80", "TA_HLNG | TA_USR | TA_FPU"},
        {"-1", 0, 0x02, "2", "TA_ACT | TA_HLNG"},
        {"TA_ACT | TA_ASM", 0, 0x02, "2", "TA_ACT | TA_HLNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word != nullptr ? c.word : "(none)");
        std::string markup = "<Task>";
        if (c.word != nullptr) {
            markup += std::string("<CFG_TSKATR>") + c.word + "</CFG_TSKATR>";
        }
        CZELKTask task;
        // The result is not looked at here; only the fields matter.
        task.ReadXml(Element(markup + "</Task>"), false);
        EXPECT_EQ(task.language, c.language);
        EXPECT_EQ(task.attribute, c.attribute);
        ptree numeric;
        ptree symbolic;
        task.WriteXml(numeric, false);
        task.WriteXml(symbolic, true);
        EXPECT_EQ(numeric.get<std::string>("CFG_TSKATR"), c.numeric);
        EXPECT_EQ(symbolic.get<std::string>("CFG_TSKATR"), c.symbolic);
        // Both forms must put the word at the same place in the element. The get calls above have
        // already thrown if the key is missing, so this never compares two failed searches.
        EXPECT_EQ(DumpTree(numeric).find("CFG_TSKATR"), DumpTree(symbolic).find("CFG_TSKATR"));
    }
}

// The symbolic words keep the blanks of their pieces: an event flag without TA_CLR ends in one.
TEST(KernelObjectRecords, SymbolicAttributeWordsOfEveryKind) {
    // Each bit picks one word of a pair or adds one: for the event flag, 7 sets bit 0 (TA_TPRI),
    // bit 1 (TA_WMUL) and bit 2 (TA_CLR). Bits without a word are left out of the text, so a
    // semaphore with 6 reads TA_TFIFO, the same as with 0.
    struct Case {
        const char* kind;
        std::uint32_t attribute;
        const char* text;
    } cases[] = {
        {"semaphore", 0, "TA_TFIFO"},
        {"semaphore", 1, "TA_TPRI"},
        {"semaphore", 6, "TA_TFIFO"},
        {"event flag", 0, "TA_TFIFO | TA_WSGL "},
        {"event flag", 1, "TA_TPRI | TA_WSGL "},
        {"event flag", 2, "TA_TFIFO | TA_WMUL "},
        {"event flag", 4, "TA_TFIFO | TA_WSGL | TA_CLR"},
        {"event flag", 7, "TA_TPRI | TA_WMUL | TA_CLR"},
        {"mailbox", 0, "TA_TFIFO | TA_MFIFO"},
        {"mailbox", 1, "TA_TPRI | TA_MFIFO"},
        {"mailbox", 2, "TA_TFIFO | TA_MPRI"},
        {"mailbox", 3, "TA_TPRI | TA_MPRI"},
        {"isr", 0, "TA_HLNG"},
        {"isr", 1, "TA_ASM"},
        {"isr", 0x40, "TA_HLNG | TA_FPU"},
        {"isr", 0x80, "TA_HLNG | TA_VPU"},
        {"isr", 0xC1, "TA_ASM | TA_FPU | TA_VPU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.attribute));
        // One record of each kind is made in each pass, and record points to the one the row
        // names. All of them must outlive the pointer, so they stand outside the branches.
        CZELKSemaphore semaphore;
        CZELKEventFlag flag;
        CZELKMailbox mailbox;
        CZELKIsr isr;
        Kernel::CZELKKernelObjBase* record = nullptr;
        std::string key;
        if (std::string(c.kind) == "semaphore") {
            semaphore.attribute = c.attribute;
            record = &semaphore;
            key = "CFG_SEMATR";
        } else if (std::string(c.kind) == "event flag") {
            flag.attribute = c.attribute;
            record = &flag;
            key = "CFG_FLGATR";
        } else if (std::string(c.kind) == "mailbox") {
            mailbox.attribute = c.attribute;
            record = &mailbox;
            key = "CFG_MBXATR";
        } else {
            isr.attribute = c.attribute;
            record = &isr;
            key = "CFG_ISRATR";
        }
        ptree symbolic;
        record->WriteXml(symbolic, true);
        EXPECT_EQ(symbolic.get<std::string>(key), c.text);
        ptree numeric;
        record->WriteXml(numeric, false);
        // The numeric form keeps the whole value, including bits that have no word: the
        // semaphore's 6 is written as 6.
        EXPECT_EQ(numeric.get<std::string>(key), std::to_string(c.attribute));
        // Reading takes numbers only: the symbolic word reads back as the default.
        record->ReadXml(symbolic, false);
        ptree again;
        record->WriteXml(again, false);
        // The record still held the row's value before the reading, so the 0 shows that the
        // unreadable word replaced it.
        EXPECT_EQ(again.get<std::string>(key), "0");
    }
}

TEST(KernelObjectRecords, DeviceAndExceptionWriteTheSameInBothForms) {
    CZELKDev device;
    device.controlBlock = "cb";
    CZELKExc exception(2, "SVC", "svc_handler");
    // With atr at 5, a symbolic form of it would show as a difference between the two trees.
    exception.atr = 5;
    for (const Kernel::CZELKKernelObjBase* record :
         std::vector<const Kernel::CZELKKernelObjBase*>{&device, &exception}) {
        ptree numeric;
        ptree symbolic;
        record->WriteXml(numeric, false);
        record->WriteXml(symbolic, true);
        EXPECT_EQ(DumpTree(symbolic), DumpTree(numeric));
    }
}

// A pattern starting with a lower-case 0x is read as hexadecimal, with digits of either case, and
// must be valid to its end: "0x1G" gives 0. Other texts are read as decimal up to the first
// character that is no digit, so "12abc" gives 12 and "0X1F" gives 0, its leading digit. A value
// beyond 32 bits, such as 0x100000000, gives 0 as well.
TEST(KernelObjectRecords, EventFlagPatternHexOrDecimal) {
    struct Case {
        const char* text; // null: no CFG_IFLGPTN child
        std::uint32_t pattern;
    } cases[] = {
        {"0x1F", 31},
        {"0x1f", 31},
        {"12", 12},
        {"0X1F", 0},
        {"0x", 0},
        {"0x1G", 0},
        {"12abc", 12},
        {"", 0},
        {nullptr, 0},
        {"0xFFFFFFFF", 0xFFFFFFFFu},
        {"0x100000000", 0},
        {"abc", 0},
        // The pattern's decimal form is digits alone: a sign is no digit.
        {"+5", 0},
        {"-5", 0},
        {"+0x1F", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "(none)");
        CZELKEventFlag flag;
        // None of the rows expects 99, so a reading that left the old pattern in place would fail,
        // also where the child is missing.
        flag.initialPattern = 99;
        ptree element;
        if (c.text != nullptr) {
            element.put("CFG_IFLGPTN", c.text);
        }
        flag.ReadXml(element, false);
        EXPECT_EQ(flag.initialPattern, c.pattern);
    }
    // Decimal texts with blanks before them, as a hand-built element may hold.
    CZELKEventFlag flag;
    ptree element;
    element.put("CFG_IFLGPTN", "  42 ");
    flag.ReadXml(element, false);
    EXPECT_EQ(flag.initialPattern, 42u);
}

// What is written must read back unchanged over the full 32 bits, including patterns with the top
// bit set, which a signed reading would lose.
TEST(KernelObjectRecords, EventFlagPatternRoundTrip) {
    for (std::uint32_t pattern : {0u, 31u, 0x80000000u, 0xFFFFFFFFu}) {
        CZELKEventFlag flag;
        flag.initialPattern = pattern;
        ptree element;
        flag.WriteXml(element, false);
        CZELKEventFlag read;
        read.ReadXml(element, false);
        EXPECT_EQ(read.initialPattern, pattern);
    }
    CZELKEventFlag zero;
    ptree element;
    zero.WriteXml(element, false);
    // Zero still gets a digit after the prefix. A bare "0x" would also read as 0, so the round
    // trip alone would not tell the two apart.
    EXPECT_EQ(element.get<std::string>("CFG_IFLGPTN"), "0x0");
}

TEST(KernelObjectRecords, KindsReadTheirKeysFromMarkup) {
    CZELKTask task;
    // Numbers in a task are decimal only: " 4 " loses its blanks and gives 4, while the word 0x03
    // and the stack size -1 cannot be read and fall back to the defaults 2 and 1024.
    task.ReadXml(Element(R"(<Task name="rx" externaluse="true" objname="o" CFG_TSKID="ID_TSK_RX">)"
                         R"(<CFG_TASK>rx_task</CFG_TASK><CFG_ITSKPRI> 4 </CFG_ITSKPRI><CFG_TSKEXINF/>)"
                         R"(<CFG_TSKATR>0x03</CFG_TSKATR><CFG_STKSZ>-1</CFG_STKSZ></Task>)"),
                 false);
    EXPECT_EQ(Fields(task), "flagA=true flagB=true externaluse=true name=rx objname=o | id=ID_TSK_RX "
                            "entry=rx_task priority=4 exinf= language=0 attribute=2 stackSize=1024 "
                            "extraFlag=false");

    CZELKDev device;
    device.ReadXml(Element(R"(<Dev CFG_DEVID=""><CFG_DEVHDR></CFG_DEVHDR></Dev>)"), false);
    // The attribute is present but empty, so the id becomes empty; ID_DEV is used only when the
    // attribute is missing.
    EXPECT_EQ(device.id, "");
    EXPECT_EQ(device.handler, "") << "an empty child is an empty handler, not the default";
    EXPECT_EQ(device.controlBlock, "");

    CZELKIsr isr;
    // Tags are matched by case, so the lower-case cfg_isrimask is ignored and imask is 8, not 9.
    // The isr keeps its attribute word whole: 193 stays 193, with no language bit split off as the
    // task does.
    isr.ReadXml(
        Element(R"(<Isr CFG_ISRID="ID_ISR_U"><CFG_ISRATR>193</CFG_ISRATR><CFG_ISREXINF>1</CFG_ISREXINF>)"
                R"(<CFG_ISRINTNO>194</CFG_ISRINTNO><CFG_ISR>u_isr</CFG_ISR><CFG_ISRIMASK>8</CFG_ISRIMASK>)"
                R"(<cfg_isrimask>9</cfg_isrimask></Isr>)"),
        false);
    EXPECT_EQ(Fields(isr),
              "flagA=true flagB=true externaluse=false name= objname= | id=ID_ISR_U attribute=193 "
              "exinf=1 intNo=194 entry=u_isr imask=8");

    CZELKExc exception;
    exception.ReadXml(Element(R"(<Exception no="3"/>)"), false);
    EXPECT_EQ(Fields(exception),
              "flagA=true flagB=true externaluse=false name= objname= | no=3 atr=0 hdr= type=");
    // Reads into the record that already holds no=3, so the 0 comes from "abc" failing to parse.
    // 4294967296 is one more than 32 bits can hold and also gives the default 0, while the texts
    // are taken as they are.
    exception.ReadXml(Element(R"(<Exception no="abc" atr="4294967296" type="SVC" hdr="h"/>)"), false);
    EXPECT_EQ(Fields(exception), "flagA=true flagB=true externaluse=false name= objname= | no=0 atr=0 hdr=h "
                                 "type=SVC");
}

// Assign takes every field, including extra and flagA, which have no XML form. A later reading
// changes the keyed fields only, so a value that came in through Assign survives it.
TEST(KernelObjectRecords, AssignCopiesWhatReadingLeaves) {
    CZELKMailbox source;
    source.extra = 5;
    source.flagA = false;
    CZELKMailbox target;
    target.Assign(source);
    EXPECT_EQ(target.extra, 5u);
    EXPECT_FALSE(target.flagA);
    target.ReadXml(Element(R"(<Mailbox><CFG_MAXMPRI>3</CFG_MAXMPRI></Mailbox>)"), false);
    // The element carries only CFG_MAXMPRI, so extra keeps the assigned 5 while maxPriority goes
    // to 3.
    EXPECT_EQ(target.extra, 5u);
    EXPECT_EQ(target.maxPriority, 3u);

    // AssignBase takes the base part of a record of any kind.
    CZELKIsr isr;
    isr.name = "from isr";
    isr.externaluse = true;
    CZELKDev device;
    // Only the base fields cross over between the kinds; the device's own id keeps its default.
    device.AssignBase(isr);
    EXPECT_EQ(device.name, "from isr");
    EXPECT_TRUE(device.externaluse);
    EXPECT_EQ(device.id, "ID_DEV");
}

} // namespace
