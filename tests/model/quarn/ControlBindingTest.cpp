/*
 * Applies elements read from markup to real Win32 controls and checks both the messages sent and
 * the state the controls end in. A test parses a markup string into an element, creates the
 * matching control on the fixture's page, clears the message log and then calls the function under
 * test. That order matters: the page must exist before its controls, and messages from the setup
 * would otherwise stand in the log beside the expected ones. Notifications from the controls reach
 * the page, which hands them to a callback when a test has set one.
 */
#include "model/quarn/ControlBinding.h"

#include "model/quarn/QuarnElementFactory.h"
#include "platform/mfc/Controls.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Focus.h"

#include "support/MarkupText.h"
#include "support/MessageLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace QUARN;
using Log = std::vector<std::string>;

// The styles of the controls on the plug-in's pages.
constexpr DWORD kCheckBoxStyle = BS_AUTOCHECKBOX | WS_TABSTOP;
// Without CBS_SORT the items stay in the order they are added, so a counted position names the
// item just added. The one case that needs a sorted list adds the style itself.
constexpr DWORD kComboStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// ES_AUTOHSCROLL matters to the typing test: without it an edit takes typed characters only as far
// as they fit its width, here 50 pixels, and the length limit might not be what stops the input.
constexpr DWORD kEditStyle = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// UDS_AUTOBUDDY makes the up-down take the window before it in z-order as its buddy, so the edit
// has to be created first. UDS_SETBUDDYINT ties the position to the buddy's text, and
// UDS_NOTHOUSANDS keeps separators out of that text.
constexpr DWORD kSpinStyle =
    UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_HOTTRACK;
constexpr UINT kEditId = 1011;

// The window of a page: hands its controls' commands to the test.
class Page : public CWnd {
public:
    // Empty unless a test sets it. A callback that captures a test's locals by reference must be
    // taken out again before those locals go, because the page belongs to the fixture and outlives
    // them.
    std::function<void(WORD code, int id)> command;

    // A control's WM_COMMAND carries the notification code in the high word of wParam and the
    // control's id in the low word. The callback runs first, and the message then goes on to CWnd,
    // so the usual MFC handling still takes place.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (command) {
            command(HIWORD(wParam), LOWORD(wParam));
        }
        return CWnd::OnCommand(wParam, lParam);
    }
};

// An edit and the up-down control that takes it as its buddy, as a page's spin box is made.
struct SpinPair {
    // Members are destroyed in reverse order, so the up-down goes before the edit it uses as its
    // buddy.
    CEdit edit;
    CSpinButtonCtrl spin;
};

class ControlBinding : public ::testing::Test {
protected:
    // A null class name makes MFC use its own window class. When the page can't be created, the
    // failed assertion keeps the test body from running, so no control is made without a parent.
    void SetUp() override {
        ASSERT_TRUE(
            page.CreateEx(0, nullptr, "page", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr));
    }

    // Controls start in the enable state opposite to the element's, so that the log shows where the
    // binding sets it.
    static DWORD StartState(bool enableToBe) { return WS_VISIBLE | (enableToBe ? WS_DISABLED : 0); }

    // Pass the element's own enable value as enableToBe. EnableWindow sends WM_ENABLE only when
    // the state changes, so a button that already had the right state would leave no such line in
    // the log. Watching begins after Create, which keeps the creation messages out.
    void MakeCheckBox(CButton& button, bool enableToBe) {
        ASSERT_TRUE(button.Create("use", kCheckBoxStyle | StartState(enableToBe), RECT{10, 10, 100, 30},
                                  &page, 1014));
        log.Watch(button, "button");
    }

    // The height of the rectangle, 100 pixels, covers the dropped-down list as well as the field.
    // The extra style is there for the sorted case; the other callers leave it at 0.
    void MakeCombo(CComboBox& combo, bool enableToBe, DWORD extraStyle = 0) {
        ASSERT_TRUE(combo.Create(kComboStyle | extraStyle | StartState(enableToBe), RECT{10, 40, 150, 140},
                                 &page, 1015));
        log.Watch(combo, "combo");
    }

