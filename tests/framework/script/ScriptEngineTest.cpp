/*
 * Runs the script engine on real script files and checks which globals a state offers, how long
 * they live, what text a failed run gives and how the module search lists come about. The fixture
 * writes a script, hands its path and that of out.txt to RunScript, and the script answers by
 * asserting or by writing to the file ZELKGetOutputFile names. Globals belong to one engine, while
 * the output path is shared by them all. Tests of the search lists set the environment first and
 * then initialise a fresh engine. The last test leaves the engine out and drives LuaErrorHandler
 * on a bare Lua state.
 */
#include "framework/script/ZELKScriptEngine.h"

#include "framework/script/ScriptFunctions.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace {

class ScriptEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ready());
        // This happens before the test body, so a body that changes LUA_PATH or LUA_CPATH needs an
        // engine of its own.
        engine.Initialize();
    }

    // Writes the script and runs it with the engine; the output path is out.txt of the folder.
    bool Run(CZELKScriptEngine& on, const std::string& name, const std::string& code, CString& error) {
        std::string script = folder.Write(name, code);
        return on.RunScript(script.c_str(), folder.WindowsPath("out.txt").c_str(), error);
    }
    bool Run(const std::string& code, CString& error) { return Run(engine, "script.lua", code, error); }

    // The search lists of a fresh engine, as its scripts see them: package.path, a line feed, package.cpath.
    std::string SearchLists() {
        // Built on each call, so the lists reflect the environment in force while the caller's
        // ScopedEnvironment objects live.
        CZELKScriptEngine fresh;
        fresh.Initialize();
        CString error;
        // A fatal assertion cannot stand in a function that returns a value, so a failure is only
        // recorded here and the read below still runs.
        EXPECT_TRUE(Run(fresh, "paths.lua",
                        "local f = assert(io.open(ZELKGetOutputFile(), 'w'))\n"
                        "f:write(package.path, '\\n', package.cpath)\n"
                        "f:close()\n",
                        error))
            << error;
        return folder.Read("out.txt");
    }

    testsupport::TempFolder folder;
    CZELKScriptEngine engine;
};

TEST_F(ScriptEngineTest, StateHasLuasLibrariesTheModulesAndTheScriptFunctions) {
    CString error;
    // Comparing require's result with the global proves that both are one table, so a module must
    // be registered as loaded as well as set as a global. The library name given to assert becomes
    // the error text and tells which one is absent.
    EXPECT_TRUE(Run("assert(type(print) == 'function' and type(pcall) == 'function')\n"
                    "for _, name in ipairs({'package', 'table', 'io', 'os', 'string', 'math', 'debug'}) do\n"
                    "  assert(type(_G[name]) == 'table', name)\n"
                    "end\n"
                    "assert(bit.bits == 32 and require('bit') == bit)\n"
                    "assert(type(lfs) == 'table' and require('lfs') == lfs)\n"
                    "assert(type(lfs.attributes) == 'function' and type(lfs.dir) == 'function')\n"
                    "assert(type(ZELKGetOutputFile) == 'function')\n"
                    "assert(type(ZELKGetParamString) == 'function')\n"
                    "assert(type(ZELKGetParamInteger) == 'function')\n"
                    "assert(class == nil and property == nil and super == nil)\n",
                    error))
        << error;
}

TEST_F(ScriptEngineTest, ScriptsOfOneEngineShareGlobalsAndAnotherEngineDoesNotSeeThem) {
    CString error;
    ASSERT_TRUE(Run(engine, "first.lua", "shared = 42", error)) << error;
    engine.Initialize(); // a second call keeps the state
    EXPECT_TRUE(Run(engine, "second.lua", "assert(shared == 42, tostring(shared))", error)) << error;

    // Both engines are alive at this point, so a nil here means separate states and not a state
    // that was torn down.
    CZELKScriptEngine other;
    other.Initialize();
    EXPECT_TRUE(Run(other, "third.lua", "assert(shared == nil, tostring(shared))", error)) << error;
}

TEST_F(ScriptEngineTest, OutputFileIsTheNativeFormOfTheOutputPathAndOutlivesTheRun) {
    // The marker text proves that a successful run leaves the caller's error string alone.
    CString error = "untouched";
    ASSERT_TRUE(Run("local f = assert(io.open(ZELKGetOutputFile(), 'w'))\n"
                    "f:write(ZELKGetOutputFile())\n"
                    "f:close()\n",
                    error))
        << error;
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(folder.Read("out.txt"), folder.Native("out.txt"));
    // Asked from C++ after the script has ended, so the path has to be stored outside the run
    // itself.
    EXPECT_STREQ(ZELKGetOutputFile(), folder.Native("out.txt").c_str());

    // The next run of any engine replaces it, even one that fails to load its script.
    CZELKScriptEngine other;
    other.Initialize();
    // The script does not exist, yet the path changes: it is set before loading. A relative path
    // is converted too, "gen\start.S" becoming "gen/start.S".
    EXPECT_FALSE(other.RunScript(folder.WindowsPath("missing.lua").c_str(), "gen\\start.S", error));
    EXPECT_STREQ(ZELKGetOutputFile(), "gen/start.S");
}

