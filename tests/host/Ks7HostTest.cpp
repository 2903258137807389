// ks7host run as a program, as a person or a build script runs it: over a small plug-in library of the
// tests whose entries tell what they were given and send one of each record, and over the real plug-in.
#include "Ks7HostProgram.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Path.h"
#include "support/LibraryFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using json = nlohmann::ordered_json;

using testsupport::Ran;
using testsupport::ReadFile;
using testsupport::Words;

class Ks7Host : public ::testing::Test {
protected:
    Ran Run(const std::vector<std::string>& args) { return testsupport::RunHost(folder.path, args); }

    Ran RunFake(std::vector<std::string> args) {
        args.insert(args.begin(), {"--plugin", KS7_FAKE_PLUGIN_FILE, "--description", "fake.xml"});
        return Run(args);
    }

    // "log:TEXT" for a log line, "question:NAME", "periph-question:PERIPHERAL", "object:VERB", "box:CAPTION",
    // the action's name for an action: the run's story in order.
    static std::vector<std::string> Story(const Ran& ran) {
        std::vector<std::string> story;
        for (const json& line : ran.lines) {
            if (line.contains("action")) {
                story.push_back(line["action"].get<std::string>());
                continue;
            }
            std::string record = line["record"].get<std::string>();
            if (record == "log") {
                story.push_back("log:" + line["text"].get<std::string>());
            } else if (record == "question") {
                story.push_back("question:" + line["name"].get<std::string>());
            } else if (record == "periph-question") {
                story.push_back("periph-question:" + line["peripheral"].get<std::string>());
            } else if (record == "object") {
                story.push_back("object:" + line["message"].get<std::string>());
            } else {
                story.push_back(record + ":" + line["caption"].get<std::string>());
            }
        }
        return story;
    }

    static const json* Action(const Ran& ran, const std::string& name, std::size_t nth = 0) {
        for (const json& line : ran.lines) {
            if (line.value("action", "") == name && nth-- == 0) {
                return &line;
            }
        }
        return nullptr;
    }

    // The real plug-in over the sample installation, with these actions and JSON Lines.
    Ran RunReal(const std::vector<std::string>& actions) {
        std::vector<std::string> args = testsupport::SampleHostOptions();
        args.push_back("--json");
        args.insert(args.end(), actions.begin(), actions.end());
        return Run(args);
    }

    // The texts of the message boxes the host was shown during the nth action of that name.
    static std::vector<std::string> BoxesOf(const Ran& ran, const std::string& name, std::size_t nth = 0) {
        std::vector<std::string> boxes;
        for (const json& line : ran.lines) {
            if (line.value("record", "") == "box") {
                boxes.push_back(line["text"].get<std::string>());
            } else if (line.contains("action")) {
                if (line["action"] == name && nth-- == 0) {
                    return boxes;
                }
                boxes.clear();
            }
        }
        return {};
    }

    std::string Windows(const std::string& name) const {
        return platform::ToWindowsPath((folder.path / name).string());
    }

    testsupport::TempFolder folder;
};

