#include "model/quarn/ControlBinding.h"

#include "model/quarn/QuarnElementFactory.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"

#include "support/MarkupText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QUARN;

// A control that records every message it receives, in one log shared by all such controls, and answers
// the combo-box and text messages as the real controls do.
struct ControlState {
    std::string label;
    bool sorted = false;
    std::vector<std::pair<std::string, LPARAM>> items;
    int selection = -1;
    WPARAM check = BST_UNCHECKED;
};

std::vector<std::string> g_log;
std::map<HWND, ControlState> g_controls;

std::string Signed(WPARAM value) {
    return std::to_string(static_cast<int>(value));
}

LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto found = g_controls.find(window);
    if (found == g_controls.end()) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    ControlState& state = found->second;
    auto log = [&](const std::string& text) { g_log.push_back(state.label + ": " + text); };
    switch (message) {
    case WM_ENABLE:
        log("WM_ENABLE " + std::to_string(wParam));
        return 0;
    case WM_SETTEXT:
        log(std::string("WM_SETTEXT ") + reinterpret_cast<LPCSTR>(lParam));
        break;
    case WM_GETTEXT:
        log("WM_GETTEXT");
        break;
    case WM_GETTEXTLENGTH:
        log("WM_GETTEXTLENGTH");
        break;
    case BM_SETCHECK:
        log("BM_SETCHECK " + std::to_string(wParam));
        state.check = wParam;
        return 0;
    case CB_RESETCONTENT:
        log("CB_RESETCONTENT");
        state.items.clear();
        state.selection = -1;
        return 0;
    case CB_ADDSTRING: {
        std::string text = reinterpret_cast<LPCSTR>(lParam);
        log("CB_ADDSTRING " + text);
        auto at = state.items.end();
        if (state.sorted) {
            at = std::find_if(state.items.begin(), state.items.end(),
                              [&](const auto& item) { return text < item.first; });
        }
        at = state.items.insert(at, {text, 0});
        return at - state.items.begin();
    }
    case CB_SETITEMDATA:
        log("CB_SETITEMDATA " + Signed(wParam) + " " + std::to_string(lParam));
        if (wParam >= state.items.size()) {
            return CB_ERR;
        }
        state.items[wParam].second = lParam;
        return TRUE;
    case CB_GETCOUNT:
        log("CB_GETCOUNT");
        return static_cast<LRESULT>(state.items.size());
    case CB_SETCURSEL: {
        log("CB_SETCURSEL " + Signed(wParam));
        int index = static_cast<int>(wParam);
        if (index < 0 || index >= static_cast<int>(state.items.size())) {
            state.selection = -1;
            return CB_ERR;
        }
        state.selection = index;
        return index;
    }
    case UDM_SETRANGE32:
        log("UDM_SETRANGE32 " + Signed(wParam) + " " + std::to_string(static_cast<int>(lParam)));
        return 0;
    case UDM_SETACCEL: {
        std::string steps;
        const auto* accel = reinterpret_cast<const UDACCEL*>(lParam);
        for (WPARAM i = 0; i < wParam; ++i) {
            steps += " {" + std::to_string(accel[i].nSec) + "," + std::to_string(accel[i].nInc) + "}";
        }
        log("UDM_SETACCEL " + std::to_string(wParam) + steps);
        return TRUE;
    }
    case UDM_SETBASE:
        log("UDM_SETBASE " + std::to_string(wParam));
        return 10;
    case UDM_SETPOS32:
        log("UDM_SETPOS32 " + std::to_string(wParam) + " " + std::to_string(static_cast<int>(lParam)));
        return 0;
    case EM_LIMITTEXT:
        log("EM_LIMITTEXT " + std::to_string(wParam));
        return 0;
    default:
        log("message " + std::to_string(message));
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class ControlBinding : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = RecordingProcedure;
        windowClass.lpszClassName = "RecordingControl";
        RegisterClassA(&windowClass);
    }
    void SetUp() override {
        parent =
            CreateWindowExA(0, "RecordingControl", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        DestroyWindow(parent);
        g_controls.clear();
        g_log.clear();
    }

    // A control that starts in the opposite enable state, so that the log shows where the binding sets it.
    std::unique_ptr<CWnd> Control(const std::string& label, bool enableToBe, bool sorted = false) {
        auto wnd = std::make_unique<CWnd>();
        wnd->m_hWnd = CreateWindowExA(0, "RecordingControl", "", WS_CHILD | (enableToBe ? WS_DISABLED : 0), 0,
                                      0, 10, 10, parent, nullptr, nullptr, nullptr);
        ControlState state;
        state.label = label;
        state.sorted = sorted;
        g_controls[wnd->m_hWnd] = state;
        g_log.clear();
        return wnd;
    }

    template <class Element>
    std::unique_ptr<Element> Read(const std::string& markup) {
        tree = testsupport::ParseMarkup(markup);
        std::unique_ptr<CZELKQuarnElement> e(CreateQuarnElement(tree.front().first.c_str()));
        e->ReadXml(tree.front(), nullptr);
        return std::unique_ptr<Element>(static_cast<Element*>(e.release()));
    }

    static std::string Text(CWnd& wnd) {
        char buffer[64];
        GetWindowTextA(wnd.GetSafeHwnd(), buffer, sizeof buffer);
        return buffer;
    }

    HWND parent = nullptr;
    boost::property_tree::ptree tree;
};