    // The edit comes first because the up-down looks for its buddy at its own creation. Both get
    // the same start state, since the binding is expected to send WM_ENABLE to each of them.
    void MakeSpin(SpinPair& pair, bool enableToBe) {
        ASSERT_TRUE(
            pair.edit.Create(kEditStyle | StartState(enableToBe), RECT{10, 150, 60, 170}, &page, kEditId));
        ASSERT_TRUE(
            pair.spin.Create(kSpinStyle | StartState(enableToBe), RECT{60, 150, 70, 170}, &page, 1012));
        // MFC maps the buddy's handle back to the CWnd object attached to it, so comparing the
        // pointers shows that the up-down took this very edit.
        ASSERT_EQ(pair.spin.GetBuddy(), &pair.edit);
        log.Watch(pair.spin, "spin");
        log.Watch(pair.edit, "edit");
    }

    // Builds the element for the root tag and passes ownership from the factory's raw pointer to
    // the returned one. The cast is not checked at run time, so Element must be the class the
    // factory makes for that tag: markup starting with SpinBox goes with CZELKQuarnSpinBox.
    template <class Element>
    std::unique_ptr<Element> Read(const std::string& markup) {
        // The tree is a member that the next call replaces. Its front is the root node, a pair of
        // the tag name, which picks the class, and the contents.
        tree = testsupport::ParseMarkup(markup);
        std::unique_ptr<CZELKQuarnElement> e(CreateQuarnElement(tree.front().first.c_str()));
        e->ReadXml(tree.front(), nullptr);
        return std::unique_ptr<Element>(static_cast<Element*>(e.release()));
    }

    static std::string Text(const CWnd& wnd) { return platform::WindowText(wnd.m_hWnd); }

    // The controls are locals of the tests, so they are destroyed before the fixture's members.
    // The log and the page are therefore still there while the watched child windows go.
    Page page;
    testsupport::MessageLog log;
    boost::property_tree::ptree tree;
};

// The control starts in the opposite check state in all three cases, so the final state must come
// from the call. Only the lower-case word true counts as checked: with checked='True' a button
// that was checked ends unchecked and gets BM_SETCHECK 0.
TEST_F(ControlBinding, CheckBoxSetsEnableThenCheck) {
    struct Case {
        std::string markup;
        WPARAM before;
        Log log;
        int check;
    } cases[] = {
        {"<CheckBox checked='true'/>",
         BST_UNCHECKED,
         {"button: WM_ENABLE 1", "button: BM_SETCHECK 1"},
         BST_CHECKED},
        {"<CheckBox/>", BST_CHECKED, {"button: WM_ENABLE 1", "button: BM_SETCHECK 0"}, BST_UNCHECKED},
        {"<CheckBox checked='True' enable='false'/>",
         BST_CHECKED,
         {"button: WM_ENABLE 0", "button: BM_SETCHECK 0"},
         BST_UNCHECKED},
    };
    for (const auto& c : cases) {
        auto element = Read<CZELKQuarnCheckBox>(c.markup);
        CButton button;
        MakeCheckBox(button, element->enable);
        button.SetCheck(static_cast<int>(c.before));
        // SetCheck above sends BM_SETCHECK itself, so the log has to be cleared after it and not
        // before.
        log.Clear();
        ApplyCheckBox(button, element.get());
        EXPECT_EQ(log.Lines(), c.log) << c.markup;
        EXPECT_EQ(button.GetCheck(), c.check) << c.markup;
        EXPECT_EQ(button.IsWindowEnabled(), element->enable ? TRUE : FALSE) << c.markup;
    }
}

// What filling a combo box sends: its enabling and emptying, the lines of its items, then the count and the
// selection. The cases differ only in these.
Log ComboLog(bool enable, const Log& items, int selection) {
    Log log{std::string("combo: WM_ENABLE ") + (enable ? "1" : "0"), "combo: CB_RESETCONTENT"};
    log.insert(log.end(), items.begin(), items.end());
    log.push_back("combo: CB_GETCOUNT");
    // The index goes out as the markup gives it, without being fitted to the list. With three
    // items and an index of 5 the message still says 5, and it is the control that answers by
    // selecting nothing.
    log.push_back("combo: CB_SETCURSEL " + std::to_string(selection));
    return log;
}