TEST_F(Ks7Host, JsonLinesTellEveryActionAndRecordInOrder) {
    std::string project = (folder.path / "p.7cf").string();
    std::string saved = (folder.path / "saved.7cf").string();
    std::string output = (folder.path / "out" / "deeper").string();
    Ran ran = RunFake({"--json", "info", "init", "init-from", project, "new", "open", project, "save", saved,
                       "save-into", (folder.path / "none.7cf").string(), "validate", "generate", output});
    ASSERT_EQ(ran.code, 0) << ran.err;
    std::size_t lineCount = static_cast<std::size_t>(std::count(ran.out.begin(), ran.out.end(), '\n'));
    EXPECT_EQ(ran.lines.size(), lineCount) << "every line of standard output is JSON:\n" << ran.out;

    const std::vector<std::string> expected = {
        "log:start 1041  " + platform::ToWindowsPath(std::filesystem::absolute("fake.xml").string()),
        "start",
        "info",
        "log:InitProject (null)",
        "init",
        "log:InitProject " + Windows("p.7cf"),
        "init-from",
        "log:NewProject 0",
        "new",
        "log:OpenProject " + Windows("p.7cf"),
        "object:add",
        "question:CFG_TSK_COUNT",
        "log:CFG_TSK_COUNT: 0",
        "question:CFG_TICK_NAME",
        "periph-question:uart",
        "object:remove",
        "open",
        "log:SaveFile " + Windows("saved.7cf") + " root",
        "save",
        "log:SaveFile " + Windows("none.7cf") + " missing",
        "save-into",
        "box:Fake",
        "validate",
        "log:GenerateOutput " + Windows("out/deeper"),
        "generate",
        "log:finish",
        "finish",
    };
    EXPECT_EQ(Story(ran), expected) << ran.out;

    EXPECT_EQ(ran.lines[1], json::parse(R"j({"action": "start", "args": [], "result": 0})j"));
    EXPECT_EQ(*Action(ran, "info"), json::parse(R"j({"action": "info", "args": [], "result": 77, "code": 77,
        "info": ["偽(ボード)", "Fake product", "1.2.3", "a plug-in for the host's tests", "nobody", null],
        "icon": 11, "bitmap": 12, "iconSize": null, "bitmapSize": null})j"));
    EXPECT_EQ(*Action(ran, "open"), (json{{"action", "open"}, {"args", {project}}, {"result", 3}}));
    EXPECT_EQ(*Action(ran, "save-into")->find("result"), 0) << "an entry that fails still lets the run go on";
    EXPECT_EQ(*Action(ran, "validate")->find("result"), true);

    auto record = [&](std::size_t at) { return ran.lines.at(at); };
    EXPECT_EQ(record(0), (json{{"record", "log"},
                               {"level", 1},
                               {"reserved", 0},
                               {"length", static_cast<int>(expected[0].size() - 4)},
                               {"text", expected[0].substr(4)}}));
    json added = record(10);
    EXPECT_EQ(added["message"], "add");
    EXPECT_EQ(added["wparam"], 0);
    EXPECT_EQ(added["kind"], 0);
    EXPECT_EQ(added["fields"]["id"], "ID_FAKE_TASK");
    EXPECT_EQ(added["fields"]["entry"], "偽タスク") << "texts are UTF-8";
    EXPECT_EQ(added["fields"]["stackSize"], "1024");
    EXPECT_EQ(record(11),
              json::parse(R"j({"record": "question", "kind": 1, "name": "CFG_TSK_COUNT", "type": 0,
        "index": 0, "mode": 0, "origin": "null", "answered": false})j"))
        << "without --answers the host answers nothing";
    EXPECT_EQ(record(13),
              json::parse(R"j({"record": "question", "kind": 4, "name": "CFG_TICK_NAME", "type": 1,
        "index": 1, "mode": 0, "origin": "plugin", "answered": false})j"));
    EXPECT_EQ(record(14),
              json::parse(R"j({"record": "periph-question", "kind": 1, "name": "CFG_PERIPH", "type": 0,
        "index": 0, "mode": 0, "origin": "plugin", "peripheral": "uart", "result": 0})j"));
    EXPECT_EQ(record(21), json::parse(R"j({"record": "box", "owner": "frame", "caption": "Fake", "type": 48,
        "text": "検証しました"})j"));
    EXPECT_EQ(record(23)["level"], 3);

    // save writes the host's own part afresh, without CPU, before the plug-in adds its section.
    std::string savedText = ReadFile(saved);
    EXPECT_NE(savedText.find("<Ks7Project>"), std::string::npos) << savedText;
    EXPECT_EQ(savedText.find("CPU"), std::string::npos) << savedText;
    EXPECT_TRUE(std::filesystem::is_directory(output));
    // What the plug-in itself prints stays out of the JSON.
    EXPECT_NE(ran.err.find("OpenProject "), std::string::npos) << ran.err;
}