// One way for a script to fail. A null message stands for an error value that is no text, for
// which a fixed sentence is expected.
struct FailureCase {
    const char* what;
    const char* code;    // null: the script file does not exist
    const char* message; // after the script's native path
};

const FailureCase kFailures[] = {
    {"missing file", nullptr, ": No such file or directory"},
    {"syntax error", "x = = 1\n", ":1: unexpected symbol near '='"},
    {"runtime error", "local t = nil\nreturn t.x\n", ":2: attempt to index local 't' (a nil value)"},
    {"error with a text", "\nerror('boom')\n", ":2: boom"},
    {"error with a number", "error(42)\n", ":1: 42"},
    {"error with a table", "error({})\n", nullptr},
    {"error without a value", "error()\n", nullptr},
};

TEST_F(ScriptEngineTest, FailedScriptsGiveLuasMessageAndLeaveTheEngineUsable) {
    CString error;
    // Set once before the loop and checked after every failure, so an engine that rebuilt its
    // state on an error would be caught.
    ASSERT_TRUE(Run("kept = 'yes'", error)) << error;
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.what);
        // Without this, the text of the previous case could satisfy the comparison of a run that
        // reported nothing.
        error.Empty();
        std::string name = "failing.lua";
        // Every case uses the same file name, so the file of an earlier case has to go or the
        // missing-file case would depend on its place in the table. Removing a file that is not
        // there is no error.
        std::filesystem::remove(folder.Native(name));
        bool ok = c.code != nullptr ? Run(engine, name, c.code, error)
                                    : engine.RunScript(folder.WindowsPath(name).c_str(), "out", error);
        EXPECT_FALSE(ok);
        if (c.code == nullptr) {
            // A file that cannot be opened has "cannot open " before its path; the other messages
            // begin with the path itself, as in "<path>:1: unexpected symbol near '='".
            EXPECT_EQ(error, "cannot open " + folder.Native(name) + c.message);
        } else if (c.message != nullptr) {
            EXPECT_EQ(error, folder.Native(name) + c.message);
        } else {
            EXPECT_EQ(error, "(error object is not a string)");
        }
        EXPECT_TRUE(Run(engine, "after.lua", "assert(kept == 'yes')", error)) << error;
    }
}

// A named pipe, a device or a folder as the script is refused with Lua's text for a file it cannot open;
// reading a pipe would wait for a writer forever.
TEST_F(ScriptEngineTest, ScriptThatIsNoRegularFileCannotBeOpened) {
    const std::string pipe = folder.Native("pipe.lua");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(folder.Native("folder.lua"));
    // /dev/zero lies outside the test folder, so the paths are kept in native form and converted
    // at the call. It never reaches an end of file, so reading it as a script would not finish.
    for (const std::string& native : {pipe, std::string("/dev/zero"), folder.Native("folder.lua")}) {
        CString error;
        EXPECT_FALSE(engine.RunScript(platform::ToWindowsPath(native).c_str(), "out", error)) << native;
        EXPECT_EQ(error, "cannot open " + native + ": not a regular file");
    }
    CString error;
    EXPECT_TRUE(Run("x = 1", error)) << error;
}

TEST_F(ScriptEngineTest, RunWithoutAStateFails) {
    // Initialize is deliberately not called. Only the presence of an error text is checked, so its
    // wording may change.
    CZELKScriptEngine uninitialised;
    CString error;
    EXPECT_FALSE(Run(uninitialised, "script.lua", "x = 1", error));
    EXPECT_FALSE(error.IsEmpty());
}

// Sets or unsets an environment variable for one test and restores it afterwards.
class ScopedEnvironment {
public:
    // The old value is copied into a string before the change, because setenv and unsetenv may
    // invalidate the pointer getenv returned.
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        // Null and "" differ: null removes the variable, while "" leaves it set to an empty list.
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        // The optional tells a variable that was unset from one that was empty, so each is put
        // back as it was.
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }
    // A copy would restore the variable a second time, possibly after another object had changed
    // it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept and the destructor uses it again, so the name must outlive the
    // object; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

// On Linux this link leads to the running executable, here the test program. The lists below are
// built from it, and definitions in one source file are initialised in order, so it must stay
// above them.
const std::string kHost = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
const std::string kDefaultPath = "./?.lua;" + kHost + "/lua/?.lua;" + kHost + "/lua/?/init.lua;" + kHost +
                                 "/?.lua;" + kHost + "/?/init.lua";
const std::string kDefaultCPath = "./?.so;" + kHost + "/?.so;" + kHost + "/loadall.so;" + kHost +
                                  "/clibs/?.so;" + kHost + "/clibs/loadall.so;./?51.so;" + kHost +
                                  "/?51.so;" + kHost + "/clibs/?51.so";

TEST_F(ScriptEngineTest, UnsetSearchPathsAreTheDefaultListsInTheHostsFolder) {
    // Both variables are removed explicitly so that the settings of whoever runs the tests cannot
    // change the result.
    ScopedEnvironment path("LUA_PATH", nullptr);
    ScopedEnvironment cpath("LUA_CPATH", nullptr);
    EXPECT_EQ(SearchLists(), kDefaultPath + "\n" + kDefaultCPath);
}

