#include "model/quarn/QuarnElementFactory.h"
#include "model/quarn/ZELKQuarnCheckBox.h"
#include "model/quarn/ZELKQuarnComboBox.h"
#include "model/quarn/ZELKQuarnOther.h"
#include "model/quarn/ZELKQuarnRadioButton.h"
#include "model/quarn/ZELKQuarnRange.h"
#include "model/quarn/ZELKQuarnSpinBox.h"
#include "model/quarn/ZELKQuarnTextBox.h"

#include "support/MarkupText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace QUARN;
using testsupport::ParseMarkup;

// The members of a control element as one text, in declared order.
std::string Members(CZELKQuarnElement& e) {
    auto flag = [](bool b) { return b ? std::string("true") : std::string("false"); };
    // Each As call gives null for an element of another class, so the first one that answers
    // decides which members are printed.
    if (auto* c = e.AsCheckBox()) {
        return "name=" + c->name + " enable=" + flag(c->enable) + " text=" + c->text +
               " checked=" + flag(c->checked) + " data=" + c->data;
    }
    if (auto* r = e.AsRadioButton()) {
        return "name=" + r->name + " enable=" + flag(r->enable) + " text=" + r->text +
               " checked=" + flag(r->checked) + " data=" + r->data;
    }
    if (auto* t = e.AsTextBox()) {
        return "name=" + t->name + " enable=" + flag(t->enable) + " text=" + t->text;
    }
    if (auto* g = e.AsRange()) {
        return "name=" + g->name + " lower=" + std::to_string(g->lower) +
               " upper=" + std::to_string(g->upper);
    }
    if (auto* o = e.AsOther()) {
        return "name=" + o->name;
    }
    if (auto* b = e.AsComboBox()) {
        std::string text = "name=" + b->name + " enable=" + flag(b->enable) +
                           " selectedindex=" + std::to_string(b->selectedindex) + " items=";
        // The brackets and the bar keep empty fields visible: an item without text and with data 0
        // prints as [|0], while an empty list prints nothing.
        for (const auto& item : b->items) {
            text += "[" + item.text + "|" + item.data + "]";
        }
        return text;
    }
    if (auto* s = e.AsSpinBox()) {
        std::string text = "name=" + s->name + " enable=" + flag(s->enable) +
                           " lower=" + std::to_string(s->lower) + " upper=" + std::to_string(s->upper) +
                           " pos=" + std::to_string(s->pos) + " base=" + std::to_string(s->base) + " accel=";
        for (const auto& a : s->accel) {
            text += "{" + std::to_string(a.nSec) + "," + std::to_string(a.nInc) + "}";
        }
        return text;
    }
    // Stands for a class that is not handled above. The expected texts all begin with "name=", so
    // this result can't match one by accident.
    return "?";
}

// Makes the element for the markup's tag through the factory and reads it.
std::unique_ptr<CZELKQuarnElement> Read(const std::string& markup, CZELKQuarnElement* parent = nullptr) {
    // The tree ends with this function, so the tests look at elements whose markup is already
    // gone.
    auto tree = ParseMarkup(markup);
    std::unique_ptr<CZELKQuarnElement> e(CreateQuarnElement(tree.front().first.c_str()));
    // The fatal ASSERT form can't be used in a function that returns a value. The failure is
    // recorded here, and the check below keeps a null element from being read.
    EXPECT_NE(e, nullptr) << markup;
    if (e) {
        e->ReadXml(tree.front(), parent);
    }
    return e;
}