// Scripts read these lines by key and in order: the whole line, printed compactly, is the format.
TEST_F(Ks7Host, ObjectErrorAndFinishLinesKeepTheirKeysInOrder) {
    Ran ran = RunFake({"--json", "open", "x.7cf", "type", "1001", "x"});
    ASSERT_EQ(ran.code, 1) << ran.err;
    struct Case {
        const char* key;
        const char* value; // the first line whose key has this value
        const char* line;
    };
    const Case cases[] = {
        {"record", "object",
         R"j({"record":"object","message":"add","wparam":0,"kind":0,"fields":{"flagA":"true","flagB":"true",)j"
         R"j("externaluse":"false","name":"","objname":"","id":"ID_FAKE_TASK","entry":"偽タスク","priority":"1",)j"
         R"j("exinf":"","language":"0","attribute":"2","stackSize":"1024","extraFlag":"false"}})j"},
        {"action", "type",
         R"j({"action":"type","args":["1001","x"],"result":null,"error":"no form is shown: show one first"})j"},
        {"action", "finish", R"j({"action":"finish","args":[],"result":null})j"},
    };
    std::vector<std::string> printed;
    std::istringstream out(ran.out);
    for (std::string line; std::getline(out, line);) {
        printed.push_back(line);
    }
    ASSERT_EQ(printed.size(), ran.lines.size()) << ran.out;
    for (const Case& c : cases) {
        auto found = std::find_if(ran.lines.begin(), ran.lines.end(),
                                  [&](const json& line) { return line.value(c.key, "") == c.value; });
        ASSERT_NE(found, ran.lines.end()) << c.value << "\n" << ran.out;
        EXPECT_EQ(printed[static_cast<std::size_t>(found - ran.lines.begin())], c.line);
    }
}

TEST_F(Ks7Host, HostCommandsHandTheirBuffersAndPrintWhatCameBack) {
    Ran ran = RunFake(
        Words("--json query CFG_FAKE 0 query CFG_FAKE 0 text query CFG_OTHER 3 int -7 ask 1 CFG_FAKE 0 "
              "periph uart 0 init-project 10 init-project 1 init-project 300 command 0x8108 7 forms"));
    ASSERT_EQ(ran.code, 0) << ran.err;
    struct Case {
        const char* action;
        std::size_t nth;
        json result;
        json number;      // null: not looked at (the text's bytes)
        const char* text; // null: not looked at (an int's bytes)
    };
    const Case cases[] = {
        {"query", 0, 1, 42, "*"}, // the int 42's bytes read as a text
        {"query", 1, 1, nullptr, "偽"}, {"query", 2, 0, -7, nullptr},
        {"ask", 0, 0, 0, ""},           {"init-project", 0, 1, 9, "Z:\\fake\\"},
        {"init-project", 1, 1, 0, ""},  {"init-project", 2, 1, 17, "Z:\\fake\\init.7cf"},
        {"command", 0, 5, 9, "\t"},
    };
    for (const Case& c : cases) {
        const json* action = Action(ran, c.action, c.nth);
        ASSERT_NE(action, nullptr) << c.action << " " << c.nth;
        EXPECT_EQ((*action)["result"], c.result) << *action;
        if (!c.number.is_null()) {
            EXPECT_EQ((*action)["int"], c.number) << *action;
        }
        if (c.text != nullptr) {
            EXPECT_EQ((*action)["text"], c.text) << *action;
        }
    }
    // The plug-in saw the preset, the type and the kind it was asked with.
    std::vector<std::string> story = Story(ran);
    EXPECT_NE(std::find(story.begin(), story.end(), "log:question 2 CFG_OTHER 3 type 0 preset -7"),
              story.end());
    EXPECT_NE(std::find(story.begin(), story.end(), "log:question 1 CFG_FAKE 0 type 0 preset 0"),
              story.end());
    EXPECT_NE(std::find(story.begin(), story.end(), "log:command 33032 7 int 0"), story.end());
    EXPECT_EQ(*Action(ran, "periph"), json::parse(R"j({"action": "periph", "args": ["uart", "0"], "result": 1,
        "int": 3})j"));
    EXPECT_EQ(*Action(ran, "forms"), json::parse(R"j({"action": "forms", "args": [], "result": 2, "forms": [
        {"index": 0, "caption": "設定", "image": 0, "selectedImage": 1},
        {"index": 1, "caption": "Second", "image": 2, "selectedImage": 3}]})j"));
}