// Looks at each case from three sides: the messages, the contents read back from the control, and
// the element's search. The search works on the markup's data and not on the control's: with
// setItemData false, '0x20' leaves 0 in the control, yet a search for 32 finds position 1.
TEST_F(ControlBinding, ComboBoxFillsItemsDataAndSelection) {
    using Items = std::vector<std::pair<std::string, DWORD_PTR>>;
    // A value looked for with FindItemByData and the position found, none for the end of the list.
    using Searches = std::vector<std::pair<std::int32_t, std::optional<int>>>;
    struct Case {
        const char* what;
        std::string markup;
        bool setItemData;
        DWORD style;
        Log log;
        Items items;
        int selection;
        Searches searches;
    } cases[] = {
        {.what = "three items and an index past the end leave no selection",
         .markup = "<ComboBox selectedindex='5'><Item text='a'/><Item text='b'/><Item text='c'/></ComboBox>",
         .setItemData = false,
         .style = 0,
         .log =
             ComboLog(true, {"combo: CB_ADDSTRING a", "combo: CB_ADDSTRING b", "combo: CB_ADDSTRING c"}, 5),
         .items = {{"a", 0}, {"b", 0}, {"c", 0}},
         .selection = CB_ERR,
         .searches = {}},
        {.what = "no Item child fills one empty string with data 0",
         .markup = "<ComboBox/>",
         .setItemData = true,
         .style = 0,
         .log = ComboLog(true, {"combo: CB_ADDSTRING ", "combo: CB_SETITEMDATA 0 0"}, 0),
         .items = {{"", 0}},
         .selection = 0,
         .searches = {{0, 0}}},
        {.what = "item data by the hex-or-dec rule as unsigned 32-bit numbers, the search as signed ones",
         .markup = "<ComboBox selectedindex='2' enable='false'><Item text='x' data='0x10'/>"
                   "<Item text='y' data='0X10'/><Item text='z' data='0xFFFFFFFF'/></ComboBox>",
         .setItemData = true,
         .style = 0,
         .log = ComboLog(false,
                         {"combo: CB_ADDSTRING x", "combo: CB_SETITEMDATA 0 16", "combo: CB_ADDSTRING y",
                          "combo: CB_SETITEMDATA 1 0", "combo: CB_ADDSTRING z",
                          "combo: CB_SETITEMDATA 2 4294967295"},
                         2),
         .items = {{"x", 16}, {"y", 0}, {"z", 4294967295u}},
         .selection = 2,
         .searches = {{16, 0}, {0, 1}, {-1, std::nullopt}}},
        {.what = "eight F digits are 4294967295 in the control but 0 to the search",
         .markup = "<ComboBox><Item text='all' data='0xFFFFFFFF'/></ComboBox>",
         .setItemData = true,
         .style = 0,
         .log = ComboLog(true, {"combo: CB_ADDSTRING all", "combo: CB_SETITEMDATA 0 4294967295"}, 0),
         .items = {{"all", 4294967295u}},
         .selection = 0,
         .searches = {{-1, std::nullopt}, {0, 0}}},
        {.what = "without item data the control's data stays 0",
         .markup =
             "<ComboBox selectedindex='1'><Item text='p' data='7'/><Item text='q' data='0x20'/></ComboBox>",
         .setItemData = false,
         .style = 0,
         .log = ComboLog(true, {"combo: CB_ADDSTRING p", "combo: CB_ADDSTRING q"}, 1),
         .items = {{"p", 0}, {"q", 0}},
         .selection = 1,
         .searches = {{32, 1}}},
        // The pages' lists are not sorted; a sorted one shows that the positions are counted, not taken
        // from the control's answers: the data lands on whatever item stands at that position.
        {.what = "positions are counted, not taken from the control's answers",
         .markup =
             "<ComboBox selectedindex='-1'><Item text='b' data='1'/><Item text='a' data='2'/></ComboBox>",
         .setItemData = true,
         .style = CBS_SORT,
         .log = ComboLog(true,
                         {"combo: CB_ADDSTRING b", "combo: CB_SETITEMDATA 0 1", "combo: CB_ADDSTRING a",
                          "combo: CB_SETITEMDATA 1 2"},
                         -1),
         .items = {{"a", 0}, {"b", 2}},
         .selection = CB_ERR,
         .searches = {}},
    };
    for (const auto& c : cases) {
        auto element = Read<CZELKQuarnComboBox>(c.markup);
        CComboBox combo;
        MakeCombo(combo, element->enable, c.style);
        log.Clear();
        // In the sorted case 'b' is added and data 1 is set at position 0, which is 'b'. Adding
        // 'a' then moves 'b' to position 1, where data 2 replaces the 1. So 'b' ends with 2 and
        // 'a', now at position 0, keeps 0.
        ApplyComboBox(combo, element.get(), c.setItemData);
        // The log is compared before anything is read back, because GetCount and the other reads
        // below send messages to the same watched control.
        EXPECT_EQ(log.Lines(), c.log) << c.what;
        Items items;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            items.emplace_back(text.GetString(), combo.GetItemData(i));
        }
        EXPECT_EQ(items, c.items) << c.what;
        EXPECT_EQ(combo.GetCurSel(), c.selection) << c.what;
        EXPECT_EQ(combo.IsWindowEnabled(), element->enable ? TRUE : FALSE) << c.what;
        for (const auto& [value, position] : c.searches) {
            auto found = element->FindItemByData(value);
            std::optional<int> at;
            // An iterator at the end means not found and leaves the optional empty, which keeps a
            // miss apart from a hit at position 0.
            if (found != element->items.end()) {
                at = static_cast<int>(found - element->items.begin());
            }
            EXPECT_EQ(at, position) << c.what << ": search for " << value;
        }
    }
}