// Reading an empty tag is not the same as constructing. It turns the check box's data from empty
// into 0, gives the combo box one item with empty text and data 0, and gives the spin box the step
// {1000,1}. The radio button's data stays empty, and the other classes do not change either.
TEST(ControlElements, DefaultsPerClassWhenConstructedAndWhenReadWithoutAttributes) {
    struct Case {
        const char* tag;
        std::string constructed;
        std::string read;
    } cases[] = {
        {"CheckBox", "name=CheckBox1 enable=true text= checked=false data=",
         "name=CheckBox1 enable=true text= checked=false data=0"},
        {"RadioButton", "name=Radio1 enable=true text= checked=false data=",
         "name=Radio1 enable=true text= checked=false data="},
        {"TextBox", "name=TextBox1 enable=true text=", "name=TextBox1 enable=true text="},
        {"Range", "name= lower=0 upper=0", "name= lower=0 upper=0"},
        {"Other", "name=", "name="},
        {"ComboBox", "name=ComboBox1 enable=true selectedindex=0 items=",
         "name=ComboBox1 enable=true selectedindex=0 items=[|0]"},
        {"SpinBox", "name=SpinBox1 enable=true lower=0 upper=100 pos=0 base=10 accel=",
         "name=SpinBox1 enable=true lower=0 upper=100 pos=0 base=10 accel={1000,1}"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CZELKQuarnElement> constructed(CreateQuarnElement(c.tag));
        ASSERT_NE(constructed, nullptr);
        EXPECT_EQ(Members(*constructed), c.constructed) << c.tag;
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // The added space ends the name, so that Radio1 would not pass for Radio10. Other prints
        // nothing after its name and is compared without the space.
        EXPECT_EQ(Members(*constructed)
                      .rfind("name=" + constructed->GetName() +
                                 (c.constructed.find(' ') == std::string::npos ? "" : " "),
                             0),
                  0u)
            << "GetName gives the name";
        auto read = Read(std::string("<") + c.tag + "/>");
        EXPECT_EQ(Members(*read), c.read) << c.tag;
        EXPECT_TRUE(read->children.empty()) << c.tag;
    }
}

// A flag is true only for the exact word true, so 'TRUE' and '0' both read as false. A number may
// have blanks around it but must otherwise be whole and fit a signed 32-bit integer: ' 12 ' is 12,
// while '12abc', '0x10' and 2147483648 leave the default. An attribute that is present but empty
// replaces the default, as name='' does.
TEST(ControlElements, AttributesReadByTheMarkupConventions) {
    struct Case {
        std::string markup;
        std::string members;
    } cases[] = {
        {"<CheckBox name='IDC_C' enable='false' text='Use' checked='true' data='1'/>",
         "name=IDC_C enable=false text=Use checked=true data=1"},
        {"<CheckBox checked='True' enable='TRUE'/>",
         "name=CheckBox1 enable=false text= checked=false data=0"},
        {"<CheckBox name='' data=''/>", "name= enable=true text= checked=false data="},
        {"<RadioButton name='IDC_R' checked='true' data='2' text='x'/>",
         "name=IDC_R enable=true text=x checked=true data=2"},
        {"<TextBox name='IDC_T' enable='0' text=' padded '/>", "name=IDC_T enable=false text= padded "},
        {"<Range name='r' lower=' 12 ' upper='12abc'/>", "name=r lower=12 upper=0"},
        {"<Range lower='-7' upper='0x10'/>", "name= lower=-7 upper=0"},
        {"<Other name='ignored'/>", "name="},
        {"<SpinBox name='IDC_S' enable='false' lower='-5' upper='abc' pos=' 3 ' base='16'/>",
         "name=IDC_S enable=false lower=-5 upper=100 pos=3 base=16 accel={1000,1}"},
        {"<SpinBox lower='1' upper='2147483648' pos='1e3'/>",
         "name=SpinBox1 enable=true lower=1 upper=100 pos=0 base=10 accel={1000,1}"},
        {"<SpinBox><Accel sec='0' inc='8'/><accel sec='1' inc='1'/><Accel inc='16'/><Accel "
         "sec='x'/></SpinBox>",
         "name=SpinBox1 enable=true lower=0 upper=100 pos=0 base=10 accel={0,8}{1000,16}{1000,1}"},
        {"<SpinBox><Accel inc='0'/></SpinBox>",
         "name=SpinBox1 enable=true lower=0 upper=100 pos=0 base=10 accel={1000,0}"},
        {"<ComboBox name='IDC_CB' enable='false' selectedindex='2'>"
         "<Item text='a' data='1'/><item text='lower case tag'/><Item/><Other/><Item text='b' data='0x10'/>"
         "</ComboBox>",
         "name=IDC_CB enable=false selectedindex=2 items=[a|1][|0][b|0x10]"},
        {"<ComboBox selectedindex='-1'><Accel/></ComboBox>",
         "name=ComboBox1 enable=true selectedindex=-1 items=[|0]"},
    };
    // Child tags must match in case and kind, so accel, item and an Other inside a combo box are
    // passed over. An entry missing a value gets that value's default: an Accel with only inc='16'
    // becomes {1000,16}, and one with sec='x' becomes {1000,1}. An inc of 0 is kept. If no child
    // matches, the list gets its one default entry.
    for (const auto& c : cases) {
        auto e = Read(c.markup);
        EXPECT_EQ(Members(*e), c.members) << c.markup;
    }
}

TEST(ControlElements, ReadersStoreTheParentAndBuildNoChildren) {
    // Declared before the elements that will point to it, so it is still there when they are
    // destroyed.
    CZELKQuarnCheckBox parent;
    for (const char* markup : {"<CheckBox><CheckBox/></CheckBox>", "<RadioButton><Category/></RadioButton>",
                               "<TextBox><Range/></TextBox>", "<Range><SpinBox/></Range>",
                               "<ComboBox><ComboBox/></ComboBox>", "<SpinBox><SpinBox/></SpinBox>"}) {
        auto e = Read(markup, &parent);
        EXPECT_EQ(e->parent, &parent) << markup;
        EXPECT_TRUE(e->children.empty()) << markup;
    }
    // Other is the exception: its reader leaves the parent null although one is passed in.
    auto other = Read("<Other><Category/></Other>", &parent);
    EXPECT_EQ(other->parent, nullptr);
    EXPECT_TRUE(other->children.empty());
}

// The markup is UTF-8. A character with no counterpart gives one question mark whatever its
// length, so the four bytes of the first and the two bytes of the last in the second item each
// shrink to a single one. A byte that is not valid UTF-8 is replaced in the same way, and the text
// around it stays.
TEST(ControlElements, ComboItemTextsAreConvertedToCodePage932) {
    auto e = Read("<ComboBox>"
                  "<Item text='\xE5\x8F\x97\xE4\xBF\xA1 14 \xE3\x83\x90\xE3\x82\xA4\xE3\x83\x88' data='14'/>"
                  "<Item text='\xF0\x9F\x98\x80 and \xC3\xA9'/>"
                  "<Item text='bad \xFF byte'/>"
                  "</ComboBox>");
    auto* combo = e->AsComboBox();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->items.size(), 3u);
    // 受信 14 バイト
    EXPECT_EQ(combo->items[0].text, "\x8E\xF3\x90\x4D 14 \x83\x6F\x83\x43\x83\x67");
    EXPECT_EQ(combo->items[1].text, "? and ?") << "characters without a code page 932 form";
    EXPECT_EQ(combo->items[2].text, "bad ? byte");
}