TEST_F(Ks7Host, AnswersComeFromTheAnswersFile) {
    folder.Write("answers.txt", "# the kernel's task count\nparam 1 CFG_TSK_COUNT * 4\n");
    Ran ran = RunFake({"--json", "--answers", (folder.path / "answers.txt").string(), "open", "x.7cf"});
    ASSERT_EQ(ran.code, 0) << ran.err;
    std::vector<std::string> story = Story(ran);
    EXPECT_NE(std::find(story.begin(), story.end(), "log:CFG_TSK_COUNT: 4"), story.end()) << ran.out;
    EXPECT_EQ(ran.lines.at(4)["answered"], true) << ran.lines.at(4);
}

// The readable lines are for a person: one line per record and per action, texts as UTF-8.
TEST_F(Ks7Host, ReadableLinesTellTheSameStory) {
    Ran ran = RunFake({"open", "x.7cf", "validate", "query", "CFG_FAKE", "0"});
    ASSERT_EQ(ran.code, 0) << ran.err;
    std::string task = "flagA=\"true\" flagB=\"true\" externaluse=\"false\" name=\"\" objname=\"\" "
                       "id=\"ID_FAKE_TASK\" entry=\"偽タスク\" priority=\"1\" exinf=\"\" language=\"0\" "
                       "attribute=\"2\" stackSize=\"1024\" extraFlag=\"false\"";
    EXPECT_EQ(ran.out, "log 1: start 1041  " +
                           platform::ToWindowsPath(std::filesystem::absolute("fake.xml").string()) +
                           "\n"
                           "start: result 0\n"
                           "log 1: OpenProject " +
                           platform::ToWindowsPath(std::filesystem::absolute("x.7cf").string()) +
                           "\n"
                           "object add kind 0: " +
                           task +
                           "\n"
                           "question to kind 1: CFG_TSK_COUNT[0] type 0 mode 0 from null: not answered\n"
                           "log 1: CFG_TSK_COUNT: 0\n"
                           "question to kind 4: CFG_TICK_NAME[1] type 1 mode 0 from plugin: not answered\n"
                           "peripheral question to kind 1: CFG_PERIPH uart mode 0 from plugin: result 0\n"
                           "object remove kind 0: " +
                           task +
                           "\n"
                           "open x.7cf: result 3\n"
                           "box (owner frame) [Fake]: 検証しました\n"
                           "validate: result true\n"
                           "log 1: question 2 CFG_FAKE 0 type 0 preset 0\n"
                           "query CFG_FAKE 0: result 1, int 42, text \"*\"\n"
                           "log 1: finish\n"
                           "finish: done\n");
}

// A bad command line is refused before the plug-in starts: a message, exit code 2, nothing on stdout.
TEST_F(Ks7Host, RefusesABadCommandLineBeforeThePluginStarts) {
    std::string fifo = (folder.path / "pipe").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    folder.Write("wide.txt", "param 1 CFG_A 0 1\n\nparam 1 CFG_A 99999999999 1\n");
    folder.Write("hex.txt", "param 1 CFG_A 0x-5 1\n");
    folder.Write("kind.txt", "peripheral 4294967297 uart 0 1\n");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"info", "bogus"}, "unknown action \"bogus\""},
        {{"open"}, "open: missing arguments; usage: open PATH"},
        {{"query", "CFG_A"}, "query: missing arguments"},
        {{"query", "CFG_A", "x"}, "the index \"x\" is not a number"},
        {{"query", "CFG_A", "0", "float"}, "the type \"float\" is neither int nor text"},
        {{"query", "CFG_A", "0", "int", "4294967296"}, "the preset"},
        {{"ask", "4294967297", "CFG_A", "0"}, "the kind"},
        {{"select", "-1"}, "the form index \"-1\""},
        {{"show", "0x-5"}, "the form index \"0x-5\""},
        {{"spin", "1005", "sideways", "1"}, "neither up nor down"},
        {{"spin", "1005", "up", "0"}, "the count \"0\""},
        {{"init-project", "99999999999"}, "the buffer size"},
        {{"command", "0x800C", "2"}, "use query or ask"},
        {{"command", "0x8103", "0"}, "use forms"},
        {{"--language", "66569", "info"}, "--language: \"66569\" is not a LANGID from 0 to 65535"},
        {{"--language", "-1", "info"}, "--language: \"-1\""},
        {{"--language", "0x-5", "info"}, "--language: \"0x-5\""},
        {{"--answers", folder.path.string(), "info"}, "not a regular file"},
        {{"--answers", fifo, "info"}, "not a regular file"},
        {{"--answers", (folder.path / "wide.txt").string()}, "wide.txt:3: the index"},
        {{"--answers", (folder.path / "hex.txt").string()}, "hex.txt:1: the index"},
        {{"--answers", (folder.path / "kind.txt").string()}, "kind.txt:1: the kind"},
        {{"--no-such-option", "info"}, "no-such-option"},
    };
    for (const Case& c : cases) {
        Ran ran = RunFake(c.args);
        EXPECT_EQ(ran.code, 2) << c.args.back() << "\n" << ran.err;
        EXPECT_NE(ran.err.find(c.message), std::string::npos) << ran.err;
        EXPECT_EQ(ran.err.find("start 1041"), std::string::npos) << "the plug-in started:\n" << ran.err;
        EXPECT_EQ(ran.out, "");
    }
    Ran noPlugin = Run({"info"});
    EXPECT_EQ(noPlugin.code, 2);
    EXPECT_NE(noPlugin.err.find("plugin"), std::string::npos) << noPlugin.err;
}