// A set variable is the list, with every ";;" standing for the default list and every "!" for the
// folder of the host's executable, as Lua reads them on the host's own platform.
TEST_F(ScriptEngineTest, SetSearchPathsTakeTheDefaultListForTwoSemicolonsAndTheHostsFolderForBang) {
    // A pair is replaced by the default list with a semicolon kept on either side. In ";;;" the
    // first two become ";", the list and ";", and the third follows unchanged, so the text ends in
    // ";;", which is not expanded again.
    const struct {
        const char* path; // nullptr: unset
        const char* cpath;
        std::string lists;
    } cases[] = {
        {"/x/?.lua", "/y/?.so", "/x/?.lua\n/y/?.so"},
        {"/x/?.lua;;", nullptr, "/x/?.lua;" + kDefaultPath + ";\n" + kDefaultCPath},
        {nullptr, ";;/y/?.so", kDefaultPath + "\n;" + kDefaultCPath + ";/y/?.so"},
        {"!/x/?.lua", "!/y/?.so;!/z/?.so", kHost + "/x/?.lua\n" + kHost + "/y/?.so;" + kHost + "/z/?.so"},
        {"!/x/?.lua;;", "/y/?.so;;!/?.so",
         kHost + "/x/?.lua;" + kDefaultPath + ";\n/y/?.so;" + kDefaultCPath + ";" + kHost + "/?.so"},
        // The pairs are taken from the left, one at a time.
        {";;;", "a;;b;;", ";" + kDefaultPath + ";;\na;" + kDefaultCPath + ";b;" + kDefaultCPath + ";"},
        {"", "", "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path != nullptr ? c.path : "(unset)") + " " +
                     (c.cpath != nullptr ? c.cpath : "(unset)"));
        // Declared inside the loop, so both variables are restored before the next case sets its
        // own.
        ScopedEnvironment path("LUA_PATH", c.path);
        ScopedEnvironment cpath("LUA_CPATH", c.cpath);
        EXPECT_EQ(SearchLists(), c.lists);
    }
}

TEST_F(ScriptEngineTest, ModulesAreFoundThroughASetSearchPath) {
    std::string modules = folder.Native("?.lua");
    // The joined string lives only to the end of this statement, which suffices because setenv
    // copies the value.
    ScopedEnvironment path("LUA_PATH", (modules + ";;").c_str());
    folder.Write("helper.lua", "return { answer = 7 }");
    CZELKScriptEngine fresh;
    fresh.Initialize();
    CString error;
    EXPECT_TRUE(Run(fresh, "paths.lua", "assert(require('helper').answer == 7)\n", error)) << error;
}

// The handler of the engine's own protected calls, on a real stack: a C function, a local function, a
// global one and the main chunk.
TEST(LuaErrorHandlerTest, ReplacesTheMessageByItAndABacktraceOfEveryLevel) {
    lua_State* L = luaL_newstate();
    ASSERT_NE(L, nullptr);
    luaL_openlibs(L);
    const char* chunk = "local function inner()\n"
                        "  error('boom')\n"
                        "end\n"
                        "function outer()\n"
                        "  inner()\n"
                        "end\n"
                        "outer()\n";
    // The handler goes in first and so sits at stack index 1, the index lua_pcall gets as its last
    // argument; the chunk lies above it.
    lua_pushcfunction(L, LuaErrorHandler);
    // The leading "=" makes Lua use the rest of the chunk name as it stands, so positions read
    // "gen.lua:2".
    ASSERT_EQ(luaL_loadbuffer(L, chunk, std::strlen(chunk), "=gen.lua"), 0);
    ASSERT_NE(lua_pcall(L, 0, 0, 1), 0);
    // Levels run from the innermost outwards. inner is an upvalue because outer refers to a local
    // of the chunk, and the main chunk has no name, hence "--".
    EXPECT_STREQ(lua_tostring(L, -1),
                 "ERROR: gen.lua:2: boom\n"
                 "\n"
                 "Backtrace:\n"
                 "#1 <global> \"error\" (called in [C])\n"
                 "#2 <upvalue> \"inner\" (called at line 2 in function block between line 1..3 of gen.lua)\n"
                 "#3 <global> \"outer\" (called at line 5 in function block between line 4..6 of gen.lua)\n"
                 "#4 -- (called at line 7 in gen.lua)\n");

    // An error value that is not a text still gives the whole text.
    lua_settop(L, 0);
    lua_pushcfunction(L, LuaErrorHandler);
    ASSERT_EQ(luaL_loadstring(L, "error({})"), 0);
    ASSERT_NE(lua_pcall(L, 0, 0, 1), 0);
    EXPECT_STREQ(lua_tostring(L, -1), "ERROR: (error object is not a string)\n\nBacktrace:\n"
                                      "#1 <global> \"error\" (called in [C])\n"
                                      "#2 -- (called at line 1 in [string \"error({})\"])\n");
    lua_close(L);
}

} // namespace
