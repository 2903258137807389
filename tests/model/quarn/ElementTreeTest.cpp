/*
 * Checks how markup text becomes a tree of elements, and how such a tree owns, finds and clears
 * its children. The reading tests pass a fragment through ReadRoot and then compare a one-line
 * dump of the result, or walk it with FindChild and FindGrandchild. The ownership tests build
 * trees by hand from heap-allocated Probe objects, which write their calls into one shared string,
 * so the order can be compared as text. The container tests look up controls that live on the
 * stack, by identifier and by kind, and show at compile time that the shared empty container does
 * not accept the changing calls.
 */
#include "model/quarn/QuarnElementFactory.h"
#include "model/quarn/ZELKQuarnCategory.h"
#include "model/quarn/ZELKQuarnCheckBox.h"
#include "model/quarn/ZELKQuarnComboBox.h"
#include "model/quarn/ZELKQuarnOther.h"
#include "model/quarn/ZELKQuarnParameter.h"
#include "model/quarn/ZELKQuarnRadioButton.h"
#include "model/quarn/ZELKQuarnRange.h"
#include "model/quarn/ZELKQuarnSettings.h"
#include "model/quarn/ZELKQuarnSpinBox.h"
#include "model/quarn/ZELKQuarnTextBox.h"
#include "model/quarn/ZELKQuarnUIContainer.h"

#include "support/MarkupText.h"
#include "support/QuarnTreeDump.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace QUARN;
using testsupport::Dump;
using testsupport::ParseMarkup;

// Reads <Category name="root"> around the content with the category reader.
std::unique_ptr<CZELKQuarnCategory> ReadRoot(const std::string& content) {
    // The wrapper gives the content a single top-level element, which front() returns. The parse
    // tree is local and gone on return, so the elements have to hold their own data by then.
    auto tree = ParseMarkup("<Category name=\"root\">" + content + "</Category>");
    auto root = std::make_unique<CZELKQuarnCategory>();
    root->ReadXml(tree.front(), nullptr);
    return root;
}

