#include "framework/script/ScriptFunctions.h"

#include "framework/host/FaultReport.h"
#include "framework/host/ZELKpApi.h"
#include "framework/host/ZELKpApp.h"
#include "framework/host/ZELKpDocument.h"

#include <lua.hpp>

#include <cmath>
#include <string>

namespace {

std::string g_outputFile;
// Never cleared: each answer overwrites the one before.
char g_answer[ZELKP_PARAM_STRING_SIZE];

// The document of the running plug-in object; none before start-up and after finish.
CZELKpDocument* RunningDocument() {
    CZELKpApp* app = GetPluginApp();
    return app != nullptr ? app->m_document : nullptr;
}

// ---- The Lua side ---------------------------------------------------------------------------------------
//
// The functions keep the calling rules of the binding library they were first registered with: a call
// matches only with exactly as many arguments as the C signature has, a `const char*` parameter takes a
// string or nil (nil arrives as a null text), and an `int` parameter takes a value whose type is number
// (a numeric string does not match). A call that does not match fails with the library's text: the line
// "No matching overload found, candidates:" and then the candidates registered under the called name, one
// per line, each written as the library writes a C signature ("char const* ZELKGetParamString(char
// const*,int)"). Every name has one signature, so the list is that one line.

constexpr const char* kOutputFileSignature = "char const* ZELKGetOutputFile()";
constexpr const char* kParamStringSignature = "char const* ZELKGetParamString(char const*,int)";
constexpr const char* kParamIntegerSignature = "long ZELKGetParamInteger(char const*,int)";

int RaiseNoMatchingOverload(lua_State* L, const char* signature) {
    lua_pushstring(L, "No matching overload found, candidates:\n");
    lua_pushstring(L, signature);
    lua_concat(L, 2);
    return lua_error(L);
}

bool FitsNameAndIndex(lua_State* L) {
    if (lua_gettop(L) != 2) {
        return false;
    }
    int nameType = lua_type(L, 1);
    return (nameType == LUA_TSTRING || nameType == LUA_TNIL) && lua_type(L, 2) == LUA_TNUMBER;
}

// The index as Lua's own integer conversion on this platform gives it (truncated toward zero), kept to
// the low 32 bits as an int; a value that is not finite reads as 0.
int IndexArgument(lua_State* L, int argument) {
    double value = lua_tonumber(L, argument);
    // Every index a script really passes fits an int: its integer part is the answer, without the
    // wrap-around below (which gives the same result there).
    if (value > -2147483649.0 && value < 2147483648.0) {
        return static_cast<int>(value);
    }
    if (!std::isfinite(value)) {
        return 0;
    }
    double low = std::fmod(std::trunc(value), 4294967296.0);
    if (low < 0) {
        low += 4294967296.0;
    }
    return static_cast<int>(static_cast<unsigned>(low));
}

// A C++ exception must not cross the interpreter's C frames; like the binding library, the call turns it
// into a script error. The text is kept in a plain array because lua_error does not run destructors.
using ScriptError = char[CaughtFault::kTextSize];

// Runs call; false, with error holding the script error of the fault, when it threw.
template <typename Call>
bool CallGuarded(Call call, ScriptError& error) noexcept {
    return GuardedWith([&error](const CaughtFault& fault) { FormatScriptError(fault, error); }, false,
                       [&] {
                           call();
                           return true;
                       });
}

int LuaGetOutputFile(lua_State* L) {
    if (lua_gettop(L) != 0) {
        return RaiseNoMatchingOverload(L, kOutputFileSignature);
    }
    lua_pushstring(L, ZELKGetOutputFile());
    return 1;
}

int LuaGetParamString(lua_State* L) {
    if (!FitsNameAndIndex(L)) {
        return RaiseNoMatchingOverload(L, kParamStringSignature);
    }
    const char* name = lua_tostring(L, 1);
    int index = IndexArgument(L, 2);
    const char* answer = nullptr;
    ScriptError failure;
    if (!CallGuarded([&] { answer = ZELKGetParamString(name, index); }, failure)) {
        lua_pushstring(L, failure);
        return lua_error(L);
    }
    lua_pushstring(L, answer); // a copy of the buffer's text; nil for no answer
    return 1;
}

int LuaGetParamInteger(lua_State* L) {
    if (!FitsNameAndIndex(L)) {
        return RaiseNoMatchingOverload(L, kParamIntegerSignature);
    }
    const char* name = lua_tostring(L, 1);
    int index = IndexArgument(L, 2);
    long answer = 0;
    ScriptError failure;
    if (!CallGuarded([&] { answer = ZELKGetParamInteger(name, index); }, failure)) {
        lua_pushstring(L, failure);
        return lua_error(L);
    }
    lua_pushinteger(L, static_cast<lua_Integer>(answer));
    return 1;
}

} // namespace

const char* ZELKGetOutputFile() {
    return g_outputFile.c_str();
}

// A null name (nil in a script) is answered here and never reaches the document.
const char* ZELKGetParamString(const char* name, int index) {
    CZELKpDocument* document = RunningDocument();
    if (name == nullptr || document == nullptr) {
        return nullptr;
    }
    if (document->GetParam(name, ZELKP_PARAM_STRING, index, 0, g_answer, nullptr) == 0) {
        return nullptr;
    }
    // A forwarded question is answered by another plug-in, which may fill the buffer to its end; the text
    // is read no further than the buffer's last byte but one.
    g_answer[ZELKP_PARAM_STRING_SIZE - 1] = '\0';
    return g_answer;
}

long ZELKGetParamInteger(const char* name, int index) {
    int value = 0;
    CZELKpDocument* document = RunningDocument();
    if (name != nullptr && document != nullptr) {
        document->GetParam(name, ZELKP_PARAM_INT, index, 0, &value, nullptr);
    }
    return value; // whatever GetParam returned: an unanswered question leaves the preset 0
}

void SetScriptOutputFile(std::string_view nativePath) {
    g_outputFile.assign(nativePath);
}

void RegisterScriptFunctions(lua_State* L) {
    lua_register(L, "ZELKGetOutputFile", LuaGetOutputFile);
    lua_register(L, "ZELKGetParamString", LuaGetParamString);
    lua_register(L, "ZELKGetParamInteger", LuaGetParamInteger);
}
