// 100 000 calls of ZELKGetParamInteger from one Lua script against 100 000 calls of a trivial C function
// registered the same way, with the same argument rules, in the same state.
#include "BenchReport.h"
#include "BenchSession.h"

#include "framework/script/ScriptFunctions.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

namespace {

constexpr int kCalls = 100000;

// The trivial function, behind a binding of the same shape as the script functions': exactly two
// arguments, a string or nil and a number, else the overload error.
__attribute__((noinline)) long TrivialInteger(const char* name, int index) {
    benchmark::DoNotOptimize(name);
    return index + 5;
}

int LuaTrivialInteger(lua_State* L) {
    if (lua_gettop(L) != 2 || (lua_type(L, 1) != LUA_TSTRING && lua_type(L, 1) != LUA_TNIL) ||
        lua_type(L, 2) != LUA_TNUMBER) {
        lua_pushstring(L, "No matching overload found, candidates:\nlong TrivialInteger(char const*,int)");
        return lua_error(L);
    }
    long value = TrivialInteger(lua_tostring(L, 1), static_cast<int>(lua_tonumber(L, 2)));
    lua_pushinteger(L, static_cast<lua_Integer>(value));
    return 1;
}

// A state with the script functions and the trivial one, holding the compiled loop over the function.
class Loop {
public:
    explicit Loop(const char* function) {
        L = luaL_newstate();
        luaL_openlibs(L);
        RegisterScriptFunctions(L);
        lua_register(L, "TrivialInteger", LuaTrivialInteger);
        const std::string code = "local f = " + std::string(function) + "\nlocal sum = 0\nfor i = 1, " +
                                 std::to_string(kCalls) +
                                 " do sum = sum + f('CFG_INTC_PBIT', 0) end\nreturn sum\n";
        ok = luaL_loadstring(L, code.c_str()) == 0;
    }
    ~Loop() { lua_close(L); }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // Runs the loop once; the sum of the answers.
    double Run() {
        lua_pushvalue(L, 1);
        if (lua_pcall(L, 0, 1, 0) != 0) {
            ok = false;
        }
        double sum = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return sum;
    }

    lua_State* L;
    bool ok;
};

void RunLoop(benchmark::State& state, const char* function) {
    if (bench::SampleSession::Get() == nullptr) {
        state.SkipWithError("the plug-in did not start");
        return;
    }
    Loop loop(function);
    if (!loop.ok) {
        state.SkipWithError("the loop does not compile");
        return;
    }
    double sum = 0;
    for (auto _ : state) {
        sum = loop.Run();
    }
    if (!loop.ok) {
        state.SkipWithError("the loop failed");
    }
    state.counters["answer"] = sum / kCalls;
    state.SetItemsProcessed(state.iterations() * kCalls);
}

void BM_ParamInteger100k(benchmark::State& state) {
    RunLoop(state, "ZELKGetParamInteger");
}

void BM_TrivialInteger100k(benchmark::State& state) {
    RunLoop(state, "TrivialInteger");
}

BENCHMARK(BM_ParamInteger100k)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TrivialInteger100k)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunAndReportRatios(argc, argv,
                                     {{"100 000 parameter calls against the trivial call",
                                       "BM_ParamInteger100k", "BM_TrivialInteger100k", 2.0}});
}