// The markup gives the first item's text as UTF-8 bytes, and the control must hold it in code page
// 932. Applying the element twice shows that the second call replaces the list: appending would
// give four items instead of two.
TEST_F(ControlBinding, ComboBoxRefillsAndShowsCodePage932Texts) {
    auto element =
        Read<CZELKQuarnComboBox>("<ComboBox selectedindex='1'><Item text='\xE9\x80\x81\xE4\xBF\xA1' "
                                 "data='3'/><Item text='2' data='7'/>"
                                 "</ComboBox>");
    CComboBox combo;
    MakeCombo(combo, element->enable);
    ApplyComboBox(combo, element.get(), true);
    // Moves the selection away from the markup's index, so that finding 1 at the end proves that
    // the second call set it.
    combo.SetCurSel(0);
    ApplyComboBox(combo, element.get(), true);
    ASSERT_EQ(combo.GetCount(), 2) << "every call starts from an empty list";
    CString first;
    combo.GetLBText(0, first);
    EXPECT_EQ(std::string(first.GetString()), platform::Utf8ToCp932("送信"));
    EXPECT_EQ(combo.GetItemData(0), 3u);
    EXPECT_EQ(combo.GetItemData(1), 7u);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(Text(combo), "2") << "the field shows the selected item";
}

// What applying a spin box sends: the up-down's range, steps, base, position and enabling, then its
// buddy's text, limit and enabling. The cases differ only in these values.
Log SpinLog(const std::string& range, const std::string& accel, int base, const std::string& position,
            bool enable, const std::string& text) {
    const std::string enabled = enable ? "1" : "0";
    // The range has to come before the position, because the up-down holds a new position to the
    // range in force at that moment: -5 can stand only once the lower end is -10. The limit of 10
    // characters is enough for 4294967295, the longest decimal text of an unsigned 32-bit number.
    return {"spin: UDM_SETRANGE32 " + range,
            "spin: UDM_SETACCEL " + accel,
            "spin: UDM_SETBASE " + std::to_string(base),
            "spin: UDM_SETPOS32 0 " + position,
            "spin: WM_ENABLE " + enabled,
            "edit: WM_SETTEXT " + text,
            "edit: EM_LIMITTEXT 10",
            "edit: WM_ENABLE " + enabled};
}