// A command-line error is told as command-line tools tell one: a line that names the word at fault, then a
// line that points at --help. Option names are never guessed from their beginnings; the usage comes only
// with --help, or for a command line without any word.
TEST_F(Ks7Host, ACommandLineErrorNamesTheWordAtFaultAndPointsAtHelp) {
    const std::string plugin = KS7_FAKE_PLUGIN_FILE;
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--plug", "x", "info"}, "unknown option --plug"},
        {{"--plugin", plugin, "--lang", "1033", "info"}, "unknown option --lang"},
        {{"--he"}, "unknown option --he"},
        {{"--plug=x", "info"}, "unknown option --plug=x"},
        {{"-x", "info"}, "unknown option -x"},
        {{"--plugin"}, "option --plugin needs a value"},
        {{"--plugin", plugin, "--json=yes", "info"}, "option --json takes no value"},
        {{"--plugin", plugin, "--root", "a", "--root", "b", "info"}, "option --root is given more than once"},
        {{"info"}, "option --plugin is missing"},
        {{"--plugin", plugin, "info", "bogus"}, "unknown action \"bogus\""},
        {{"--plugin", plugin, "--language", "66569", "info"},
         "--language: \"66569\" is not a LANGID from 0 to 65535"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " ... " + c.args.back());
        Ran ran = Run(c.args);
        EXPECT_EQ(ran.code, 2);
        EXPECT_EQ(ran.err, "ks7host: " + c.message + "\nTry 'ks7host --help' for more information.\n");
        EXPECT_EQ(ran.out, "");
    }

    for (const char* help : {"--help", "-h"}) {
        Ran ran = Run({help});
        EXPECT_EQ(ran.code, 0);
        EXPECT_EQ(ran.out.rfind("usage: ks7host --plugin LIBRARY", 0), 0u) << ran.out;
        EXPECT_NE(ran.out.find("edit-handler-cancel ROW"), std::string::npos) << "the actions too";
        EXPECT_EQ(ran.err, "");
    }
    Ran nothing = Run({});
    EXPECT_EQ(nothing.code, 2);
    EXPECT_EQ(nothing.out, "");
    EXPECT_EQ(nothing.err, Run({"--help"}).out);
}

