// Every form of a record's values as ks7host prints it, as the JSON line a script parses and as the line a
// person reads: an exception's core index, a record the host could not read, boxes of each owner and
// without a caption, questions of each origin, and the readable lines of a refusal, info and forms.
#include "host/HostOutput.h"

#include "platform/win32/CodePage.h"
#include "platform/win32/MessageBox.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

// What one call printed, the output closed.
std::string Printed(bool asJson, const std::function<void(host::HostOutput&)>& print) {
    std::FILE* file = std::tmpfile();
    if (file == nullptr) {
        // This text equals none of the expected outputs, so a missing temporary file shows up as a
        // failed comparison.
        return "no temporary file";
    }
    host::HostOutput output(file, asJson);
    print(output);
    // A stream that was written to must be repositioned before it is read. This also flushes what
    // is still buffered.
    std::rewind(file);
    std::string text;
    // The character stays an int until it has been compared, because as a char the byte 0xFF could
    // be taken for EOF.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text += static_cast<char>(c);
    }
    std::fclose(file);
    return text;
}

// Texts are handed to the output in code page 932, while the expected lines are UTF-8, so the
// cases also cover the conversion back.
std::string Cp932(const char* utf8) {
    return platform::Utf8ToCp932(utf8);
}

host::ObjectMessage Object(UINT message, WPARAM wParam, host::ObjectCopy copy) {
    host::ObjectMessage object;
    object.message = message;
    object.wParam = wParam;
    object.record = std::move(copy);
    return object;
}

host::ParamQuestion Question(const void* origin) {
    host::ParamQuestion question;
    question.kind = ZELKP_KIND_NETWORK;
    question.name = "CFG_TICK_NAME";
    question.type = ZELKP_PARAM_STRING;
    question.index = 2;
    question.origin = origin;
    return question;
}