// Attributes that are missing or can't be read leave the defaults: upper='abc' gives 100, and
// without an Accel child there is one step of {1000,1}. A negative position reaches the up-down as
// it is but the buddy as an unsigned number: -5 becomes 4294967296 - 5 = 4294967291.
TEST_F(ControlBinding, SpinBoxSetsTheUpDownThenItsBuddy) {
    struct Case {
        std::string markup;
        Log log;
        int lower;
        int upper;
        std::vector<std::pair<UINT, UINT>> accel;
        UINT base;
        int position;
        std::string text;
    } cases[] = {
        {.markup = "<SpinBox/>",
         .log = SpinLog("0 100", "1 {1000,1}", 10, "0", true, "0"),
         .lower = 0,
         .upper = 100,
         .accel = {{1000, 1}},
         .base = 10,
         .position = 0,
         .text = "0"},
        {.markup = "<SpinBox lower='-5' upper='abc' pos='42' enable='false'><Accel sec='0' inc='8'/>"
                   "<Accel sec='2' inc='64'/></SpinBox>",
         .log = SpinLog("-5 100", "2 {0,8} {2,64}", 10, "42", false, "42"),
         .lower = -5,
         .upper = 100,
         .accel = {{0, 8}, {2, 64}},
         .base = 10,
         .position = 42,
         .text = "42"},
        {.markup = "<SpinBox base='16'/>",
         .log = SpinLog("0 100", "1 {1000,1}", 16, "0", true, "0"),
         .lower = 0,
         .upper = 100,
         .accel = {{1000, 1}},
         .base = 16,
         .position = 0,
         .text = "0"},
        // The buddy shows the position as the unsigned number it is to the control.
        {.markup = "<SpinBox lower='-10' pos='-5'/>",
         .log = SpinLog("-10 100", "1 {1000,1}", 10, "-5", true, "4294967291"),
         .lower = -10,
         .upper = 100,
         .accel = {{1000, 1}},
         .base = 10,
         .position = -5,
         .text = "4294967291"},
        // The control holds a position outside its range at the nearest end; the buddy shows the
        // markup's position all the same.
        {.markup = "<SpinBox upper='50' pos='80'/>",
         .log = SpinLog("0 50", "1 {1000,1}", 10, "80", true, "80"),
         .lower = 0,
         .upper = 50,
         .accel = {{1000, 1}},
         .base = 10,
         .position = 50,
         .text = "80"},
    };
    for (const auto& c : cases) {
        auto element = Read<CZELKQuarnSpinBox>(c.markup);
        SpinPair pair;
        MakeSpin(pair, element->enable);
        log.Clear();
        ApplySpinBox(pair.spin, element.get(), pair.edit);
        EXPECT_EQ(log.Lines(), c.log) << c.markup;

        int lower = 0;
        int upper = 0;
        pair.spin.GetRange32(lower, upper);
        EXPECT_EQ(lower, c.lower) << c.markup;
        EXPECT_EQ(upper, c.upper) << c.markup;
        // Asked with no buffer, GetAccel gives the number of entries. That number sizes the vector
        // which the second call fills.
        std::vector<UDACCEL> accel(pair.spin.GetAccel(0, nullptr));
        pair.spin.GetAccel(static_cast<int>(accel.size()), accel.data());
        std::vector<std::pair<UINT, UINT>> steps;
        for (const UDACCEL& entry : accel) {
            steps.emplace_back(entry.nSec, entry.nInc);
        }
        EXPECT_EQ(steps, c.accel) << c.markup;
        EXPECT_EQ(pair.spin.GetBase(), c.base) << c.markup;
        EXPECT_EQ(pair.spin.GetPos32(), c.position) << c.markup;
        EXPECT_EQ(Text(pair.edit), c.text) << c.markup;
        EXPECT_EQ(pair.edit.GetLimitText(), 10u) << c.markup;
        EXPECT_EQ(pair.spin.IsWindowEnabled(), element->enable ? TRUE : FALSE) << c.markup;
        EXPECT_EQ(pair.edit.IsWindowEnabled(), element->enable ? TRUE : FALSE) << c.markup;
    }
}