// The dump lists siblings in ascending order of their key, not in document order: in the first row
// Other is written last but comes first, because its key is the empty string. The key is the name,
// or the symbol for a parameter. Equal keys collide and the first element read stays, so of two
// Ranges without a name the second finds the empty key taken and is dropped.
TEST(ElementTree, FixturesBuildTheseTrees) {
    // Under a parameter, a control without a name takes a fixed one for its kind, and the number
    // does not count up. Two bare SpinBox tags therefore both become SpinBox1, and one is left.
    struct Case {
        const char* what;
        // A parameter's text survives only when no element stands beside it. An unknown element
        // counts here although it creates nothing: "text<Driver/>" ends without text and without
        // children, while "value" followed by a markup comment stays "value".
        std::string content;
        // A node is written as Kind(key), then its text after an equals sign if it has one, then
        // its children in braces. SubCategory shows as Category because both tags give the same
        // kind. A check box without a data attribute shows "0".
        std::string tree;
    } cases[] = {
        {"tags in any letter case",
         "<checkbox name='a'/><SUBCATEGORY name='b'/><Parameter symbol='c'/><sPiNbOx name='d'/>"
         "<textbox name='e'/><RADIOBUTTON name='f'/><ComboBOX name='g'/><range name='h'/><OTHER/>",
         "Category(root){Other() CheckBox(a)=\"0\" Category(b) Parameter(c) SpinBox(d) TextBox(e) "
         "RadioButton(f) "
         "ComboBox(g) Range(h)}"},
        {"unknown tags are skipped with their whole subtree",
         "<Driver><Category name='inDriver'/><init>x</init></Driver><Isr name='i'/><Item/><Accel/>"
         "<chips><Category name='inChips'/></chips><Categories name='near'/><Category name='kept'/>",
         "Category(root){Category(kept)}"},
        {"the first of two equal names stays with its children",
         "<Category name='dup'><Parameter symbol='CFG_FIRST'/></Category>"
         "<SubCategory name='dup'><Parameter symbol='CFG_SECOND'/></SubCategory>"
         "<CheckBox name='dup'/>",
         "Category(root){Category(dup){Parameter(CFG_FIRST)}}"},
        {"names differing in letter case are different", "<Category name='Dup'/><Category name='dup'/>",
         "Category(root){Category(Dup) Category(dup)}"},
        {"two unnamed categories", "<Category><Parameter symbol='one'/></Category><Category/>",
         "Category(root){Category(){Parameter(one)}}"},
        {"two ranges without name", "<Range lower='1'/><Range lower='2'/>", "Category(root){Range()}"},
        {"two parameters without symbol", "<Parameter>first</Parameter><Parameter>second</Parameter>",
         "Category(root){Parameter()=\"first\"}"},
        {"an Other never has a name, so the first unnamed element wins",
         "<Other/><Category/><Other/><Range/>", "Category(root){Other()}"},
        {"a parameter with only attributes and text keeps the text trimmed and condensed",
         "<Parameter symbol='CFG_T' alias='t'>\n   two \t\n  words  </Parameter>",
         "Category(root){Parameter(CFG_T)=\"two words\"}"},
        {"a parameter with text and a control keeps the control and no text",
         "<Parameter symbol='CFG_C'>text<CheckBox name='IDC_C'/></Parameter>",
         "Category(root){Parameter(CFG_C){CheckBox(IDC_C)=\"0\"}}"},
        {"a parameter with text and an unknown element keeps neither",
         "<Parameter symbol='CFG_U'>text<Driver/></Parameter>", "Category(root){Parameter(CFG_U)}"},
        {"a comment inside a parameter changes nothing",
         "<Parameter symbol='CFG_M'>value<!-- a note --></Parameter>",
         "Category(root){Parameter(CFG_M)=\"value\"}"},
        {"a parameter without text or children", "<Parameter symbol='CFG_E' alias='e'/>",
         "Category(root){Parameter(CFG_E)}"},
        {"controls under a parameter are named by their identifiers, defaults when absent",
         "<Parameter symbol='CFG_P'><SpinBox/><SpinBox/><ComboBox/><CheckBox name='IDC_X'/><CheckBox/>"
         "<RadioButton/><TextBox/></Parameter>",
         "Category(root){Parameter(CFG_P){CheckBox(CheckBox1)=\"0\" ComboBox(ComboBox1) "
         "CheckBox(IDC_X)=\"0\" "
         "RadioButton(Radio1) SpinBox(SpinBox1) TextBox(TextBox1)}}"},
        {"categories nest",
         "<Category name='a'><SubCategory name='b'><Parameter symbol='CFG_D'>1</Parameter></SubCategory>"
         "</Category>",
         "Category(root){Category(a){Category(b){Parameter(CFG_D)=\"1\"}}}"},
        {"a check box keeps its data attribute", "<CheckBox name='c' data='0x10'/>",
         "Category(root){CheckBox(c)=\"0x10\"}"},
    };
    // A row gets a fresh root, so names taken in one row cannot collide with those of the next.
    for (const auto& c : cases) {
        auto root = ReadRoot(c.content);
        EXPECT_EQ(Dump(*root), c.tree) << c.what;
    }
}