TEST(ControlElements, ItemDataReadsUnsignedForTheControlAndSignedForTheSearch) {
    auto e = Read("<ComboBox>"
                  "<Item data='0x10'/><Item data='0X10'/><Item data='0xFFFFFFFF'/><Item data='-1'/>"
                  "<Item data='7 bytes'/><Item data='0x10'/><Item data='4294967296'/><Item data='+3'/>"
                  "</ComboBox>");
    auto* combo = e->AsComboBox();
    ASSERT_NE(combo, nullptr);
    struct Value {
        std::uint32_t value;
    } values[] = {{16}, {0}, {4294967295u}, {0}, {7}, {16}, {0}, {0}}; // no sign for the unsigned value
    ASSERT_EQ(combo->items.size(), std::size(values));
    for (std::size_t i = 0; i < combo->items.size(); ++i) {
        EXPECT_EQ(combo->items[i].GetDataValue(), values[i].value) << combo->items[i].data;
    }
    auto position = [&](std::int32_t value) { return combo->FindItemByData(value) - combo->items.begin(); };
    struct Search {
        std::int32_t value;
        std::ptrdiff_t position;
    } searches[] = {
        {16, 0}, // the first of two
        {0, 1},  // 0X10 reads as 0
        {-1, 3}, // eight F digits do not read as a signed number: the decimal -1 is found
        {7, 4},  {3, 7}, {99, static_cast<std::ptrdiff_t>(combo->items.size())},
    };
    for (const auto& s : searches) {
        EXPECT_EQ(position(s.value), s.position) << s.value;
    }

    auto only = Read("<ComboBox><Item data='0xFFFFFFFF'/></ComboBox>");
    auto* single = only->AsComboBox();
    EXPECT_EQ(single->FindItemByData(-1), single->items.end());
    EXPECT_EQ(single->FindItemByData(0), single->items.begin());
}

} // namespace