using Log = std::vector<std::string>;

TEST_F(ControlBinding, CheckBoxSetsEnableThenCheck) {
    struct Case {
        std::string markup;
        Log log;
        WPARAM check;
    } cases[] = {
        {"<CheckBox checked='true'/>", {"button: WM_ENABLE 1", "button: BM_SETCHECK 1"}, BST_CHECKED},
        {"<CheckBox/>", {"button: WM_ENABLE 1", "button: BM_SETCHECK 0"}, BST_UNCHECKED},
        {"<CheckBox checked='True' enable='false'/>",
         {"button: WM_ENABLE 0", "button: BM_SETCHECK 0"},
         BST_UNCHECKED},
    };
    for (const auto& c : cases) {
        auto element = Read<CZELKQuarnCheckBox>(c.markup);
        auto button = Control("button", element->enable);
        ApplyCheckBox(*button, element.get());
        EXPECT_EQ(g_log, c.log) << c.markup;
        EXPECT_EQ(g_controls[button->m_hWnd].check, c.check) << c.markup;
        EXPECT_EQ(IsWindowEnabled(button->m_hWnd), element->enable ? TRUE : FALSE) << c.markup;
    }
}

TEST_F(ControlBinding, ComboBoxFillsItemsDataAndSelection) {
    struct Case {
        const char* what;
        std::string markup;
        bool setItemData;
        bool sorted;
        Log log;
        int selection;
    } cases[] = {
        {"three items and an index past the end leave no selection",
         "<ComboBox selectedindex='5'><Item text='a'/><Item text='b'/><Item text='c'/></ComboBox>",
         false,
         false,
         {"combo: WM_ENABLE 1", "combo: CB_RESETCONTENT", "combo: CB_ADDSTRING a", "combo: CB_ADDSTRING b",
          "combo: CB_ADDSTRING c", "combo: CB_GETCOUNT", "combo: CB_SETCURSEL 5"},
         -1},
        {"no Item child fills one empty string with data 0",
         "<ComboBox/>",
         true,
         false,
         {"combo: WM_ENABLE 1", "combo: CB_RESETCONTENT", "combo: CB_ADDSTRING ", "combo: CB_SETITEMDATA 0 0",
          "combo: CB_GETCOUNT", "combo: CB_SETCURSEL 0"},
         0},
        {"item data by the hex-or-dec rule as unsigned 32-bit numbers",
         "<ComboBox selectedindex='2' enable='false'><Item text='x' data='0x10'/><Item text='y' data='0X10'/>"
         "<Item text='z' data='0xFFFFFFFF'/></ComboBox>",
         true,
         false,
         {"combo: WM_ENABLE 0", "combo: CB_RESETCONTENT", "combo: CB_ADDSTRING x",
          "combo: CB_SETITEMDATA 0 16", "combo: CB_ADDSTRING y", "combo: CB_SETITEMDATA 1 0",
          "combo: CB_ADDSTRING z", "combo: CB_SETITEMDATA 2 4294967295", "combo: CB_GETCOUNT",
          "combo: CB_SETCURSEL 2"},
         2},
        {"positions are counted, not taken from the control's answers",
         "<ComboBox selectedindex='-1'><Item text='b' data='1'/><Item text='a' data='2'/></ComboBox>",
         true,
         true,
         {"combo: WM_ENABLE 1", "combo: CB_RESETCONTENT", "combo: CB_ADDSTRING b",
          "combo: CB_SETITEMDATA 0 1", "combo: CB_ADDSTRING a", "combo: CB_SETITEMDATA 1 2",
          "combo: CB_GETCOUNT", "combo: CB_SETCURSEL -1"},
         -1},
    };
    for (const auto& c : cases) {
        auto element = Read<CZELKQuarnComboBox>(c.markup);
        auto combo = Control("combo", element->enable, c.sorted);
        ApplyComboBox(*combo, element.get(), c.setItemData);
        EXPECT_EQ(g_log, c.log) << c.what;
        EXPECT_EQ(g_controls[combo->m_hWnd].selection, c.selection) << c.what;
        EXPECT_EQ(IsWindowEnabled(combo->m_hWnd), element->enable ? TRUE : FALSE) << c.what;
    }
}