// Asks an element of each tag for all ten kinds. Its own kind has to answer with the element
// itself and the other nine with null, so callers can use the As methods as a checked downcast.
TEST(ElementTree, EveryClassAnswersOnlyItsOwnKind) {
    struct Case {
        const char* tag;
        const char* kind;
    } cases[] = {
        {"Category", "Category"}, {"SubCategory", "Category"}, {"Parameter", "Parameter"},
        {"SpinBox", "SpinBox"},   {"TextBox", "TextBox"},      {"RadioButton", "RadioButton"},
        {"CheckBox", "CheckBox"}, {"ComboBox", "ComboBox"},    {"Other", "Other"},
        {"Range", "Range"},
    };
    for (const auto& c : cases) {
        // The factory hands over ownership; the smart pointer deletes the element at the end of
        // the round.
        std::unique_ptr<CZELKQuarnElement> e(CreateQuarnElement(c.tag));
        ASSERT_NE(e, nullptr) << c.tag;
        // Held as a std::string so that the comparison in the lambda looks at characters; two
        // const char pointers would be compared by address.
        const std::string kind = c.kind;
        // Answers of different classes are compared as plain addresses, so the derived object has
        // to start at the same address as its element base.
        auto* self = static_cast<void*>(e.get());
        auto is = [&](void* answer, const char* name) {
            EXPECT_EQ(answer, kind == name ? self : nullptr) << c.tag << " asked " << name;
        };
        is(e->AsSettings(), "Settings");
        is(e->AsCategory(), "Category");
        is(e->AsParameter(), "Parameter");
        is(e->AsSpinBox(), "SpinBox");
        is(e->AsTextBox(), "TextBox");
        is(e->AsRadioButton(), "RadioButton");
        is(e->AsCheckBox(), "CheckBox");
        is(e->AsComboBox(), "ComboBox");
        is(e->AsRange(), "Range");
        is(e->AsOther(), "Other");
    }
    // Matching covers the whole tag, so "Categoryx" is unknown although it begins with a known
    // one. Boost's XML reader stores attributes in a child node called "<xmlattr>", which a walk
    // over a node's children meets like a tag; null for it keeps attributes from becoming
    // elements.
    for (const char* unknown : {"<xmlattr>", "Driver", "Isr", "Item", "Accel", "chips", "", "Categoryx"}) {
        EXPECT_EQ(CreateQuarnElement(unknown), nullptr) << unknown;
    }
    // A null tag counts as unknown and is not dereferenced.
    EXPECT_EQ(CreateQuarnElement(nullptr), nullptr);
}

TEST(ElementTree, ReadersRecordTheirParentExceptOther) {
    auto root = ReadRoot("<Category name='c'><Parameter symbol='p'><SpinBox name='s'/></Parameter>"
                         "<Other/></Category>");
    CZELKQuarnElement* category = root->FindChild("c");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(root->parent, nullptr);
    EXPECT_EQ(category->parent, root.get());
    CZELKQuarnElement* parameter = category->FindChild("p");
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->parent, category);
    ASSERT_NE(parameter->FindChild("s"), nullptr);
    EXPECT_EQ(parameter->FindChild("s")->parent, parameter);
    // The Other has no name and is therefore stored under the empty key.
    ASSERT_NE(category->FindChild(""), nullptr);
    EXPECT_EQ(category->FindChild("")->parent, nullptr) << "an Other reads nothing at all";
    // A parameter read without an alias attribute gives an empty alias.
    EXPECT_EQ(parameter->AsParameter()->GetAlias(), "");
}

// The lookup takes two steps: the symbol among the root's children, then the control's name among
// the children of what was found. Here CFG_USE leads to the parameter and IDC_USE to the check box
// below it.
TEST(ElementTree, FindGrandchildFollowsSymbolThenControlIdentifierExactly) {
    auto root = ReadRoot("<Parameter symbol='CFG_USE'><CheckBox name='IDC_USE'/></Parameter>"
                         "<Parameter symbol='CFG_TEXT'>plain</Parameter>");
    CZELKQuarnElement* found = FindGrandchild(root.get(), "CFG_USE", "IDC_USE");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found->AsCheckBox(), nullptr);
    // The rows fail at different steps. CFG_NONE and cfg_use stop at the first, the latter because
    // letter case counts; IDC_NONE and idc_use stop at the second; CFG_TEXT is found but has text
    // and no children.
    struct Case {
        const char* symbol;
        const char* control;
    } missing[] = {
        {"CFG_NONE", "IDC_USE"}, {"CFG_USE", "IDC_NONE"}, {"cfg_use", "IDC_USE"},
        {"CFG_USE", "idc_use"},  {"CFG_TEXT", "IDC_USE"}, {"", ""},
    };
    for (const auto& c : missing) {
        EXPECT_EQ(FindGrandchild(root.get(), c.symbol, c.control), nullptr) << c.symbol << " " << c.control;
    }
    EXPECT_EQ(FindGrandchild(nullptr, "CFG_USE", "IDC_USE"), nullptr);

    // AddChild accepts a null element, so a key can be present with nothing behind it. The lookup
    // has to test the pointer it found before it goes down a level, and clearing this category at
    // the end of the test has to cope with the null as well.
    CZELKQuarnCategory withNull;
    ASSERT_TRUE(withNull.AddChild({"CFG_NULL", nullptr}));
    EXPECT_EQ(FindGrandchild(&withNull, "CFG_NULL", "IDC_USE"), nullptr);
}