host::PeripheralQuestion PeripheralQuestion(const void* origin, LRESULT result) {
    host::PeripheralQuestion question;
    // Assigning through the base class copies just the part that both kinds of question share.
    // Index 2 and the origin stay as Question set them, which is why the expected record has index
    // 2, and the lines below replace the kind, name and type.
    static_cast<host::HostQuestion&>(question) = Question(origin);
    question.kind = ZELKP_KIND_KERNEL;
    question.name = "CFG_PERIPH";
    question.type = ZELKP_PARAM_INT;
    question.mode = ZELKP_PERIPH_IN_USE;
    question.peripheral = "uart";
    question.result = result;
    return question;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A line feed at the end of the text adds no empty line, so the size of the result can be
    // compared with the number of records expected.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(HostOutput, PrintsEveryFormOfARecordAsJsonAndReadably) {
    // Only the addresses of these two serve as origins. They are separate objects, so their
    // addresses differ although both hold 0.
    static const int plugin = 0;
    static const int stranger = 0;
    // Made-up handles that are merely compared: a box owned by the page, with the frame given
    // beside it, counts as owned by another window.
    const auto frame = reinterpret_cast<HWND>(0x100);
    const auto page = reinterpret_cast<HWND>(0x200);
    const std::string task = Cp932("偽タスク");
    const std::string warning = Cp932("注意");
    struct Case {
        const char* what;
        // Kept as a function because it runs twice, once for the JSON form and once for the
        // readable one, each time on a new output.
        std::function<void(host::HostOutput&)> print;
        std::vector<const char*> jsonLines; // each parsed; none for an action, which prints as it is given
        const char* readable;
    };
    const Case cases[] = {
        {"an exception announced for core 1",
         [&](host::HostOutput& out) {
             // The upper 16 bits carry the core and the lower 16 the kind: 65536 + 16 gives the
             // 65552 expected as wparam. The readable line names the core here, but not for the
             // removed object 99, whose upper bits are 0.
             out.OnObject(Object(ZELKP_MSG_UPDATE_OBJECT, (1u << 16) | ZELKP_OBJ_EXCEPTION,
                                 {"exception", {{"no", "4"}, {"hdr", task}}}));
         },
         {R"j({"record": "object", "message": "update", "wparam": 65552, "kind": 16,
              "fields": {"no": "4", "hdr": "偽タスク"}})j"},
         "object update kind 16 core 1: no=\"4\" hdr=\"偽タスク\"\n"},
        {"an object the host could not read",
         [&](host::HostOutput& out) { out.OnObject(Object(ZELKP_MSG_REMOVE_OBJECT, 99, {})); },
         {R"j({"record": "object", "message": "remove", "wparam": 99, "kind": 99, "fields": {}})j"},
         "object remove kind 99\n"},
        {"a box of another window without a caption",
         [&](host::HostOutput& out) { out.Box(page, frame, task.c_str(), nullptr, MB_ICONERROR); },
         {R"j({"record": "box", "owner": "other", "caption": null, "type": 16, "text": "偽タスク"})j"},
         "box (owner other) []: 偽タスク\n"},
        {"a box without an owner, its text on two lines",
         [&](host::HostOutput& out) {
             // MB_OK is 0, so the type printed is 48, the icon's value alone. JSON escapes the
             // line feed and keeps the record on one line, while the readable form breaks the line
             // there.
             out.Box(nullptr, frame, "two\nlines", warning.c_str(), MB_OK | MB_ICONEXCLAMATION);
         },
         {R"j({"record": "box", "owner": "null", "caption": "注意", "type": 48, "text": "two\nlines"})j"},
         "box (owner null) [注意]: two\nlines\n"},
        {"questions forwarded by the plug-in, by another and asked directly",
         [&](host::HostOutput& out) {
             // The first two questions differ in nothing but their origin. The peripheral question
             // shows its result where the others say whether they were answered.
             out.OnQuestion(Question(&plugin));
             out.OnQuestion(Question(&stranger));
             out.OnPeripheralQuestion(PeripheralQuestion(nullptr, -1));
         },
         {R"j({"record": "question", "kind": 4, "name": "CFG_TICK_NAME", "type": 1, "index": 2, "mode": 0,
              "origin": "plugin", "answered": false})j",
          R"j({"record": "question", "kind": 4, "name": "CFG_TICK_NAME", "type": 1, "index": 2, "mode": 0,
              "origin": "other", "answered": false})j",
          R"j({"record": "periph-question", "kind": 1, "name": "CFG_PERIPH", "type": 0, "index": 2,
              "mode": 1, "origin": "null", "peripheral": "uart", "result": -1})j"},
         "question to kind 4: CFG_TICK_NAME[2] type 1 mode 0 from plugin: not answered\n"
         "question to kind 4: CFG_TICK_NAME[2] type 1 mode 0 from other: not answered\n"
         "peripheral question to kind 1: CFG_PERIPH uart mode 1 from null: result -1\n"},
        {"a log line of generation",
         [&](host::HostOutput& out) {
             // The text takes 8 bytes in code page 932, two for each of its four characters. The
             // reserved number and the length appear in the JSON record only.
             out.OnLog({ZELKP_LOG_ERROR, 7, 8, task});
         },
         {R"j({"record": "log", "level": 3, "reserved": 7, "length": 8, "text": "偽タスク"})j"},
         "log 3: 偽タスク\n"},
        {"an action refused, with arguments that are empty or hold a blank",
         [&](host::HostOutput& out) {
             // Blanks separate the arguments in the readable line, so one that is empty or holds a
             // blank needs quotes, while 1001 goes without. The error takes the place of the null
             // result.
             out.Action(
                 {{"action", "type"}, {"args", {"1001", "a b", ""}}, {"result", nullptr}, {"error", "no"}});
         },
         {},
         "type 1001 \"a b\" \"\": not done: no\n"},
        {"a person's action that leaves no focus",
         [&](host::HostOutput& out) {
             // A focus that is present but null is printed as null. The refused action above has
             // no such key, and its line says nothing of a focus.
             out.Action({{"action", "click"}, {"args", {"5"}}, {"result", true}, {"focus", nullptr}});
         },
         {},
         "click 5: result true, focus null\n"},
        {"info with a null text and no loaded image",
         [&](host::HostOutput& out) {
             // The six texts are told apart by their position alone, from the display name to the
             // plug-in id. Empty braces would not make a JSON array, so the missing arguments are
             // spelled as json::array().
             out.Action({{"action", "info"},
                         {"args", json::array()},
                         {"result", 7},
                         {"code", 7},
                         {"info", {"d", "p", "v", "f", "c", nullptr}},
                         {"icon", 1},
                         {"bitmap", 2},
                         {"iconSize", "16x16"},
                         {"bitmapSize", nullptr}});
         },
         {},
         "info: plug-in code 7\n  display name: d\n  product name: p\n  file version: v\n"
         "  file description: f\n  copyright: c\n  plug-in id: (null)\n"
         "  icon id 1 (16x16), bitmap id 2 (null)\n"},
        {"forms",
         [&](host::HostOutput& out) {
             // The extra pair of braces makes a list with one object in it. Without it, forms
             // would be the object itself and not an array.
             out.Action(
                 {{"action", "forms"},
                  {"args", json::array()},
                  {"result", 1},
                  {"forms", {{{"index", 0}, {"caption", "設定"}, {"image", 2}, {"selectedImage", 3}}}}});
         },
         {},
         "forms: 1 forms\n  form 0: \"設定\" image 2, selected image 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.jsonLines.empty()) {
            const std::vector<std::string> printed = Lines(Printed(true, c.print));
            // Ends the test on a wrong number of lines, since the loop below uses one index for
            // both lists.
            ASSERT_EQ(printed.size(), c.jsonLines.size());
            for (std::size_t i = 0; i < printed.size(); ++i) {
                // With exceptions turned off, a line that is not JSON gives a discarded value, so
                // the next check can show the line itself.
                json parsed = json::parse(printed[i], nullptr, false);
                ASSERT_FALSE(parsed.is_discarded()) << printed[i];
                EXPECT_EQ(parsed, json::parse(c.jsonLines[i])) << printed[i];
                // Comparing parsed values overlooks blanks between the tokens. Dumping the parsed
                // line again gives the compact form with its keys in the order read, so stray
                // blanks or needlessly escaped characters fail here.
                EXPECT_EQ(printed[i], parsed.dump()) << "one compact line, its keys in order";
            }
        }
        // Compared as a whole, so the line feeds, the indentation and the end of the output count
        // too.
        EXPECT_EQ(Printed(false, c.print), c.readable);
    }
}

} // namespace