// The text is read as an unsigned number from its leading digits, held to the range and then
// raised to a multiple of the step. With range 0 to 255 and step 8, 9 becomes 16, while 250 would
// become 256 and falls back to 248. With range 10 to 12, 11 would become 16, the multiple below is
// 8 and too low, so upper is taken. Text without a number, or with one above 4294967295, counts as
// 0 and ends at lower when there is no step.
TEST_F(ControlBinding, NormalizeSpinEditKeepsTheTextInRangeOnTheStep) {
    struct Case {
        std::string bounds; // attributes and Accel children of the spin box
        std::string text;
        std::string result;
    } cases[] = {
        // lower 1, upper 255, step 1
        {"lower='1' upper='255'", "007", "7"},
        {"lower='1' upper='255'", "000", "1"},
        {"lower='1' upper='255'", "", "1"},
        {"lower='1' upper='255'", "300", "255"},
        {"lower='1' upper='255'", "12345678901", "1"},
        {"lower='1' upper='255'", "abc", "1"},
        {"lower='1' upper='255'", " 42 ", "42"},
        {"lower='1' upper='255'", "\t42\r\n", "42"},
        {"lower='1' upper='255'", "12abc", "12"},
        {"lower='1' upper='255'", "-5", "1"},
        {"lower='1' upper='255'", "0000000000042", "42"},
        {"lower='1' upper='255'", "4294967295", "255"},
        {"lower='1' upper='255'", "4294967296", "1"},
        // lower 0, upper 255, step 8
        {"lower='0' upper='255'><Accel inc='8'/", "9", "16"},
        {"lower='0' upper='255'><Accel inc='8'/", "16", "16"},
        {"lower='0' upper='255'><Accel inc='8'/", "0", "0"},
        // Raised above upper by the step: the largest multiple not above upper.
        {"lower='0' upper='255'><Accel inc='8'/", "250", "248"},
        {"lower='0' upper='255'><Accel inc='8'/", "999", "248"},
        // No multiple of the step at or above lower within the range: upper.
        {"lower='10' upper='12'><Accel inc='8'/", "11", "12"},
        // lower not on the step: the value may stand above lower, still within the range.
        {"lower='1' upper='255'><Accel inc='8'/", "0", "8"},
        // Only the first entry is the step.
        {"lower='0' upper='100'><Accel inc='5'/><Accel inc='50'/", "7", "10"},
        // A first step of 0 is no step.
        {"lower='0' upper='255'><Accel inc='0'/><Accel inc='8'/", "13", "13"},
        // Bounds compare as unsigned 32-bit numbers: upper -1 is the largest of them.
        {"lower='0' upper='-1'><Accel inc='16'/", "4294967295", "4294967280"},
        {"lower='0' upper='-1'", "4294967295", "4294967295"},
        {"lower='-5' upper='100'", "50", "4294967291"},
    };
    for (const auto& c : cases) {
        // Bounds that hold an Accel child close the start tag themselves and leave off the last
        // bracket, which is added here. So "lower='0' upper='255'><Accel inc='8'/" becomes a
        // SpinBox with one complete Accel inside it.
        std::string markup = "<SpinBox " + c.bounds + "></SpinBox>";
        auto element = Read<CZELKQuarnSpinBox>(markup);
        SpinPair pair;
        MakeSpin(pair, true);
        // Text set by the program is held neither to the digits-only style nor to the length limit.
        pair.edit.SetWindowText(c.text.c_str());
        // ApplySpinBox has not run on this pair, so the range and the step can come only from the
        // element and not from the up-down.
        NormalizeSpinEdit(&pair.edit, element.get());
        EXPECT_EQ(Text(pair.edit), c.result) << markup << " text '" << c.text << "'";
    }
}

// The up-down is watched as well, so the expected log also shows that normalising sends it none of
// the watched messages.
TEST_F(ControlBinding, NormalizeSpinEditReadsThenWritesTheEditOnly) {
    auto element = Read<CZELKQuarnSpinBox>("<SpinBox lower='1' upper='255'/>");
    SpinPair pair;
    MakeSpin(pair, true);
    pair.edit.SetWindowText("007");
    log.Clear();
    NormalizeSpinEdit(&pair.edit, element.get());
    // The 4 is the buffer size: three characters of "007" and the terminating null.
    EXPECT_EQ(log.Lines(), (Log{"edit: WM_GETTEXTLENGTH", "edit: WM_GETTEXT 4", "edit: WM_SETTEXT 7"}));
}

