// ks7host over the sample installation, on the plug-in's real pages: what `show` prints, and a person's
// actions on every kind of page. The sample chip has two cores, two UARTs and one Ethernet controller, so
// the forms of one project entry are: 0 and 1 the cores, 2 the interrupt controller, 3 the timer, 4 and 5
// the UARTs, 6 the Ethernet controller.
#include "Ks7HostProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <sstream>

namespace {

using json = nlohmann::ordered_json;
using testsupport::Ran;

constexpr int kCoreForm = 0;
constexpr int kIntcForm = 2;
constexpr int kTimerForm = 3;
constexpr int kUartForm = 4;
constexpr int kEtherForm = 6;

class Ks7HostPages : public ::testing::Test {
protected:
    // ks7host with the sample installation's options, opening the sample project before the actions.
    Ran RunSample(const std::vector<std::string>& actions, bool asJson = true) {
        std::vector<std::string> args = testsupport::SampleHostOptions();
        if (asJson) {
            args.push_back("--json");
        }
        args.insert(args.end(), {"open", std::string(KS7_SOURCE_DIR) + "/samples/projects/DualCore.7cf"});
        args.insert(args.end(), actions.begin(), actions.end());
        return testsupport::RunHost(folder.path, args);
    }

    Ran RunSample(const std::string& actions) { return RunSample(testsupport::Words(actions)); }

    static const json& Action(const Ran& ran, const std::string& name, std::size_t nth = 0) {
        for (const json& line : ran.lines) {
            if (line.value("action", "") == name && nth-- == 0) {
                return line;
            }
        }
        static const json kNone = json::object();
        ADD_FAILURE() << "no " << name << " action in\n" << ran.out << ran.err;
        return kNone;
    }

    // The visible control with the id in the nth `show`'s tree (else the first of that id).
    static json Control(const Ran& ran, int id, std::size_t nthShow = 0) {
        const json& show = Action(ran, "show", nthShow);
        json found;
        json visible;
        std::function<void(const json&)> walk = [&](const json& node) {
            if (node.value("id", 0) == id) {
                if (found.is_null()) {
                    found = node;
                }
                if (visible.is_null() && node.value("visible", false)) {
                    visible = node;
                }
            }
            for (const json& child : node.value("children", json::array())) {
                walk(child);
            }
        };
        for (const json& node : show.value("tree", json::array())) {
            walk(node);
        }
        EXPECT_FALSE(found.is_null()) << "no control " << id << " in show " << nthShow;
        return visible.is_null() ? found : visible;
    }

    // The object records of a kind ("add", "remove", "update") in order, as "ID imask" or "NO hdr"; only
    // those that came with the named action when one is given.
    static std::vector<std::string> Objects(const Ran& ran, const std::string& message, const char* field,
                                            const std::string& during = "") {
        std::vector<std::string> objects;
        std::vector<std::string> pending;
        for (const json& line : ran.lines) {
            if (line.contains("action")) {
                if (during.empty() || line["action"] == during) {
                    objects.insert(objects.end(), pending.begin(), pending.end());
                }
                pending.clear();
            } else if (line.value("record", "") == "object" && line["message"] == message) {
                const json& fields = line["fields"];
                pending.push_back(fields.value("id", fields.value("no", "")) + " " + fields.value(field, ""));
            }
        }
        return objects;
    }

    testsupport::TempFolder folder;
};

// The printed page is compared with the checked-in text, so a change to the timer template or to what the
// sample markup and project give it shows in review. To take a wanted change: run
//   ks7host <sample options> open samples/projects/DualCore.7cf show 3
// and copy the tree's lines, without their first two blanks, into tests/fixtures/pages/timer-page.txt.
TEST_F(Ks7HostPages, TheTimerPagePrintsAsCheckedIn) {
    Ran ran = RunSample({"show", std::to_string(kTimerForm)}, false);
    ASSERT_EQ(ran.code, 0) << ran.err;
    std::istringstream lines(ran.out);
    std::string printed;
    bool inTree = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("show 3: result", 0) == 0) {
            inTree = true;
            continue;
        }
        if (inTree && line.rfind("  ", 0) != 0) {
            break;
        }
        if (inTree) {
            printed += line.substr(2) + "\n";
        }
    }
    EXPECT_EQ(printed,
              testsupport::ReadFile(std::string(KS7_SOURCE_DIR) + "/tests/fixtures/pages/timer-page.txt"))
        << ran.out;
}

TEST_F(Ks7HostPages, TheFormsOfOneEntryComeInTheirOrder) {
    Ran ran = RunSample("forms");
    ASSERT_EQ(ran.code, 0) << ran.err;
    std::vector<std::string> captions;
    for (const json& form : Action(ran, "forms")["forms"]) {
        captions.push_back(form["caption"].get<std::string>());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Cortex-A9 CPU0", "Cortex-A9 CPU1", "割込みコントローラ",
                                                  "周期タイマ", "UART0", "UART1", "Ethernet0"}));
}

