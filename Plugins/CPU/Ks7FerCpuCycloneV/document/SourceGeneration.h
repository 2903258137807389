// The two runners of source generation: a list of Lua scripts run in one interpreter state, and a list of
// files copied into the output folder. Each entry gives one result line through the log callback, and a
// failure an error line after it; an empty entry gives none. A failing entry never stops the list.
#pragma once

#include "framework/host/ZELKpApi.h"

#include <string>
#include <vector>

using SourceFileList = std::vector<std::string>;

// Runs every script of the list, each a path relative to the plug-in's folder, in one script engine, so
// that a global one script sets is seen by the later scripts of the list and by no other list. A script
// writes the file of the folder named after its file name cut before the last dot: gen\start.S.lua
// writes <folder>\start.S. True when no script failed.
bool RunScriptList(ZELKP_LOG_CALLBACK log, const SourceFileList& list, const std::string& folder);

// Copies every file of the list (an absolute path, or one that begins with a path macro) into the folder
// under its own file name, unless the copy there is not older than the source. True when no copy failed.
bool CopyFileList(ZELKP_LOG_CALLBACK log, const SourceFileList& list, const std::string& folder);

// The file a script writes: the folder, a backslash and the script's file name before its last dot (the
// whole name when it has none). Dots in the script's folders or in the output folder are never cut.
std::string ScriptOutputFile(const std::string& folder, const std::string& script);

// Creates the folder and every missing parent; a failure is not reported (what is written there then
// fails entry by entry).
void CreateOutputFolder(const std::string& folder);
