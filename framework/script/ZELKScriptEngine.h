// The Lua engine that runs generation scripts: one interpreter state with Lua's libraries, the bit and lfs
// modules and the script functions, shared by the scripts of one list.
#pragma once

#include "platform/mfc/CString.h"

struct lua_State;

class CZELKScriptEngine {
public:
    CZELKScriptEngine() = default;
    virtual ~CZELKScriptEngine();
    CZELKScriptEngine(const CZELKScriptEngine&) = delete;
    CZELKScriptEngine& operator=(const CZELKScriptEngine&) = delete;

    // Creates and prepares the state; does nothing when it exists. A preparation that fails leaves no
    // state, and every RunScript then fails with the preparation's error text.
    void Initialize();

    // Runs one script file (a Windows-form path) after storing the output path (Windows form) as the
    // output file name that the script reads through ZELKGetOutputFile, in native form. True when the
    // script loaded and ran without error; otherwise error holds Lua's message. Error messages name the
    // script by its native path, the file that was actually opened.
    bool RunScript(const CString& scriptPath, const CString& outputPath, CString& error);

private:
    lua_State* m_state = nullptr;
    CString m_initializeError;
};

// The message handler of the protected calls the engine itself makes: replaces the error on top of the
// stack by "ERROR: ", the message, "\n\nBacktrace:\n" and one line per active stack level from level 1 up.
// Returns 1. Scripts run by RunScript do not pass through it.
int LuaErrorHandler(lua_State* L);
