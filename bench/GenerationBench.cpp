// Generating the sample project against the same work without the plug-in: the same Lua scripts, list by
// list, in bare Lua 5.1 states whose script functions answer from a table, and the same files copied. The
// bare run's first pass, which asks the plug-in's document, keeps the questions in the order the scripts
// ask them: the question mix of a real generation.
#include "BenchRows.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVGeneration.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"
#include "framework/host/ModulePaths.h"
#include "framework/host/PluginModule.h"
#include "framework/script/BitModule.h"
#include "framework/util/PathFunctions.h"

#include <lfs.h>
#include <lua.hpp>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace bench {

namespace {

namespace fs = std::filesystem;

// Both benchmarks write here, so each empties it before a run; the process ID keeps concurrent
// processes apart.
const fs::path kOutput = fs::temp_directory_path() / ("ks7-generation-bench-" + std::to_string(getpid()));

// ---- The bare run ---------------------------------------------------------------------------------------

// The answers the bare script functions give, taken from the plug-in's document the first time a question
// is asked (before the timed runs), then from this table.
struct AnswerTable {
    CCycloneVDocument* document = nullptr;
    std::unordered_map<std::string, int> integers;
    std::unordered_map<std::string, std::string> texts; // a key without an answer is absent from both
    std::unordered_map<std::string, bool> textAnswered;
    std::string outputFile;
    std::vector<Question>* asked = nullptr; // every question, in order, while it is set
};

// Global because the script functions below are plain Lua C functions that receive nothing but the
// state.
AnswerTable g_answers;

// Joins the first two arguments into one key: a name "X" with index 2 gives "X#2". A missing index
// reads as 0 and gives "X#0", the same key as an explicit 0.
std::string KeyOf(lua_State* L) {
    const char* name = lua_tostring(L, 1);
    std::string key = name != nullptr ? name : "";
    key += '#';
    key += std::to_string(static_cast<long>(lua_tonumber(L, 2)));
    return key;
}

// Answers with the path that RunBareScripts stored just before it started the current script.
int BareOutputFile(lua_State* L) {
    lua_pushstring(L, g_answers.outputFile.c_str());
    return 1;
}

void Record(lua_State* L, bool text) {
    if (g_answers.asked != nullptr) {
        const char* name = lua_tostring(L, 1);
        g_answers.asked->push_back(
            Question{name != nullptr ? name : "", static_cast<int>(lua_tonumber(L, 2)), text});
    }
}

int BareParamInteger(lua_State* L) {
    Record(L, false);
    const std::string key = KeyOf(L);
    auto found = g_answers.integers.find(key);
    if (found == g_answers.integers.end()) {
        int value = 0;
        const char* name = lua_tostring(L, 1);
        if (name != nullptr) {
            g_answers.document->GetParam(name, ZELKP_PARAM_INT, static_cast<int>(lua_tonumber(L, 2)), 0,
                                         &value, nullptr);
        }
        found = g_answers.integers.emplace(key, value).first;
    }
    lua_pushinteger(L, found->second);
    return 1;
}

int BareParamString(lua_State* L) {
    Record(L, true);
    const std::string key = KeyOf(L);
    auto answered = g_answers.textAnswered.find(key);
    if (answered == g_answers.textAnswered.end()) {
        char buffer[ZELKP_PARAM_STRING_SIZE] = {};
        const char* name = lua_tostring(L, 1);
        bool ok = name != nullptr &&
                  g_answers.document->GetParam(name, ZELKP_PARAM_STRING, static_cast<int>(lua_tonumber(L, 2)),
                                               0, buffer, nullptr) != 0;
        buffer[ZELKP_PARAM_STRING_SIZE - 1] = '\0';
        if (ok) {
            g_answers.texts[key] = buffer;
        }
        answered = g_answers.textAnswered.emplace(key, ok).first;
    }
    if (answered->second) {
        lua_pushstring(L, g_answers.texts[key].c_str());
    } else {
        lua_pushnil(L);
    }
    return 1;
}

// One step with every path already native.
struct BareStep {
    std::string folder;
    bool createFolder = false;
    bool runsScripts = false;
    std::vector<std::pair<std::string, std::string>> scripts; // script, output
    std::vector<std::pair<std::string, std::string>> copies;  // source, destination
};

std::vector<BareStep> BareSteps(const std::vector<GenerationStep>& steps) {
    const std::string plugins = GetPluginDirectory();
    std::vector<BareStep> bare;
    for (const GenerationStep& step : steps) {
        BareStep native{Native(step.folder), step.createFolder, step.runsScripts, {}, {}};
        for (const std::string& entry : step.scripts) {
            if (!entry.empty()) {
                const std::string script = plugins + "\\" + entry;
                native.scripts.emplace_back(Native(script), Native(ScriptOutputFile(step.folder, script)));
            }
        }
        for (const std::string& entry : step.copies) {
            if (!entry.empty()) {
                const std::string source = ExpandPathMacros(entry);
                native.copies.emplace_back(Native(source), Native(step.folder + "\\" + GetFileName(source)));
            }
        }
        bare.push_back(std::move(native));
    }
    return bare;
}

// The scripts of a list in one state, as the plug-in runs them; failures are counted.
int RunBareScripts(const BareStep& step) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    // Each opener gets its module name as argument, as require would pass it. The result of bit is
    // discarded, while the one of lfs is stored as a global by hand.
    lua_pushcfunction(L, luaopen_bit);
    lua_pushstring(L, "bit");
    lua_call(L, 1, 0);
    lua_pushcfunction(L, luaopen_lfs);
    lua_pushstring(L, "lfs");
    lua_call(L, 1, 1);
    lua_setglobal(L, "lfs");
    lua_register(L, "ZELKGetOutputFile", BareOutputFile);
    lua_register(L, "ZELKGetParamString", BareParamString);
    lua_register(L, "ZELKGetParamInteger", BareParamInteger);
    int failures = 0;
    for (const auto& [script, output] : step.scripts) {
        g_answers.outputFile = output;
        // A script that fails to load is not called, and either failure counts once without
        // stopping the rest of the list.
        if (luaL_loadfile(L, script.c_str()) != 0 || lua_pcall(L, 0, LUA_MULTRET, 0) != 0) {
            ++failures;
        }
        // Removes the script's return values or the error message, so that the next script starts
        // on an empty stack.
        lua_settop(L, 0);
    }
    lua_close(L);
    return failures;
}