// Counts what happens to it, to see the order of clearing and deleting.
class Probe : public CZELKQuarnCategory {
public:
    // The parameter tag hides the member of the same name and is empty or unspecified after the
    // move, so the body reads this->tag.
    Probe(std::string& log, std::string tag) : log(log), tag(std::move(tag)) { name = this->tag; }
    // The base destructor runs after this body, when the object is no longer a Probe. A Clear
    // called from there does not reach the override below, so it leaves no second entry in the
    // log.
    ~Probe() override { log += "~" + tag + " "; }
    // Writes its entry before calling the base, so a parent's "clear" stands ahead of those of its
    // children.
    void Clear() override {
        log += "clear(" + tag + ") ";
        CZELKQuarnCategory::Clear();
    }

private:
    // A reference shared by the probes of one test. The tests declare the string before the tree,
    // so it is destroyed last and the destructors can still write to it.
    std::string& log;
    std::string tag;
};

TEST(ElementTree, ClearClearsEachChildThenDeletesItDepthFirst) {
    std::string log;
    {
        // The inner block ends the root's life before the last check, which reads what its
        // destructor logged.
        CZELKQuarnCategory root;
        root.name = "root";
        root.data = "kept";
        // Plain new, because a successful AddChild passes ownership to the parent: b belongs to a,
        // and a to the root.
        auto* a = new Probe(log, "a");
        auto* b = new Probe(log, "b");
        ASSERT_TRUE(a->AddChild({"b", b}));
        ASSERT_TRUE(root.AddChild({"a", a}));
        root.Clear();
        // Root clears a, which logs and then clears its own child b and deletes it; only after
        // that is a itself deleted. Deleting a before clearing it would put "~a" ahead of "~b".
        EXPECT_EQ(log, "clear(a) clear(b) ~b ~a ");
        EXPECT_TRUE(root.children.empty());
        // Clear drops the children but not the element's own name and data, and the root can take
        // new children afterwards.
        EXPECT_EQ(root.name, "root");
        EXPECT_EQ(root.data, "kept");

        log.clear();
        ASSERT_TRUE(root.AddChild({"c", new Probe(log, "c")}));
    }
    EXPECT_EQ(log, "clear(c) ~c ") << "the destructor clears the children too";
}

TEST(ElementTree, AddChildRefusesATakenNameAndLeavesTheElementToTheCaller) {
    std::string log;
    CZELKQuarnCategory root;
    auto* first = new Probe(log, "x");
    ASSERT_TRUE(root.AddChild({"x", first}));
    // A refused element still belongs to the caller, so a smart pointer holds it. If AddChild
    // deleted or kept it in spite of returning false, it would be deleted twice.
    auto second = std::make_unique<Probe>(log, "x");
    EXPECT_FALSE(root.AddChild({"x", second.get()}));
    EXPECT_EQ(root.FindChild("x"), first);
    EXPECT_EQ(root.children.size(), 1u);
    // An empty log shows that the refusal neither cleared nor deleted either probe.
    EXPECT_EQ(log, "");
}