// As a page binds it: the spin box set up from the markup, a person typing into the buddy, and the text
// normalised when the focus leaves it.
TEST_F(ControlBinding, NormalizeSpinEditOnLeavingTheBuddyAfterTyping) {
    auto element = Read<CZELKQuarnSpinBox>("<SpinBox lower='1' upper='255'><Accel inc='8'/></SpinBox>");
    SpinPair pair;
    MakeSpin(pair, true);
    ApplySpinBox(pair.spin, element.get(), pair.edit);
    int normalised = 0;
    // The callback holds the pair, the element and the counter by reference. It is set after
    // ApplySpinBox, and it reacts to EN_KILLFOCUS from the buddy alone, so other commands do not
    // count.
    page.command = [&](WORD code, int id) {
        if (code == EN_KILLFOCUS && id == static_cast<int>(kEditId)) {
            ++normalised;
            NormalizeSpinEdit(&pair.edit, element.get());
        }
    };

    // The cases run one after another on the same edit. In the first, the eleventh digit is
    // refused, 1234567890 is held to 255, and the step of 8 brings it down to 248. In the last,
    // empty text counts as 0, is raised to the lower end 1 and then to the step, 8.
    struct Case {
        const char* typed;
        const char* shown; // after typing, held to the limit of ten characters
        const char* left;  // after the focus has left
        int position;
    } cases[] = {
        {"12345678901", "1234567890", "248", 248},
        {"9", "9", "16", 16},
        {"", "", "8", 8},
    };
    for (const auto& c : cases) {
        SetFocus(pair.edit);
        // Selecting everything and clearing it removes the text left by the case before.
        pair.edit.SetSel(0, -1);
        SendMessageA(pair.edit, WM_CLEAR, 0, 0);
        for (const char* key = c.typed; *key != '\0'; ++key) {
            // WM_CHAR passes through the edit's checks for typed input, the digits-only style and
            // the length limit, which SetWindowText does not. The cast keeps a character above 127
            // from being extended to a negative value.
            SendMessageA(pair.edit, WM_CHAR, static_cast<unsigned char>(*key), 0);
        }
        EXPECT_EQ(Text(pair.edit), c.shown) << c.typed;
        int before = normalised;
        // Moving the focus sends the notification before SetFocus returns, so the callback has
        // already run when the next line compares the counter.
        SetFocus(page);
        EXPECT_EQ(normalised, before + 1) << c.typed;
        EXPECT_EQ(Text(pair.edit), c.left) << c.typed;
        // Starts as TRUE so that the FALSE expected below must have been written by the call.
        // GetPos32 takes the position from the buddy's text and reports an error when that text is
        // no number in the range.
        BOOL error = TRUE;
        EXPECT_EQ(pair.spin.GetPos32(&error), c.position) << c.typed;
        EXPECT_FALSE(error) << "the up-down reads the normalised text: " << c.typed;
    }
    // The callback refers to locals of this test, and destroying the controls can still send
    // commands to the page.
    page.command = nullptr;
}

// Three kinds of missing edit: a null pointer, a CWnd that never had a window, and a CWnd whose
// handle outlived its window. There is no text to compare, so the test passes when the calls
// simply return.
TEST_F(ControlBinding, NormalizeSpinEditDoesNothingWithoutALiveEdit) {
    auto element = Read<CZELKQuarnSpinBox>("<SpinBox lower='1' upper='255'/>");
    NormalizeSpinEdit(nullptr, element.get());
    CWnd unattached;
    NormalizeSpinEdit(&unattached, element.get());

    // A handle kept after its window has gone.
    HWND gone = CreateWindowExA(0, WC_EDITA, "007", WS_CHILD | kEditStyle, 0, 0, 50, 20, page, nullptr,
                                nullptr, nullptr);
    ASSERT_TRUE(DestroyWindow(gone));
    CWnd stale;
    stale.m_hWnd = gone;
    NormalizeSpinEdit(&stale, element.get());
    // Confirms that the handle still named no window after the call, so its value had not been
    // given to a new one.
    EXPECT_FALSE(IsWindow(gone));
}

} // namespace
