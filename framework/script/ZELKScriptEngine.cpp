#include "framework/script/ZELKScriptEngine.h"

#include "framework/script/BitModule.h"
#include "framework/script/ScriptFunctions.h"
#include "framework/util/FileCopy.h"
#include "platform/win32/Module.h"
#include "platform/win32/Path.h"

#include <lua.hpp>

#include <lfs.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kNotAString = "(error object is not a string)";

// Lua's module search lists for a host whose folder is "!", written for this platform; they apply when
// LUA_PATH and LUA_CPATH are unset, and stand for each ";;" in them when they are set.
constexpr const char* kDefaultPath = "./?.lua;!/lua/?.lua;!/lua/?/init.lua;!/?.lua;!/?/init.lua";
constexpr const char* kDefaultCPath =
    "./?.so;!/?.so;!/loadall.so;!/clibs/?.so;!/clibs/loadall.so;./?51.so;!/?51.so;!/clibs/?51.so";

// What the preparation inside the protected call needs, worked out before it so that the call itself
// holds no C++ objects that a Lua error would skip.
struct Preparation {
    const char* path = nullptr;
    const char* cpath = nullptr;
    bool hostFolderMissing = false;
};

// The native folder of the host's executable, or false when it cannot be told.
bool HostFolder(std::string& folder) {
    std::vector<char> buffer(4096);
    DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0 || length >= buffer.size()) {
        return false;
    }
    std::string native = platform::ToNativePath(std::string_view(buffer.data(), length));
    std::size_t slash = native.rfind('/');
    if (slash == std::string::npos) {
        return false;
    }
    folder = native.substr(0, slash);
    return true;
}

// Every occurrence of what in text replaced by by, from the left, one after the other.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view by) {
    std::string result;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(by);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

// A module search list as Lua makes it on the host's own platform: the variable's text when it is set,
// each ";;" in it standing for the default list, else the default list; then every "!" the host's folder.
// As in Lua, each ";;" first becomes a mark (a \1 character) that is then replaced, so a \1 in the
// variable stands for the default list too.
std::string SearchList(const char* variable, std::string_view defaults, const std::string& folder) {
    constexpr std::string_view kMark = "\1";
    std::string list(defaults);
    if (variable != nullptr) {
        list = ReplaceAll(ReplaceAll(variable, ";;", ";" + std::string(kMark) + ";"), kMark, defaults);
    }
    return ReplaceAll(list, "!", folder);
}

void SetPackageField(lua_State* L, const char* field, const char* value) {
    lua_getglobal(L, "package");
    lua_pushstring(L, value);
    lua_setfield(L, -2, field);
    lua_pop(L, 1);
}

// Runs inside the engine's protected call with a Preparation as its light-userdata argument.
int PrepareState(lua_State* L) {
    const auto* preparation = static_cast<const Preparation*>(lua_touserdata(L, 1));
    lua_settop(L, 0);

    luaL_openlibs(L);

    lua_pushcfunction(L, luaopen_bit);
    lua_pushstring(L, "bit");
    lua_call(L, 1, 0);

    // The filesystem module is known as lfs both as a global and to require.
    lua_pushcfunction(L, luaopen_lfs);
    lua_pushstring(L, "lfs");
    lua_call(L, 1, 1);
    lua_pushvalue(L, -1);
    lua_setglobal(L, "lfs");
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaded");
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, "lfs");
    lua_settop(L, 0);

    if (preparation->hostFolderMissing) {
        return luaL_error(L, "unable to get ModuleFileName");
    }
    SetPackageField(L, "path", preparation->path);
    SetPackageField(L, "cpath", preparation->cpath);

    RegisterScriptFunctions(L);
    return 0;
}

const char* TopText(lua_State* L) {
    const char* text = lua_tostring(L, -1);
    return text != nullptr ? text : kNotAString;
}

} // namespace

CZELKScriptEngine::~CZELKScriptEngine() {
    if (m_state != nullptr) {
        lua_close(m_state);
    }
}

void CZELKScriptEngine::Initialize() {
    if (m_state != nullptr) {
        return;
    }
    m_initializeError.Empty();

    // The lists replace the ones the Lua library made of the variables with its own defaults.
    std::string path;
    std::string cpath;
    Preparation preparation;
    std::string folder;
    if (!HostFolder(folder)) {
        preparation.hostFolderMissing = true;
    } else {
        path = SearchList(std::getenv("LUA_PATH"), kDefaultPath, folder);
        cpath = SearchList(std::getenv("LUA_CPATH"), kDefaultCPath, folder);
        preparation.path = path.c_str();
        preparation.cpath = cpath.c_str();
    }

    lua_State* L = luaL_newstate();
    if (L == nullptr) {
        m_initializeError = "not enough memory";
        return;
    }
    lua_pushcfunction(L, LuaErrorHandler);
    lua_pushcfunction(L, PrepareState);
    lua_pushlightuserdata(L, &preparation);
    if (lua_pcall(L, 1, 0, 1) != 0) {
        m_initializeError = TopText(L);
        lua_close(L);
        return;
    }
    lua_settop(L, 0);
    m_state = L;
}

bool CZELKScriptEngine::RunScript(const CString& scriptPath, const CString& outputPath, CString& error) {
    SetScriptOutputFile(platform::ToNativePath(outputPath.str()));
    if (m_state == nullptr) {
        error =
            m_initializeError.IsEmpty() ? CString("the script engine has no Lua state") : m_initializeError;
        return false;
    }

    lua_State* L = m_state;
    int base = lua_gettop(L);
    std::string file = platform::ToNativePath(scriptPath.str());
    int status = 0;
    if (IsNonRegularFile(scriptPath.str())) {
        // Lua's own text for a file it cannot open; opening a named pipe would block.
        lua_pushfstring(L, "cannot open %s: not a regular file", file.c_str());
        status = LUA_ERRFILE;
    } else {
        status = luaL_loadfile(L, file.c_str());
    }
    if (status == 0) {
        status = lua_pcall(L, 0, LUA_MULTRET, 0);
    }
    if (status != 0) {
        error = TopText(L);
    }
    // Neither results nor messages stay on the stack: the next script starts from the same stack.
    lua_settop(L, base);
    return status == 0;
}

int LuaErrorHandler(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    luaL_Buffer text;
    luaL_buffinit(L, &text);
    luaL_addstring(&text, "ERROR: ");
    luaL_addstring(&text, message != nullptr ? message : kNotAString);
    luaL_addstring(&text, "\n\nBacktrace:\n");

    lua_Debug level;
    for (int depth = 1; lua_getstack(L, depth, &level) != 0; ++depth) {
        lua_getinfo(L, "Sln", &level);
        lua_pushfstring(L, "#%d ", depth);
        luaL_addvalue(&text);
        if (level.name != nullptr) {
            lua_pushfstring(L, "<%s> \"%s\"", level.namewhat, level.name);
            luaL_addvalue(&text);
        } else {
            luaL_addstring(&text, "--");
        }
        luaL_addstring(&text, " (called");
        if (level.currentline > 0) {
            lua_pushfstring(L, " at line %d", level.currentline);
            luaL_addvalue(&text);
        }
        luaL_addstring(&text, " in ");
        if (level.linedefined > 0) {
            lua_pushfstring(L, "function block between line %d..%d of ", level.linedefined,
                            level.lastlinedefined);
            luaL_addvalue(&text);
        }
        luaL_addstring(&text, level.short_src);
        luaL_addstring(&text, ")\n");
    }
    luaL_pushresult(&text);
    return 1;
}