TEST(UIContainer, KeepsTheFirstElementOfAnIdentifier) {
    CZELKQuarnCheckBox first;
    CZELKQuarnCheckBox second;
    // Holds pointers to controls on the stack, so neither Clear nor its destructor may delete what
    // it was given.
    CZELKQuarnUIContainer container;
    EXPECT_TRUE(container.IsEmpty());
    EXPECT_TRUE(container.Add("IDC_A", &first));
    EXPECT_FALSE(container.Add("IDC_A", &second));
    // Insert takes the identifier and element as a pair, Add as two arguments; both refuse a taken
    // identifier and leave the first entry in place.
    EXPECT_FALSE(container.Insert({"IDC_A", &second}));
    EXPECT_TRUE(container.Insert({"IDC_B", &second}));
    EXPECT_EQ(container.Find("IDC_A"), &first);
    EXPECT_EQ(container.Find("IDC_B"), &second);
    EXPECT_EQ(container.Find("idc_a"), nullptr);
    EXPECT_EQ(container.Size(), 2u);
    container.Clear();
    EXPECT_TRUE(container.IsEmpty());
    EXPECT_EQ(container.Find("IDC_A"), nullptr);
}

TEST(UIContainer, AControlIsFoundOnlyAsItsOwnKind) {
    CZELKQuarnCheckBox check;
    CZELKQuarnSpinBox spin;
    CZELKQuarnComboBox combo;
    CZELKQuarnUIContainer container;
    container.Add("IDC_CHK", &check);
    container.Add("IDC_SPIN", &spin);
    container.Add("IDC_CB", &combo);
    // The pointer expected from each typed lookup. A row has at most one that is not null, as a
    // control of another kind is reported like a missing one.
    struct Case {
        const char* id;
        CZELKQuarnCheckBox* checkBox;
        CZELKQuarnSpinBox* spinBox;
        CZELKQuarnComboBox* comboBox;
    } cases[] = {
        {"IDC_CHK", &check, nullptr, nullptr},  {"IDC_SPIN", nullptr, &spin, nullptr},
        {"IDC_CB", nullptr, nullptr, &combo},   {"IDC_NONE", nullptr, nullptr, nullptr},
        {"idc_chk", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(container.CheckBoxOf(c.id), c.checkBox);
        EXPECT_EQ(container.SpinBoxOf(c.id), c.spinBox);
        EXPECT_EQ(container.ComboBoxOf(c.id), c.comboBox);
        // The free functions make the same choice from an element already found. For IDC_NONE and
        // idc_chk that element is null, so they have to accept null.
        CZELKQuarnElement* found = container.Find(c.id);
        EXPECT_EQ(CheckBoxOf(found), c.checkBox);
        EXPECT_EQ(SpinBoxOf(found), c.spinBox);
        EXPECT_EQ(ComboBoxOf(found), c.comboBox);
        EXPECT_EQ(EmptyUIContainer.CheckBoxOf(c.id), nullptr);
        EXPECT_EQ(EmptyUIContainer.SpinBoxOf(c.id), nullptr);
        EXPECT_EQ(EmptyUIContainer.ComboBoxOf(c.id), nullptr);
    }
}

template <class T>
concept Changeable = requires(T& c, CZELKQuarnElement* e) {
    // Nothing here is run. The concept holds when all three calls compile for the type.
    c.Clear();
    c.Add("IDC_A", e);
    c.Insert({"IDC_A", e});
};

TEST(UIContainer, TheSharedEmptyContainerCannotBeChanged) {
    // Shows first that the calls are well formed for an ordinary container; otherwise a mistyped
    // call in the concept would make the next assertion pass for the wrong reason.
    static_assert(Changeable<CZELKQuarnUIContainer>);
    static_assert(!Changeable<decltype(EmptyUIContainer)>);
    EXPECT_TRUE(EmptyUIContainer.IsEmpty());
    EXPECT_EQ(EmptyUIContainer.Find("IDC_CHK_UART_USE"), nullptr);
}

} // namespace
