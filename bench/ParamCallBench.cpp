// Parameter questions, each against the same calling path with a trivial answer at its end:
// - the question mix of a generation (every question the sample's scripts ask, in their order, cycled)
//   through ZELKGetParamInteger and ZELKGetParamString from one Lua script, against the same script and
//   the same script functions (their guard and index conversion) over a document whose answer is trivial;
// - a host's questions, those of the mix that the plug-in answers itself, through entry 6 with 0x800C,
//   100 000 times, against a trivial function of the entry's type called through a pointer.
#include "BenchRows.h"

#include "framework/host/PluginModule.h"
#include "framework/host/ZELKpApp.h"
#include "framework/host/ZELKpDocument.h"
#include "framework/script/ScriptFunctions.h"
#include "support/StubDocument.h"

#include <lua.hpp>

#include <array>
#include <string>
#include <vector>

namespace bench {

namespace {

constexpr int kHostQuestions = 100000;

// A document whose every answer is trivial: the index, or an empty text.
class TrivialDocument : public testsupport::StubDocument {
public:
    __attribute__((noinline)) int GetParam(const char*, int type, int index, int, void* out,
                                           const void*) override {
        if (out == nullptr) {
            return 0;
        }
        if (type == ZELKP_PARAM_INT) {
            *static_cast<int*>(out) = index;
        } else {
            static_cast<char*>(out)[0] = '\0';
        }
        return 1;
    }
};

// A state with the script functions, holding the compiled loop over the mix and the mix as a table of
// {function, name, index}.
class MixLoop {
public:
    explicit MixLoop(const std::vector<Question>& mix) {
        L = luaL_newstate();
        luaL_openlibs(L);
        RegisterScriptFunctions(L);
        ok = luaL_loadstring(L, "local questions, cycles = ...\n"
                                "local count = #questions\n"
                                "for cycle = 1, cycles do\n"
                                "    for i = 1, count do\n"
                                "        local q = questions[i]\n"
                                "        q[1](q[2], q[3])\n"
                                "    end\n"
                                "end\n") == 0;
        lua_createtable(L, static_cast<int>(mix.size()), 0);
        for (std::size_t i = 0; i < mix.size(); ++i) {
            lua_createtable(L, 3, 0);
            lua_getglobal(L, mix[i].text ? "ZELKGetParamString" : "ZELKGetParamInteger");
            lua_rawseti(L, -2, 1);
            lua_pushstring(L, mix[i].name.c_str());
            lua_rawseti(L, -2, 2);
            lua_pushinteger(L, mix[i].index);
            lua_rawseti(L, -2, 3);
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
        // Stack: the loop, the table.
    }
    ~MixLoop() { lua_close(L); }
    MixLoop(const MixLoop&) = delete;
    MixLoop& operator=(const MixLoop&) = delete;

    bool Run(int cycles) {
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 2);
        lua_pushinteger(L, cycles);
        ok = lua_pcall(L, 2, 0, 0) == 0 && ok;
        lua_settop(L, 2);
        return ok;
    }

    lua_State* L;
    bool ok;
};

using HostCommandFunction = int (*)(UINT, WPARAM, LPARAM);

__attribute__((noinline)) int TrivialHostCommand(UINT, WPARAM, LPARAM lParam) {
    const auto* query = reinterpret_cast<const ZELKP_PARAM_QUERY*>(lParam);
    *static_cast<int*>(query->out) = query->index;
    return 1;
}

// The questions of the mix with their answer buffers, for the command entry.
struct HostQuestions {
    std::vector<ZELKP_PARAM_QUERY> queries;
    std::vector<std::array<char, ZELKP_PARAM_STRING_SIZE>> buffers;
};

// The questions of the mix that the plug-in answers itself, without asking the host.
HostQuestions OwnQuestions(SampleSession& session, const std::vector<Question>& mix) {
    HostQuestions own;
    own.buffers.resize(mix.size());
    ZELKP_API_TABLE& api = *GetPluginApi();
    for (std::size_t i = 0; i < mix.size(); ++i) {
        ZELKP_PARAM_QUERY query{mix[i].name.c_str(),   mix[i].text ? ZELKP_PARAM_STRING : ZELKP_PARAM_INT,
                                mix[i].index,          0,
                                own.buffers[i].data(), nullptr};
        session.Frame().ClearRecords();
        const int answered =
            api.HostCommand(ZELKP_CMD_QUERY_PARAM, ZELKP_KIND_CPU, reinterpret_cast<LPARAM>(&query));
        if (answered != 0 && session.Frame().paramQuestions.empty()) {
            own.queries.push_back(query);
        }
    }
    session.Frame().ClearRecords();
    return own;
}

bool AskHost(HostCommandFunction command, const HostQuestions& questions) {
    const std::size_t count = questions.queries.size();
    int answered = 0;
    for (int i = 0; i < kHostQuestions; ++i) {
        const LPARAM query =
            reinterpret_cast<LPARAM>(&questions.queries[static_cast<std::size_t>(i) % count]);
        answered += command(ZELKP_CMD_QUERY_PARAM, ZELKP_KIND_CPU, query) != 0 ? 1 : 0;
    }
    KeepValue(answered);
    return answered == kHostQuestions;
}

} // namespace

void AddQuestionRows(SampleSession& session, Table& table, const std::vector<Question>& mix) {
    const std::string measure = "a generation's " + std::to_string(mix.size()) +
                                " questions, cycled, through ZELKGetParamInteger/ZELKGetParamString";
    const char* against = "a trivial answer behind the same script functions";
    CZELKpApp* app = GetPluginApp();
    if (mix.empty() || app == nullptr || !session.OpenProject(SampleProject())) {
        table.AddFailure(measure, against, "no question mix, or the sample project does not open");
        return;
    }
    CZELKpDocument* document = app->m_document;
    TrivialDocument trivial;
    {
        MixLoop loop(mix);
        constexpr int kCycles = 100;
        // The questions the plug-in forwards reach the host frame, which keeps a record of each.
        const Work real{[&] { return loop.Run(kCycles); },
                        [&] {
                            app->m_document = document;
                            session.Frame().ClearRecords();
                        }};
        const Work floor{[&] { return loop.Run(kCycles); }, [&] { app->m_document = &trivial; }};
        const Measured measured = MeasurePair(real, floor);
        app->m_document = document;
        table.Add(measure, against, measured, 0, 1.5);
    }

    const HostQuestions own = OwnQuestions(session, mix);
    const std::string hostMeasure = "a host's question through entry 6 with 0x800C, 100 000 times (" +
                                    std::to_string(own.queries.size()) + " keys of the mix)";
    if (own.queries.empty()) {
        table.AddFailure(hostMeasure, "a trivial function pointer", "the plug-in answers none of the mix");
        return;
    }
    // Through a pointer the compiler cannot see through, as the host calls the entry.
    volatile HostCommandFunction entry = GetPluginApi()->HostCommand;
    volatile HostCommandFunction trivialEntry = TrivialHostCommand;
    const Work host{[&] { return AskHost(entry, own); }, {}};
    const Work trivialHost{[&] { return AskHost(trivialEntry, own); }, {}};
    table.Add(hostMeasure, "a trivial function pointer", MeasurePair(host, trivialHost), 0, 5);
}

} // namespace bench