// Typed within range, a value reaches the record at once; out of range, only leaving the edit brings it
// into range; a spin click steps it. Re-showing a page reads the record again.
TEST_F(Ks7HostPages, InterruptControllerAndTimerTakeTypingFocusAndSpins) {
    Ran intc =
        RunSample("show 2 clear 1011 type 1011 4 show 2 type 1011 9 focus-next spin 1012 down 2 save-form "
                  "show 2");
    ASSERT_EQ(intc.code, 0) << intc.err;
    EXPECT_EQ(Control(intc, 1011, 0)["text"], "6");
    EXPECT_EQ(Control(intc, 1013, 0)["text"], "0xFC");
    EXPECT_EQ(Control(intc, 1011, 1)["text"], "4");
    EXPECT_EQ(Control(intc, 1013, 1)["text"], "0xF0") << "the mask follows the bits typed";
    EXPECT_EQ(Action(intc, "focus-next")["focus"], 1013);
    // "49" left the edit as the upper bound 8, two clicks down gave 6.
    EXPECT_EQ(Control(intc, 1011, 2)["text"], "6");
    EXPECT_EQ(Control(intc, 1013, 2)["text"], "0xFC");

    Ran timer = RunSample("show 3 clear 1009 type 1009 15 focus-next spin 1012 up 3 save-form show 3");
    ASSERT_EQ(timer.code, 0) << timer.err;
    EXPECT_EQ(Objects(timer, "update", "imask"),
              (std::vector<std::string>{"ID_ISR_PTIM 1", "ID_ISR_PTIM 15", "ID_ISR_PTIM 15"}))
        << "each level typed within range is announced as it is typed, and once more when the edit is left";
    EXPECT_EQ(Action(timer, "focus-next")["focus"], 1011);
    EXPECT_EQ(Control(timer, 1009, 1)["text"], "15");
    EXPECT_EQ(Control(timer, 1011, 1)["text"], "250000003");
}