TEST_F(ControlBinding, ComboBoxRefillsAndShowsCodePage932Texts) {
    auto element =
        Read<CZELKQuarnComboBox>("<ComboBox selectedindex='1'><Item text='\xE9\x80\x81\xE4\xBF\xA1' "
                                 "data='3'/><Item text='2' data='7'/>"
                                 "</ComboBox>");
    auto combo = Control("combo", element->enable);
    ApplyComboBox(*combo, element.get(), true);
    ApplyComboBox(*combo, element.get(), true);
    const auto& items = g_controls[combo->m_hWnd].items;
    ASSERT_EQ(items.size(), 2u) << "every call starts from an empty list";
    EXPECT_EQ(items[0].first, platform::Utf8ToCp932("送信"));
    EXPECT_EQ(items[0].second, 3);
    EXPECT_EQ(items[1].second, 7);
    EXPECT_EQ(g_controls[combo->m_hWnd].selection, 1);
}

TEST_F(ControlBinding, SpinBoxSetsTheUpDownThenItsBuddy) {
    struct Case {
        std::string markup;
        Log log;
    } cases[] = {
        {"<SpinBox/>",
         {"spin: UDM_SETRANGE32 0 100", "spin: UDM_SETACCEL 1 {1000,1}", "spin: UDM_SETBASE 10",
          "spin: UDM_SETPOS32 0 0", "spin: WM_ENABLE 1", "edit: WM_SETTEXT 0", "edit: EM_LIMITTEXT 10",
          "edit: WM_ENABLE 1"}},
        {"<SpinBox lower='-5' upper='abc' pos='42' base='16' enable='false'><Accel sec='0' inc='8'/>"
         "<Accel sec='2' inc='64'/></SpinBox>",
         {"spin: UDM_SETRANGE32 -5 100", "spin: UDM_SETACCEL 2 {0,8} {2,64}", "spin: UDM_SETBASE 16",
          "spin: UDM_SETPOS32 0 42", "spin: WM_ENABLE 0", "edit: WM_SETTEXT 42", "edit: EM_LIMITTEXT 10",
          "edit: WM_ENABLE 0"}},
        // The position is shown as the unsigned number the control holds.
        {"<SpinBox lower='-10' pos='-5'/>",
         {"spin: UDM_SETRANGE32 -10 100", "spin: UDM_SETACCEL 1 {1000,1}", "spin: UDM_SETBASE 10",
          "spin: UDM_SETPOS32 0 -5", "spin: WM_ENABLE 1", "edit: WM_SETTEXT 4294967291",
          "edit: EM_LIMITTEXT 10", "edit: WM_ENABLE 1"}},
    };
    for (const auto& c : cases) {
        auto element = Read<CZELKQuarnSpinBox>(c.markup);
        auto spin = Control("spin", element->enable);
        auto edit = Control("edit", element->enable);
        ApplySpinBox(*spin, element.get(), *edit);
        EXPECT_EQ(g_log, c.log) << c.markup;
        EXPECT_EQ(IsWindowEnabled(edit->m_hWnd), element->enable ? TRUE : FALSE);
    }
}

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
        std::string markup = "<SpinBox " + c.bounds + "></SpinBox>";
        auto element = Read<CZELKQuarnSpinBox>(markup);
        auto edit = Control("edit", true);
        SetWindowTextA(edit->m_hWnd, c.text.c_str());
        NormalizeSpinEdit(edit.get(), element.get());
        EXPECT_EQ(Text(*edit), c.result) << markup << " text '" << c.text << "'";
    }
}

TEST_F(ControlBinding, NormalizeSpinEditReadsThenWritesTheEditOnly) {
    auto element = Read<CZELKQuarnSpinBox>("<SpinBox lower='1' upper='255'/>");
    auto edit = Control("edit", true);
    SetWindowTextA(edit->m_hWnd, "007");
    g_log.clear();
    NormalizeSpinEdit(edit.get(), element.get());
    EXPECT_EQ(g_log, (Log{"edit: WM_GETTEXTLENGTH", "edit: WM_GETTEXT", "edit: WM_SETTEXT 7"}));
}

TEST_F(ControlBinding, NormalizeSpinEditDoesNothingWithoutALiveEdit) {
    auto element = Read<CZELKQuarnSpinBox>("<SpinBox lower='1' upper='255'/>");
    NormalizeSpinEdit(nullptr, element.get());
    CWnd unattached;
    NormalizeSpinEdit(&unattached, element.get());
    auto edit = Control("edit", true);
    HWND gone = edit->m_hWnd;
    DestroyWindow(gone);
    g_log.clear();
    NormalizeSpinEdit(edit.get(), element.get());
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(IsWindow(gone));
}

} // namespace