TEST_F(Ks7Host, APluginThatCannotBeLoadedOrStartedEndsWithCodeOne) {
    folder.Write("text.so", "this is not a library\n");
    // A copy of the plug-in cut in the middle of what the loader maps, as a copy that did not finish
    // leaves it.
    const std::string plugin = ReadFile(KS7_PLUGIN_FILE);
    const std::size_t loadable = testsupport::LoadableSegmentsEnd(plugin);
    ASSERT_GT(loadable, 0u);
    folder.Write("truncated.so", plugin.substr(0, loadable / 2));
    for (const std::string& library :
         {(folder.path / "text.so").string(), (folder.path / "missing.so").string(),
          (folder.path / "truncated.so").string()}) {
        Ran ran = Run({"--plugin", library, "--json", "info"});
        EXPECT_EQ(ran.code, 1) << library;
        EXPECT_NE(ran.err.find("cannot load the plug-in"), std::string::npos) << ran.err;
        EXPECT_EQ(ran.out, "");
    }
    Ran refused =
        Run({"--plugin", KS7_FAKE_PLUGIN_FILE, "--description", "refuse-start.xml", "--json", "info"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(Story(refused),
              (std::vector<std::string>{
                  "log:start 1041  " +
                      platform::ToWindowsPath(std::filesystem::absolute("refuse-start.xml").string()),
                  "start", "log:finish", "finish"}))
        << "no action runs on a plug-in that did not start";
    EXPECT_EQ(refused.lines.at(1)["result"], 4);
}

TEST_F(Ks7Host, ShowPrintsTheFormsWindowTreeInTemplateOrder) {
    Ran ran = RunFake({"--json", "show", "0"});
    ASSERT_EQ(ran.code, 0) << ran.err;
    const json* show = Action(ran, "show");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ((*show)["args"], json::array({"0"}));
    EXPECT_EQ((*show)["result"], 1);
    ASSERT_EQ((*show)["tree"].size(), 1u);
    const json& form = (*show)["tree"][0];
    EXPECT_EQ(form["class"], "#32770");
    std::vector<int> ids;
    for (const json& control : form["children"]) {
        ids.push_back(control["id"].get<int>());
    }
    EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}));
    const json& use = form["children"][1];
    EXPECT_EQ(use, json::parse(R"j({"id": 1002, "class": "Button", "text": "使用する", "check": "unchecked",
        "selection": null, "items": null, "enabled": true, "visible": true, "rect": [15, 45, 135, 60], "children": []})j"));
    EXPECT_EQ(form["children"][2]["selection"], 0);
    EXPECT_EQ(form["children"][2]["text"], "100");
    EXPECT_EQ(form["children"][5]["enabled"], false);
    EXPECT_EQ(form["children"][6]["visible"], false);
    EXPECT_EQ(form["children"][7]["children"][0]["class"], "SysHeader32");

    Ran readable = RunFake({"show", "1"});
    ASSERT_EQ(readable.code, 0) << readable.err;
    EXPECT_EQ(readable.out, "log 1: start 1041  " +
                                platform::ToWindowsPath(std::filesystem::absolute("fake.xml").string()) +
                                "\n"
                                "start: result 0\n"
                                "show 1: result 1\n"
                                "  #32770 #0 \"\" (0,0)-(150,60)\n"
                                "    Static #-1 \"二番目\" (7,7)-(97,19)\n"
                                "    Edit #3001 \"\" (7,30)-(97,51)\n"
                                "log 1: finish\n"
                                "finish: done\n");
}

TEST_F(Ks7Host, APersonsActionsReachTheShownForm) {
    Ran ran = RunFake(Words("--json show 0 type 1001 ab clear 1001 click 1002 choose 1003 10 choose 1003 2 "
                            "spin 1005 up 2 spin 1005 down 1 focus-next tab 1 edit-handler 1 irq_handler "
                            "edit-handler-cancel 0 save-form hide-form show 0"));
    ASSERT_EQ(ran.code, 0) << ran.err;
    std::vector<std::string> story = Story(ran);
    const std::vector<std::string> expected = {
        "show",
        "log:name: \"a\"",
        "log:name: \"ab\"",
        "type",
        "log:name: \"\"",
        "clear",
        "log:use: 1",
        "click",
        "log:speed: item 1", // the item whose text is 10, not the eleventh
        "choose",
        "log:speed: item 2", // no item reads 2: the third
        "choose",
        "log:level: 4",
        "log:level: 5",
        "spin",
        "log:level: 4",
        "spin",
        "focus-next",
        "log:page: 1",
        "tab",
        "log:handler 1: \"irq_handler\"",
        "edit-handler",
        "log:handler 0: cancelled",
        "edit-handler-cancel",
        "log:saved form 0: name \"\"",
        "save-form",
        "hide-form",
        "show",
    };
    ASSERT_GE(story.size(), expected.size() + 2);
    EXPECT_EQ(
        std::vector<std::string>(story.begin() + 2, story.begin() + 2 + static_cast<long>(expected.size())),
        expected)
        << ran.out;
    EXPECT_EQ(*Action(ran, "choose"),
              json::parse(R"j({"action": "choose", "args": ["1003", "10"], "result": true,
        "focus": 1003, "item": 1})j"));
    // From the up-down's buddy past the up-down (no tab stop), a disabled and a hidden edit to the list.
    EXPECT_EQ((*Action(ran, "focus-next"))["focus"], 1008);
    const json& form = (*Action(ran, "show", 1))["tree"][0];
    EXPECT_EQ(form["children"][1]["check"], "checked");
    EXPECT_EQ(form["children"][2]["selection"], 2);
    EXPECT_EQ(form["children"][3]["text"], "4");
    EXPECT_EQ(form["children"][8]["selection"], 1);
}

