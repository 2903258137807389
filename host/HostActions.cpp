/*
 * Parses a list of words into actions, checks their arguments, and runs them in order against the
 * plug-in's entry points or through the simulated person, with one JSON record per action run. The
 * action table ties a name to its argument counts, check and runner: ParseActions works through it
 * without calling the plug-in, and HostRun::RunAll then calls the runners and stops at the first
 * that throws. Runners that work on controls share the form remembered in the HostRun, so a show
 * must come before them. Text reaches the plug-in in code page 932 and is reported in UTF-8.
 */
#include "host/HostActions.h"

#include "host/HostForms.h"
#include "host/HostNumbers.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Image.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Path.h"
#include "testkit/Person.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <system_error>

namespace host {

namespace {

using json = nlohmann::ordered_json;
using Args = std::vector<std::string>;

constexpr long long kIntMin = std::numeric_limits<int>::min();
constexpr long long kIntMax = std::numeric_limits<int>::max();
// Held as long long so that one range can reach from -2147483648 to 4294967295, which neither int
// nor unsigned covers.
constexpr long long kUintMax = std::numeric_limits<unsigned>::max();
// Bounds what RunInitProject allocates: 1048576 bytes, plus its one spare byte.
constexpr long long kLargestBuffer = 1 << 20;
constexpr long long kMostClicks = 10000;

// The host's own part of a project file that it writes afresh before the plug-in adds its CPU section.
constexpr char kHostPart[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                             "<Ks7Project>\n"
                             "  <Host program=\"ks7host\" format=\"1\"/>\n"
                             "</Ks7Project>\n";

// ---- Argument checks -----------------------------------------------------------------------------------

std::string NumberProblem(const std::string& text, const char* what, long long lowest, long long highest) {
    // Empty text means no problem, the convention of all the checks here and what ParseActions
    // tests for. A form index of -1 gives: the form index "-1" is not a number from 0 to
    // 2147483647.
    if (ParseNumber(text, lowest, highest)) {
        return {};
    }
    return std::string(what) + " \"" + text + "\" is not a number from " + std::to_string(lowest) + " to " +
           std::to_string(highest);
}

// The fallback of 0 is out of reach for checked text. A new action has to range-check each
// argument it reads through here, or a mistyped number would silently act as 0.
long long Number(const std::string& text) {
    // The check ran before the plug-in started; the widest range reads every checked number.
    return ParseNumber(text, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max())
        .value_or(0);
}

// Fills the check column for actions without arguments, because ParseActions calls the check
// without testing for null.
std::string NoCheck(const Args&) {
    return {};
}

// Indexing args[0] relies on ParseActions having collected the required arguments before it calls
// the check. Whether the path exists is left to the action.
std::string CheckPath(const Args& args) {
    return args[0].empty() ? "the path is empty" : std::string();
}

// The number of forms is not known at parse time, so a too large index passes here; RunShow
// reports it when it finds no window.
std::string CheckFormIndex(const Args& args) {
    return NumberProblem(args[0], "the form index", 0, kIntMax);
}

// Negative ids pass, since a dialog control may have one, as IDC_STATIC is -1. For type, the text
// in args[1] goes unchecked.
std::string CheckControl(const Args& args) {
    return NumberProblem(args[0], "the control id", kIntMin, kIntMax);
}

// The match is exact, case included. TypeOf depends on that: it takes whatever is not "text" as
// int.
std::string CheckType(const std::string& type) {
    return type == "int" || type == "text" ? std::string()
                                           : "the type \"" + type + "\" is neither int nor text";
}

// Optional arguments go by position, so a preset can be given only after a type. The first problem
// found is the one reported.
std::string CheckQuery(const Args& args) {
    std::string problem = NumberProblem(args[1], "the index", kIntMin, kIntMax);
    if (problem.empty() && args.size() > 2) {
        problem = CheckType(args[2]);
    }
    if (problem.empty() && args.size() > 3) {
        // Reaches beyond int on purpose: Ask turns 4294967295 and -1 into the same four bytes, so
        // a bit pattern can be written either way.
        problem = NumberProblem(args[3], "the preset", kIntMin, kUintMax);
    }
    return problem;
}

// The kind comes first and moves the rest one place up from CheckQuery's positions: index at 2,
// type at 3. There is no preset, as the table allows one optional argument.
std::string CheckAsk(const Args& args) {
    std::string problem = NumberProblem(args[0], "the kind", 0, kUintMax);
    if (problem.empty()) {
        problem = NumberProblem(args[2], "the index", kIntMin, kIntMax);
    }
    if (problem.empty() && args.size() > 3) {
        problem = CheckType(args[3]);
    }
    return problem;
}

std::string CheckPeripheral(const Args& args) {
    return NumberProblem(args[1], "the mode", kIntMin, kIntMax);
}

// A size of 0 is allowed; RunInitProject's buffer still holds its spare byte then.
std::string CheckInitProject(const Args& args) {
    return NumberProblem(args[0], "the buffer size", 0, kLargestBuffer);
}

// Codes whose lparam is a record with pointers have their own actions: an int there would be read as one.
std::string CheckCommand(const Args& args) {
    // The code must be known to be a number before the switch, because Number would read bad text
    // as 0 and test the wrong code.
    std::string problem = NumberProblem(args[0], "the command code", 0, kUintMax);
    if (problem.empty()) {
        switch (Number(args[0])) {
        case ZELKP_CMD_QUERY_PARAM:
            return "command " + args[0] + " takes a question: use query or ask";
        case ZELKP_CMD_GET_INIT_PROJECT:
            return "command " + args[0] + " takes a buffer of a size: use init-project";
        case ZELKP_CMD_QUERY_PERIPHERAL:
            return "command " + args[0] + " takes a peripheral question: use periph";
        case ZELKP_CMD_FORM_COMMAND:
            // No action in the table sends this record, so unlike its neighbours this message
            // names none to use instead.
            return "command " + args[0] + " takes a form command record";
        case ZELKP_CMD_GET_FORM_INFO:
            return "command " + args[0] + " takes a form record: use forms";
        default:
            break;
        }
    }
    if (problem.empty()) {
        problem = NumberProblem(args[1], "the wparam", kIntMin, kUintMax);
    }
    return problem;
}

// Looks at the id alone. The items are known once the combo box exists, so RunChoose judges the
// item.
std::string CheckChoose(const Args& args) {
    return CheckControl(args);
}

// RunSpin takes any direction other than "up" as down, so a misspelt one has to be stopped here.
std::string CheckSpin(const Args& args) {
    std::string problem = CheckControl(args);
    if (problem.empty() && args[1] != "up" && args[1] != "down") {
        problem = "the direction \"" + args[1] + "\" is neither up nor down";
    }
    if (problem.empty()) {
        problem = NumberProblem(args[2], "the count", 1, kMostClicks);
    }
    return problem;
}

// An index past the last tab passes here and fails when the test driver selects it, which RunAll
// reports. CheckRow leaves rows to the driver in the same way.
std::string CheckTab(const Args& args) {
    return NumberProblem(args[0], "the tab index", 0, kIntMax);
}

std::string CheckRow(const Args& args) {
    return NumberProblem(args[0], "the row", 0, kIntMax);
}

// ---- Helpers of the actions ----------------------------------------------------------------------------

json TextOrNull(const char* text) {
    // Keeps a null pointer apart from an empty string in the output: null against "".
    return text != nullptr ? json(platform::Cp932ToUtf8(text)) : json(nullptr);
}

// Gives for example "32x16", or null when the handle is not found among the loaded images. The
// handle must still be alive.
json ImageSize(const void* handle) {
    const platform::LoadedImage* image = platform::FindLoadedImage(handle);
    return image != nullptr ? json(std::to_string(image->width) + "x" + std::to_string(image->height))
                            : json(nullptr);
}

// The text of a buffer up to its first zero, never past its end.
std::string BufferText(const char* buffer, std::size_t size) {
    return platform::Cp932ToUtf8(std::string(buffer, strnlen(buffer, size)));
}

// A zeroed buffer of a text answer, whose first int the asker may preset.
struct AnswerBuffer {
    // The plug-in may answer with an int or a text through the same pointer, hence the alignment.
    // The zero fill makes an unanswered question read as 0 and "" instead of stray bytes.
    alignas(int) std::array<char, ZELKP_PARAM_STRING_SIZE> bytes{};

    void* Data() { return bytes.data(); }
    // Copying the bytes avoids reading a char array through an int pointer, which the aliasing
    // rules forbid.
    int Int() const {
        int value = 0;
        std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }
    void SetInt(int value) { std::memcpy(bytes.data(), &value, sizeof value); }
    // Reports both readings, whichever type was asked for. On a little-endian machine an int
    // answer of 65 also shows as the text "A", so the reader has to go by the type in the
    // question.
    void Fill(json& out) const {
        out["int"] = Int();
        out["text"] = BufferText(bytes.data(), bytes.size());
    }
};

// A missing argument means int, so the type can be left out of query and ask.
int TypeOf(const Args& args, std::size_t at) {
    return args.size() > at && args[at] == "text" ? ZELKP_PARAM_STRING : ZELKP_PARAM_INT;
}

// keyAt is where the key stands; index, type and preset follow it. With query it is 0 and the
// preset is args[3]. With ask it is 1 and the preset would be args[4], which its four arguments at
// most never reach.
void Ask(HostRun& run, WPARAM kind, const Args& args, std::size_t keyAt, json& out) {
    AnswerBuffer buffer;
    std::size_t presetAt = keyAt + 3;
    if (args.size() > presetAt) {
        // Goes through unsigned so that the upper half of the range keeps its bits: 4294967295 is
        // stored as -1.
        buffer.SetInt(static_cast<int>(static_cast<unsigned>(Number(args[presetAt]))));
    }
    // The converted key needs a name: the query record holds a bare pointer into it that must stay
    // valid until the command returns.
    std::string key = platform::Utf8ToCp932(args[keyAt]);
    ZELKP_PARAM_QUERY query{key.c_str(), TypeOf(args, keyAt + 2), static_cast<int>(Number(args[keyAt + 1])),
                            0,           buffer.Data(),           nullptr};
    out["result"] = run.Command(ZELKP_CMD_QUERY_PARAM, kind, reinterpret_cast<LPARAM>(&query));
    buffer.Fill(out);
}

// The handle was stored by an earlier show, and an action since then may have destroyed the
// window. It is therefore tested at each use, and callers get a live window or an exception, not
// null.
HWND ShownForm(HostRun& run) {
    if (run.shownForm == nullptr) {
        throw ActionFailed("no form is shown: show one first");
    }
    if (!IsWindow(run.shownForm)) {
        throw ActionFailed("form " + std::to_string(run.shownIndex) + " no longer has a window");
    }
    return run.shownForm;
}

HWND Control(HostRun& run, const std::string& idText) {
    HWND form = ShownForm(run);
    HWND control = FindControl(form, static_cast<int>(Number(idText)));
    if (control == nullptr) {
        throw ActionFailed("form " + std::to_string(run.shownIndex) + " has no control " + idText);
    }
    return control;
}

// The second name is just for the message, as in "form 2 has no tabs". Callers need no null test,
// because a missing control throws.
HWND ControlOfClass(HostRun& run, const char* className, const char* what) {
    HWND control = FindControlOfClass(ShownForm(run), className);
    if (control == nullptr) {
        throw ActionFailed("form " + std::to_string(run.shownIndex) + " has no " + what);
    }
    return control;
}

// Ends the person actions. A refusal throws before this point, so getting here is the success it
// reports. The focus is read last, to show where the action left it: a control id, or null when no
// window has it.
void Done(json& out) {
    out["result"] = true;
    HWND focus = GetFocus();
    out["focus"] = focus != nullptr ? json(GetDlgCtrlID(focus)) : json(nullptr);
}

// Writes beside the target and renames over it, so a failed write leaves an existing project file
// as it was. For a.7cf the temporary file is a.7cf.ks7host-new, in the same folder, so the rename
// need not cross file systems.
void WriteHostPart(const std::string& nativePath) {
    std::filesystem::path target(nativePath);
    std::filesystem::path temporary = target;
    temporary += ".ks7host-new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << kHostPart;
        // Buffered data may fail to reach the disk only now, so the stream's state is tested after
        // the flush.
        file.flush();
        if (!file) {
            // The clean-up must not throw or replace the message about the write, so its own error
            // is dropped.
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw ActionFailed("cannot write " + nativePath);
        }
    }
    std::error_code error;
    // Runs after the inner block has closed the stream. The form with an error code is used so
    // that a failure still gets to the removal of the temporary file.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw ActionFailed("cannot write " + nativePath + ": " + error.message());
    }
}

// ---- The actions -----------------------------------------------------------------------------------------

void RunInfo(HostRun& run, const Args&, json& out) {
    ZELKP_API_TABLE& api = run.Api();
    int code = api.GetPluginCode();
    ZELKP_PLUGIN_INFO info{};
    api.GetPluginInfo(&info);
    out["result"] = code;
    out["code"] = code;
    out["info"] = json::array({TextOrNull(info.displayName), TextOrNull(info.productName),
                               TextOrNull(info.fileVersion), TextOrNull(info.fileDescription),
                               TextOrNull(info.legalCopyright), TextOrNull(info.pluginId)});
    out["icon"] = api.GetIconId();
    out["bitmap"] = api.GetBitmapId();
    HICON icon = api.LoadIconHandle();
    HBITMAP bitmap = api.LoadBitmapHandle();
    // Both sizes are looked up before the handles are destroyed below; keep that order. An icon
    // and a bitmap also need different calls to release them.
    out["iconSize"] = ImageSize(icon);
    out["bitmapSize"] = ImageSize(bitmap);
    if (icon != nullptr) {
        DestroyIcon(icon);
    }
    if (bitmap != nullptr) {
        DeleteObject(bitmap);
    }
}

// Passes null for the path. An empty PATH to init-from cannot stand for this, because CheckPath
// refuses it.
void RunInit(HostRun& run, const Args&, json& out) {
    out["result"] = run.Api().InitProject(nullptr);
}

void RunInitFrom(HostRun& run, const Args& args, json& out) {
    // The converted path is a temporary that lives until the call has returned, which is long
    // enough for its c_str(). The other path actions depend on the same rule.
    out["result"] = run.Api().InitProject(WindowsForm(args[0]).c_str());
}

void RunNew(HostRun& run, const Args&, json& out) {
    out["result"] = run.Api().NewProject(0);
}

void RunOpen(HostRun& run, const Args& args, json& out) {
    out["result"] = run.Api().OpenProject(WindowsForm(args[0]).c_str());
}

// Replaces whatever file is at the path with the bare host part, then lets the plug-in save into
// it. If that write fails, the exception keeps SaveFile from being called.
void RunSave(HostRun& run, const Args& args, json& out) {
    WriteHostPart(args[0]);
    out["result"] = run.Api().SaveFile(WindowsForm(args[0]).c_str());
}

// Leaves the file at the path as it is, so the plug-in saves into the content already there.
void RunSaveInto(HostRun& run, const Args& args, json& out) {
    out["result"] = run.Api().SaveFile(WindowsForm(args[0]).c_str());
}

void RunValidate(HostRun& run, const Args&, json& out) {
    out["result"] = run.Api().Validate();
}

void RunGenerate(HostRun& run, const Args& args, json& out) {
    std::error_code error;
    std::filesystem::create_directories(args[0], error);
    // The second test catches a path that still is no folder although no error was given; the
    // system's message is added only when there is one.
    if (error || !std::filesystem::is_directory(args[0])) {
        throw ActionFailed("cannot create the folder " + args[0] + (error ? ": " + error.message() : ""));
    }
    out["result"] = run.Api().GenerateOutput(WindowsForm(args[0]).c_str());
}

void RunQuery(HostRun& run, const Args& args, json& out) {
    Ask(run, ZELKP_KIND_CPU, args, 0, out);
}

void RunAsk(HostRun& run, const Args& args, json& out) {
    Ask(run, static_cast<WPARAM>(Number(args[0])), args, 1, out);
}

// The key is fixed and the peripheral's name has its own field, with the mode where Ask puts the
// index. The question asks for an int, so no text is reported.
void RunPeripheral(HostRun& run, const Args& args, json& out) {
    AnswerBuffer buffer;
    std::string peripheral = platform::Utf8ToCp932(args[0]);
    ZELKP_PERIPH_QUERY query{
        "CFG_PERIPH", ZELKP_PARAM_INT,   0, static_cast<int>(Number(args[1])), buffer.Data(),
        nullptr,      peripheral.c_str()};
    out["result"] = run.Command(ZELKP_CMD_QUERY_PERIPHERAL, ZELKP_KIND_CPU, reinterpret_cast<LPARAM>(&query));
    out["int"] = buffer.Int();
}

// The buffer starts with bytes that no code page 932 text holds, so what the plug-in wrote shows.
void RunInitProject(HostRun& run, const Args& args, json& out) {
    constexpr char kUnwritten = '\xFF';
    auto size = static_cast<std::size_t>(Number(args[0]));
    // One byte more than the plug-in is told of, so that a size of 0 still gives a real buffer to
    // point at. The count below leaves that byte out.
    std::vector<char> buffer(size + 1, kUnwritten);
    out["result"] = run.Command(ZELKP_CMD_GET_INIT_PROJECT, size, reinterpret_cast<LPARAM>(buffer.data()));
    // Searches back from the end for the last byte that changed, so a terminating zero counts as
    // written. With size 8 and an answer of "abc" plus its zero, four bytes keep the filler: int
    // is 4 and text is "abc". An untouched buffer gives 0 and "".
    std::size_t written = size;
    while (written > 0 && buffer[written - 1] == kUnwritten) {
        --written;
    }
    out["int"] = written;
    out["text"] = BufferText(buffer.data(), written);
}

// The lparam is a zeroed answer buffer whatever the code, which suits codes that write an int or a
// text. CheckCommand has turned away those that expect a record.
void RunCommand(HostRun& run, const Args& args, json& out) {
    AnswerBuffer buffer;
    out["result"] = run.Command(static_cast<UINT>(Number(args[0])), static_cast<WPARAM>(Number(args[1])),
                                reinterpret_cast<LPARAM>(buffer.Data()));
    buffer.Fill(out);
}

void RunForms(HostRun& run, const Args&, json& out) {
    // Starts at 0 so that an unanswered count lists no forms.
    int count = 0;
    run.Command(ZELKP_CMD_GET_FORM_COUNT, 0, reinterpret_cast<LPARAM>(&count));
    json forms = json::array();
    for (int index = 0; index < count; ++index) {
        // A new zeroed buffer for each form, so a form that gives no name cannot show the one
        // before.
        std::array<char, ZELKP_FORM_NAME_SIZE> name{};
        ZELKP_FORM_INFO info{nullptr, name.data(), 0, 0, 0};
        run.Command(ZELKP_CMD_GET_FORM_INFO, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
        forms.push_back(json{{"index", index},
                             {"caption", BufferText(name.data(), name.size())},
                             {"image", info.image},
                             {"selectedImage", info.selectedImage}});
    }
    out["result"] = count;
    out["forms"] = forms;
}

// Does not change the form that the control actions work on; they stay with the one last given to
// show.
void RunSelect(HostRun& run, const Args& args, json& out) {
    out["result"] = run.Command(ZELKP_CMD_SELECT_FORM, static_cast<WPARAM>(Number(args[0])), 0);
    testkit::Pump();
}

void RunSaveForm(HostRun& run, const Args&, json& out) {
    out["result"] = run.Command(ZELKP_CMD_SAVE_FORM, 0, 0);
}

// The remembered form stays set. A hidden window is still a window, so ShownForm goes on accepting
// it.
void RunHideForm(HostRun& run, const Args&, json& out) {
    out["result"] = run.Command(ZELKP_CMD_HIDE_FORM, 0, 0);
    testkit::Pump();
}

void RunShow(HostRun& run, const Args& args, json& out) {
    auto index = static_cast<int>(Number(args[0]));
    out["result"] = run.Command(ZELKP_CMD_SELECT_FORM, static_cast<WPARAM>(index), 0);
    testkit::Pump();
    int count = 0;
    run.Command(ZELKP_CMD_GET_FORM_COUNT, 0, reinterpret_cast<LPARAM>(&count));
    HWND window = nullptr;
    // Form details are asked for only within the listed count. Beyond it the window stays null and
    // the test below reports the failure.
    if (index < count) {
        std::array<char, ZELKP_FORM_NAME_SIZE> name{};
        ZELKP_FORM_INFO info{nullptr, name.data(), 0, 0, 0};
        run.Command(ZELKP_CMD_GET_FORM_INFO, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
        window = info.window;
    }
    if (window == nullptr || !IsWindow(window)) {
        throw ActionFailed("form " + args[0] + " has no window (the plug-in lists " + std::to_string(count) +
                           " forms)");
    }
    // Remembered only once the window is known to exist; the control actions and their messages
    // read both values.
    run.shownForm = window;
    run.shownIndex = index;
    out["tree"] = json::array({WindowTree(window)});
}

void RunType(HostRun& run, const Args& args, json& out) {
    // The argument is UTF-8 and is converted first, so one character may reach the edit as two
    // bytes.
    testkit::TypeText(Control(run, args[0]), platform::Utf8ToCp932(args[1]));
    Done(out);
}

void RunClear(HostRun& run, const Args& args, json& out) {
    testkit::Clear(Control(run, args[0]));
    Done(out);
}

void RunClick(HostRun& run, const Args& args, json& out) {
    testkit::Click(Control(run, args[0]));
    Done(out);
}

// ITEM is the item's text as the list shows it; a number that no item's text equals is the item's index.
void RunChoose(HostRun& run, const Args& args, json& out) {
    HWND comboBox = Control(run, args[0]);
    std::string wanted = platform::Utf8ToCp932(args[1]);
    auto count = static_cast<int>(SendMessageA(comboBox, CB_GETCOUNT, 0, 0));
    int chosen = -1;
    // The first match ends the search, so of two items with the same text the upper one is chosen.
    for (int item = 0; item < count && chosen < 0; ++item) {
        auto length = SendMessageA(comboBox, CB_GETLBTEXTLEN, static_cast<WPARAM>(item), 0);
        // CB_ERR is negative and would turn into a huge size in the string below.
        if (length < 0) {
            continue;
        }
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        SendMessageA(comboBox, CB_GETLBTEXT, static_cast<WPARAM>(item),
                     reinterpret_cast<LPARAM>(text.data()));
        // Cuts off the terminating zero that the buffer had room for; with it the comparison could
        // not succeed.
        text.resize(strnlen(text.data(), text.size()));
        if (text == wanted) {
            chosen = item;
        }
    }
    // Text goes before index. With the items "4", "8" and "1", the word "1" picks item 2 by its
    // text, while "0" matches no text and picks item 0.
    if (chosen < 0) {
        std::optional<long long> index = ParseNumber(args[1], 0, kIntMax);
        if (!index || *index >= count) {
            throw ActionFailed("control " + args[0] + " has no item \"" + args[1] + "\"");
        }
        chosen = static_cast<int>(*index);
    }
    testkit::ChooseComboItem(comboBox, chosen);
    Done(out);
    // Shows which item the word led to, as it may have been a text or an index.
    out["item"] = chosen;
}

void RunSpin(HostRun& run, const Args& args, json& out) {
    HWND upDown = Control(run, args[0]);
    auto clicks = static_cast<int>(Number(args[2]));
    if (args[1] == "up") {
        testkit::SpinUp(upDown, clicks);
    } else {
        testkit::SpinDown(upDown, clicks);
    }
    Done(out);
}

void RunTab(HostRun& run, const Args& args, json& out) {
    testkit::SelectTab(ControlOfClass(run, WC_TABCONTROLA, "tabs"), static_cast<int>(Number(args[0])));
    Done(out);
}

void RunFocusNext(HostRun& run, const Args&, json& out) {
    // Called for its check alone: the Tab key goes by the focus and would otherwise be pressed
    // with no form shown.
    ShownForm(run);
    testkit::Tab();
    Done(out);
}

// Double-clicks the row of the form's list; the dialog that opens gets the name typed into its first edit
// and OK, or Cancel. Nothing of a refusal inside the dialog may pass through the plug-in's code: it is kept
// and reported when the double click has returned.
void EditHandler(HostRun& run, const Args& args, json& out, const std::string* name) {
    // A null name means Cancel. The flags are declared before the scope because its callback
    // refers to them and must be gone first, and the scope has to stand before the double click,
    // during which the dialog opens and is answered.
    HWND list = ControlOfClass(run, WC_LISTVIEWA, "list");
    bool opened = false;
    std::string refused;
    testkit::ModalScope scope([&](HWND dialog) {
        opened = true;
        try {
            if (name != nullptr) {
                HWND edit = FindControlOfClass(dialog, WC_EDITA);
                if (edit == nullptr) {
                    throw ActionFailed("the dialog has no edit");
                }
                testkit::Clear(edit);
                testkit::TypeText(edit, platform::Utf8ToCp932(*name));
            }
            HWND button = GetDlgItem(dialog, name != nullptr ? IDOK : IDCANCEL);
            if (button == nullptr) {
                throw ActionFailed(name != nullptr ? "the dialog has no OK button"
                                                   : "the dialog has no Cancel button");
            }
            testkit::Click(button);
        } catch (const std::exception& error) {
            refused = error.what();
        }
    });
    testkit::DoubleClickListRow(list, static_cast<int>(Number(args[0])));
    if (!refused.empty()) {
        throw ActionFailed(refused);
    }
    // Without this test a double click that opens nothing would count as a success.
    if (!opened) {
        throw ActionFailed("no dialog opened for row " + args[0]);
    }
    Done(out);
}

void RunEditHandler(HostRun& run, const Args& args, json& out) {
    // An empty NAME still means OK, as the pointer is not null: the edit is cleared and left
    // empty.
    EditHandler(run, args, out, &args[1]);
}

void RunEditHandlerCancel(HostRun& run, const Args& args, json& out) {
    EditHandler(run, args, out, nullptr);
}

// The columns are name, usage text, required and optional argument counts, check and runner. The
// counts decide which args a check and a runner may index, so change them together. A new name
// also ends the optional arguments of an action before it.
const ActionSpec kActions[] = {
    {"info", "", 0, 0, NoCheck, RunInfo},
    {"init", "", 0, 0, NoCheck, RunInit},
    {"init-from", "PATH", 1, 0, CheckPath, RunInitFrom},
    {"new", "", 0, 0, NoCheck, RunNew},
    {"open", "PATH", 1, 0, CheckPath, RunOpen},
    {"save", "PATH", 1, 0, CheckPath, RunSave},
    {"save-into", "PATH", 1, 0, CheckPath, RunSaveInto},
    {"validate", "", 0, 0, NoCheck, RunValidate},
    {"generate", "DIR", 1, 0, CheckPath, RunGenerate},
    {"query", "KEY INDEX [int|text [PRESET]]", 2, 2, CheckQuery, RunQuery},
    {"ask", "KIND KEY INDEX [int|text]", 3, 1, CheckAsk, RunAsk},
    {"periph", "NAME MODE", 2, 0, CheckPeripheral, RunPeripheral},
    {"init-project", "SIZE", 1, 0, CheckInitProject, RunInitProject},
    {"command", "CODE WPARAM", 2, 0, CheckCommand, RunCommand},
    {"forms", "", 0, 0, NoCheck, RunForms},
    {"select", "N", 1, 0, CheckFormIndex, RunSelect},
    {"save-form", "", 0, 0, NoCheck, RunSaveForm},
    {"hide-form", "", 0, 0, NoCheck, RunHideForm},
    {"show", "N", 1, 0, CheckFormIndex, RunShow},
    {"type", "ID TEXT", 2, 0, CheckControl, RunType},
    {"clear", "ID", 1, 0, CheckControl, RunClear},
    {"click", "ID", 1, 0, CheckControl, RunClick},
    {"choose", "ID ITEM", 2, 0, CheckChoose, RunChoose},
    {"spin", "ID up|down COUNT", 3, 0, CheckSpin, RunSpin},
    {"tab", "INDEX", 1, 0, CheckTab, RunTab},
    {"focus-next", "", 0, 0, NoCheck, RunFocusNext},
    {"edit-handler", "ROW NAME", 2, 0, CheckRow, RunEditHandler},
    {"edit-handler-cancel", "ROW", 1, 0, CheckRow, RunEditHandlerCancel},
};

} // namespace

// The pointer leads into a static table, so an ActionCall can keep it.
const ActionSpec* FindAction(std::string_view name) {
    for (const ActionSpec& spec : kActions) {
        if (name == spec.name) {
            return &spec;
        }
    }
    return nullptr;
}

std::string ActionUsage() {
    std::string text;
    for (const ActionSpec& spec : kActions) {
        text += std::string("  ") + spec.name + (*spec.arguments != '\0' ? " " : "") + spec.arguments + "\n";
    }
    return text;
}

// False comes with a message in error, but calls may already hold the actions parsed before the
// bad one, so the caller must go by the answer.
bool ParseActions(const std::vector<std::string>& words, std::vector<ActionCall>& calls, std::string& error) {
    std::size_t at = 0;
    while (at < words.size()) {
        const ActionSpec* spec = FindAction(words[at]);
        if (spec == nullptr) {
            error = "unknown action \"" + words[at] + "\"";
            return false;
        }
        ActionCall call{spec, {}};
        ++at;
        // Required words are taken as they come, even when they equal an action's name: "open
        // save" opens the path "save".
        for (std::size_t i = 0; i < spec->required; ++i, ++at) {
            if (at >= words.size()) {
                error = std::string(spec->name) + ": missing arguments; usage: " + spec->name + " " +
                        spec->arguments;
                return false;
            }
            call.args.push_back(words[at]);
        }
        // Optional words end at the next action name. In "query K 0 text validate" the type is
        // "text" and validate starts a new action; in "query K 0 foo" the word foo is taken as the
        // type and refused by CheckType.
        for (std::size_t i = 0; i < spec->optional && at < words.size() && FindAction(words[at]) == nullptr;
             ++i, ++at) {
            call.args.push_back(words[at]);
        }
        if (std::string problem = spec->check(call.args); !problem.empty()) {
            error = std::string(spec->name) + ": " + problem;
            return false;
        }
        calls.push_back(std::move(call));
    }
    return true;
}

bool HostRun::RunAll(const std::vector<ActionCall>& calls) {
    for (const ActionCall& call : calls) {
        // The JSON type keeps insertion order, so setting result here fixes its place after action
        // and args, whatever the runner adds later.
        json out{{"action", call.spec->name}, {"args", call.args}, {"result", nullptr}};
        try {
            call.spec->run(*this, call.args, out);
        } catch (const std::exception& failure) {
            // ActionFailed, testkit::Refused, and the test driver's out_of_range for a row, tab or item.
            out["result"] = nullptr;
            // The result goes back to null because a runner may have set it before failing, as
            // RunShow does; other fields it filled in stay in the record.
            out["error"] = failure.what();
            m_output.Action(out);
            std::cerr << "ks7host: " << call.spec->name << ": " << failure.what() << '\n';
            // Later actions may build on the failed one, such as a click after a show, so the run
            // ends here.
            return false;
        }
        m_output.Action(out);
    }
    return true;
}

// Resolves a relative path against the current folder and removes dot parts before the conversion:
// /w/a/../b.7cf becomes /w/b.7cf. That step works on the text alone and follows no symbolic links.
// An empty path stays empty.
std::string WindowsForm(const std::string& nativePath) {
    if (nativePath.empty()) {
        return {};
    }
    return platform::ToWindowsPath(std::filesystem::absolute(nativePath).lexically_normal().string());
}

} // namespace host