// A form switch leaves the edit with the focus: a level out of range is brought into range then, after the
// save, and reaches the record, so `show` prints it while the project saved before holds the typed value.
// The Ethernet page's limited edits change only their text when left: `show` prints what was saved.
TEST_F(Ks7HostPages, AFormSwitchBringsTheFocusedLevelIntoRangeAfterTheSave) {
    const std::string saved = (folder.path / "saved.7cf").string();
    const struct {
        int form;
        int edit;
        const char* typed;
        const char* key;
        const char* shown;
        const char* element;
    } cases[] = {
        {kIntcForm, 1011, "99", "CFG_INTC_PBIT", "8", "<CFG_INTC_PRI_BITS>99</CFG_INTC_PRI_BITS>"},
        {kTimerForm, 1009, "999", "CFG_TIM_IPL", "31", "<CFG_TIM_IPL>999</CFG_TIM_IPL>"},
        {kUartForm, 9085, "999", "CFG_UART_IPL", "31", "<CFG_UART_IPL>999</CFG_UART_IPL>"},
        {kEtherForm, 9085, "1", "CFG_ETHER_INTLVL", "1", "<CFG_ETHER_INTILVL>1</CFG_ETHER_INTILVL>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string form = std::to_string(c.form);
        const std::string edit = std::to_string(c.edit);
        for (const std::string& shownNext : {form, std::to_string(kCoreForm)}) {
            Ran ran = RunSample({"show", form, "clear", edit, "type", edit, c.typed, "save-form", "save",
                                 saved, "show", shownNext, "show", form, "query", c.key, "0"});
            ASSERT_EQ(ran.code, 0) << ran.err;
            EXPECT_EQ(Control(ran, c.edit, 2)["text"], c.shown);
            EXPECT_EQ(Action(ran, "query")["int"], std::stoi(c.shown));
            EXPECT_NE(testsupport::ReadFile(saved).find(c.element), std::string::npos);
        }
    }
}

// Leaving the exception tab saves its handlers (removed, then the named ones added again); the edit dialog
// writes a name with OK and nothing with Cancel.
TEST_F(Ks7HostPages, CoreViewSwitchesTabsAndEditsHandlers) {
    Ran ran = RunSample("show 0 edit-handler 0 my_handler edit-handler-cancel 1 tab 1 show 0");
    ASSERT_EQ(ran.code, 0) << ran.err;
    const json tabs = Control(ran, 12320, 0);
    EXPECT_EQ(tabs["items"], json::parse(R"j(["CPU例外ハンドラ", "低消費電力モード"])j"));
    EXPECT_EQ(tabs["selection"], 0);
    EXPECT_EQ(Control(ran, 1002, 0)["items"],
              json::parse(R"j([["1", "Undefined instruction", "undef_handler"],
        ["2", "SVC", "svc_handler"], ["3", "Prefetch abort", ""], ["4", "Data abort", "dabort_handler"]])j"));
    EXPECT_EQ(Action(ran, "edit-handler")["focus"], 1002);

    const json after = Control(ran, 1002, 1);
    EXPECT_EQ(after["items"][0][2], "my_handler");
    EXPECT_EQ(after["items"][1][2], "svc_handler") << "Cancel keeps the name";
    EXPECT_EQ(Control(ran, 12320, 1)["selection"], 1);
    EXPECT_EQ(Control(ran, 1007, 1)["visible"], true) << "the low-power page is shown in the sheet";
    EXPECT_EQ(Control(ran, 1007, 1)["check"], "unchecked");
    // After the tab switch the named handlers are added again, the unnamed one is not.
    std::vector<std::string> added = Objects(ran, "add", "hdr");
    ASSERT_GE(added.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(added.end() - 3, added.end()),
              (std::vector<std::string>{"1 my_handler", "2 svc_handler", "4 dabort_handler"}));
}

TEST_F(Ks7HostPages, UartPageChoosesTriggersAndTogglesUse) {
    Ran ran = RunSample("show 4 choose 9081 4バイト save-form show 4 click 9001 save-form show 4");
    ASSERT_EQ(ran.code, 0) << ran.err;
    EXPECT_EQ(Control(ran, 9081, 0)["selection"], 2);
    EXPECT_EQ(Action(ran, "choose")["item"], 1);
    EXPECT_EQ(Control(ran, 9081, 1)["selection"], 1);
    EXPECT_EQ(Control(ran, 9081, 1)["text"], "4バイト");
    EXPECT_EQ(
        Objects(ran, "remove", "name", "click"),
        (std::vector<std::string>{"ID_DEV_UART0 uart0", "ID_FLG_UART0 uart0 events", "ID_ISR_UART0 uart0"}))
        << "a use click withdraws the channel's objects";
    EXPECT_EQ(Control(ran, 9001, 2)["check"], "unchecked");
    for (int id : {9007, 9085, 9087, 9081, 9082, 9017}) {
        EXPECT_EQ(Control(ran, id, 2)["enabled"], false) << id;
    }
}

// Typed values are held to the markup's limits; the reset button puts the markup's defaults in.
TEST_F(Ks7HostPages, EthernetPageLimitsTypingAndResets) {
    Ran ran = RunSample("show 6 clear 9085 type 9085 999 clear 9005 type 9005 77 focus-next save-form show 6 "
                        "click 9093 save-form show 6");
    ASSERT_EQ(ran.code, 0) << ran.err;
    EXPECT_EQ(Control(ran, 9085, 0)["text"], "144");
    EXPECT_EQ(Control(ran, 9085, 1)["text"], "248") << "the interrupt level's upper bound";
    EXPECT_EQ(Control(ran, 9005, 1)["text"], "31") << "the PHY address's upper bound";
    const std::pair<int, const char*> defaults[] = {{9085, "160"}, {9005, "1"}, {9076, "8"}};
    for (const auto& [id, text] : defaults) {
        EXPECT_EQ(Control(ran, id, 2)["text"], text) << id;
    }
    EXPECT_EQ(Control(ran, 9100, 2)["selection"], 0);
    EXPECT_EQ(Objects(ran, "update", "imask"), Objects(ran, "update", "imask", "save-form"));
    EXPECT_EQ(Objects(ran, "update", "imask"),
              (std::vector<std::string>{"ID_ISR_EMAC0 248", "ID_ISR_EMAC0 160"}))
        << "each save announces the level saved: the bound, then the reset value";
}

// What a person could not do on a real page is refused and ends the run.
TEST_F(Ks7HostPages, HiddenAndDisabledControlsAreRefused) {
    struct Case {
        const char* actions;
        const char* message;
    };
    const Case cases[] = {
        {"show 3 click 1015", "a click: the window is hidden"},
        {"show 2 click 1014", "a click: the window is hidden"},
        {"show 4 click 9001 type 9085 3", "typing: the window is disabled"},
        {"show 4 click 9001 click 9087", "a click: the window is disabled"},
        {"show 6 type 9086 3", "typing: the window is hidden"},
        {"show 6 spin 9092 up 1", "the window is disabled"},
        {"show 0 tab 1 edit-handler 0 x", "the window is hidden"},
        {"show 0 edit-handler 9 x", "no row 9"},
    };
    for (const Case& c : cases) {
        Ran ran = RunSample(c.actions);
        EXPECT_EQ(ran.code, 1) << c.actions << "\n" << ran.out;
        auto refused = std::find_if(ran.lines.begin(), ran.lines.end(),
                                    [](const json& line) { return line.contains("error"); });
        ASSERT_NE(refused, ran.lines.end()) << ran.out;
        EXPECT_EQ(ran.lines.back()["action"], "finish");
        EXPECT_TRUE((*refused)["result"].is_null()) << *refused;
        EXPECT_NE(refused->value("error", "").find(c.message), std::string::npos)
            << c.actions << ": " << *refused;
    }
}

} // namespace