// What a person could not do is refused with a message, and so is what the host could not do: the run stops
// there, the plug-in finishes, and the exit code is 1.
TEST_F(Ks7Host, AnActionThatCannotBeDoneStopsTheRun) {
    folder.Write("plain", "a file, not a folder\n");
    std::string underFile = (folder.path / "plain" / "out").string();
    std::string noFolder = (folder.path / "missing" / "p.7cf").string();
    struct Case {
        std::vector<std::string> actions;
        const char* refusedAction;
        const char* message;
    };
    const Case cases[] = {
        {{"type", "1001", "x"}, "type", "no form is shown"},
        {{"show", "2"}, "show", "form 2 has no window (the plug-in lists 2 forms)"},
        {{"show", "0", "type", "1006", "x"}, "type", "typing: the window is disabled"},
        {{"show", "0", "click", "1007"}, "click", "a click: the window is hidden"},
        {{"show", "0", "click", "4242"}, "click", "form 0 has no control 4242"},
        {{"show", "0", "choose", "1003", "fast"}, "choose", "control 1003 has no item \"fast\""},
        {{"show", "0", "tab", "7"}, "tab", "no tab 7"},
        {{"show", "0", "edit-handler", "5", "x"}, "edit-handler", "no row 5"},
        {{"show", "1", "tab", "0"}, "tab", "form 1 has no tabs"},
        {{"show", "0", "hide-form", "click", "1002"}, "click", "the window is hidden"},
        {{"save", noFolder}, "save", "cannot write"},
        {{"generate", underFile}, "generate", "cannot create the folder"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--json"};
        args.insert(args.end(), c.actions.begin(), c.actions.end());
        args.push_back("info");
        Ran ran = RunFake(args);
        EXPECT_EQ(ran.code, 1) << c.message;
        ASSERT_GE(ran.lines.size(), 3u) << ran.out;
        const json& refused = ran.lines[ran.lines.size() - 3];
        EXPECT_EQ(refused["action"], c.refusedAction) << refused;
        EXPECT_TRUE(refused["result"].is_null()) << refused;
        EXPECT_NE(refused.value("error", "").find(c.message), std::string::npos) << refused;
        EXPECT_NE(ran.err.find(c.message), std::string::npos) << ran.err;
        EXPECT_EQ(Action(ran, "info"), nullptr) << "the actions after a refusal do not run";
        EXPECT_EQ(ran.lines.back()["action"], "finish");
    }
}

// The real plug-in over the sample installation, with the demo's actions.
TEST_F(Ks7Host, DrivesTheRealPluginThroughADemoRun) {
    std::string sample = std::string(KS7_SOURCE_DIR) + "/samples/projects/DualCore.7cf";
    Ran ran = RunReal({"info", "new", "save", (folder.path / "new.7cf").string(), "open", sample, "save",
                       (folder.path / "opened.7cf").string(), "validate", "generate",
                       (folder.path / "out").string(), "forms"});
    ASSERT_EQ(ran.code, 0) << ran.err;
    std::vector<std::string> actions;
    for (const json& line : ran.lines) {
        if (line.contains("action")) {
            actions.push_back(line["action"].get<std::string>());
        }
    }
    EXPECT_EQ(actions, (std::vector<std::string>{"start", "info", "new", "save", "open", "save", "validate",
                                                 "generate", "forms", "finish"}));
    EXPECT_EQ((*Action(ran, "info"))["code"], 110);
    EXPECT_EQ((*Action(ran, "start"))["result"], 0);
    for (const json& line : ran.lines) {
        if (line.contains("action")) {
            break;
        }
        EXPECT_NE(line["record"], "box") << "the sample installation starts without a message box: " << line;
    }
    EXPECT_TRUE(std::filesystem::exists(folder.path / "new.7cf"));
}

// A reference to a character XML does not allow, in a project or in the host's part, is refused where the
// file is read, and a save that answers success opens again. The reader once made a zero byte of "&#0;",
// the save wrote it, and the saved project never opened again.
TEST_F(Ks7Host, AReferenceToACharacterXmlDoesNotAllowIsRefusedAndNeverSaved) {
    const std::string sample = ReadFile(std::string(KS7_SOURCE_DIR) + "/samples/projects/DualCore.7cf");
    const std::string refused = "a character reference to a character that XML does not allow: ";
    const struct {
        const char* what;
        std::string written; // in the sample project
        std::string with;
    } cases[] = {
        {"a UART's ID", "<CFG_UARTID>DID_CONSOLE</CFG_UARTID>", "<CFG_UARTID>A&#0;B</CFG_UARTID>"},
        {"an exception handler's name", "hdr=\"svc_handler\"", "hdr=\"svc&#0;handler\""},
        {"the chip's vendor", "vendor=\"Altera\"", "vendor=\"Al&#0;tera\""},
        {"a UART's ID, in hexadecimal", "<CFG_UARTID>DID_CONSOLE</CFG_UARTID>",
         "<CFG_UARTID>A&#x1F;B</CFG_UARTID>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string project = sample;
        ASSERT_NE(project.find(c.written), std::string::npos);
        project.replace(project.find(c.written), c.written.size(), c.with);
        folder.Write("nul.7cf", project);
        const std::string nul = (folder.path / "nul.7cf").string();
        const std::string saved = (folder.path / "saved.7cf").string();
        const std::string exported = (folder.path / "saved.xml").string();
        Ran ran = RunReal({"open", nul, "save", saved, "save", exported, "open", saved, "open", exported});
        ASSERT_EQ(ran.code, 0) << ran.err;
        const std::vector<std::string> boxes = BoxesOf(ran, "open");
        ASSERT_FALSE(boxes.empty());
        for (const std::string& box : boxes) {
            EXPECT_NE(box.find(refused +
                               c.with.substr(c.with.find("&#"), c.with.find(';') + 1 - c.with.find("&#"))),
                      std::string::npos)
                << box;
        }
        EXPECT_EQ((*Action(ran, "save"))["result"], 1);
        EXPECT_EQ((*Action(ran, "save", 1))["result"], 1);
        EXPECT_TRUE(BoxesOf(ran, "open", 1).empty()) << "the saved project opens again";
        EXPECT_TRUE(BoxesOf(ran, "open", 2).empty()) << "so does the export";
        for (const std::string& file : {saved, exported}) {
            const std::string bytes = ReadFile(file);
            EXPECT_EQ(std::count_if(bytes.begin(), bytes.end(),
                                    [](char b) { return static_cast<unsigned char>(b) < 0x20 && b != '\n'; }),
                      0)
                << file;
        }
    }

    // The host's part holding one: the save reads it first and refuses it, and the file stays.
    folder.Write(
        "host.7cf",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ks7Project><Host note=\"A&#0;B\"/></Ks7Project>\n");
    const std::string host = (folder.path / "host.7cf").string();
    const std::string before = ReadFile(host);
    Ran ran =
        RunReal({"open", std::string(KS7_SOURCE_DIR) + "/samples/projects/DualCore.7cf", "save-into", host});
    ASSERT_EQ(ran.code, 0) << ran.err;
    EXPECT_EQ((*Action(ran, "save-into"))["result"], 0);
    const std::vector<std::string> boxes = BoxesOf(ran, "save-into");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(refused + "&#0;"), std::string::npos) << boxes[0];
    EXPECT_EQ(ReadFile(host), before);
}

} // namespace