// The copy the plug-in makes: only over an older destination, which then takes the source's times.
int CopyBareFiles(const BareStep& step) {
    int failures = 0;
    for (const auto& [source, destination] : step.copies) {
        std::error_code error;
        const auto sourceTime = fs::last_write_time(source, error);
        if (error) {
            ++failures;
            continue;
        }
        // A missing destination sets error and so falls through to the copy. Equal times skip it:
        // a source stamped 10:00 is copied over a 9:00 file, which then takes 10:00 and is left
        // alone next time.
        const auto destinationTime = fs::last_write_time(destination, error);
        if (!error && destinationTime >= sourceTime) {
            continue;
        }
        if (!fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error)) {
            ++failures;
            continue;
        }
        // Failing to set the time is not counted, because the content has already been copied.
        fs::last_write_time(destination, sourceTime, error);
    }
    return failures;
}

// Runs the steps in plan order, since folders have to exist before files are written into them,
// and returns the sum of failed scripts and copies.
int RunBare(const std::vector<BareStep>& steps) {
    int failures = 0;
    for (const BareStep& step : steps) {
        // A folder step does nothing else. Its error is dropped here; a folder that could not be
        // made shows up as failures in the steps that write to it.
        if (step.createFolder) {
            std::error_code ignored;
            fs::create_directories(step.folder, ignored);
            continue;
        }
        if (step.runsScripts) {
            failures += RunBareScripts(step);
        }
        failures += CopyBareFiles(step);
    }
    return failures;
}

std::vector<GenerationStep> SampleSteps(SampleSession& session) {
    CCycloneVDocument* document = session.Document();
    const auto* settings = dynamic_cast<CCycloneVSettings*>(document->GetSettings());
    const auto* configs = dynamic_cast<CCycloneVConfigs*>(document->GetConfigs());
    return PlanCycloneVGeneration(*settings, *configs, session.target, Windows(kOutput.string()));
}

// The sample project open, the bare steps of its generation and the answer table filled from the document,
// the questions asked on the way recorded in asked when it is not null; false when one of them failed.
bool PrepareBareRun(SampleSession& session, std::vector<BareStep>& steps, std::vector<Question>* asked) {
    if (!session.OpenProject(SampleProject()) || session.Document() == nullptr) {
        return false;
    }
    g_answers = AnswerTable{};
    g_answers.document = session.Document();
    steps = BareSteps(SampleSteps(session));
    std::error_code ignored;
    fs::remove_all(kOutput, ignored);
    g_answers.asked = asked;
    const int failures = RunBare(steps);
    g_answers.asked = nullptr;
    fs::remove_all(kOutput, ignored);
    return failures == 0;
}

} // namespace

std::vector<Question> RecordQuestionMix(SampleSession& session) {
    std::vector<Question> mix;
    std::vector<BareStep> steps;
    if (!PrepareBareRun(session, steps, &mix)) {
        mix.clear();
    }
    return mix;
}

void AddGenerationRows(SampleSession& session, Table& table) {
    const char* measure = "generation of the sample";
    const char* against = "the same scripts in bare Lua and the same copies";
    std::vector<BareStep> steps;
    if (!PrepareBareRun(session, steps, nullptr)) {
        table.AddFailure(measure, against,
                         "the sample project does not open, or a bare script or copy failed");
        return;
    }
    const std::string output = Windows(kOutput.string());
    std::error_code ignored;
    const Work generation{[&] { return GetPluginApi()->GenerateOutput(output.c_str()) == 0; },
                          [&] {
                              fs::remove_all(kOutput, ignored);
                              session.Frame().ClearRecords();
                          }};
    const Work bare{[&] { return RunBare(steps) == 0; }, [&] { fs::remove_all(kOutput, ignored); }};
    table.Add(measure, against, MeasurePair(generation, bare), 0, 1.2);
    fs::remove_all(kOutput, ignored);
}

} // namespace bench
