// Where the plug-in finds its own things: its module file and folder, the path macros standing for the
// host's folders, and the language resource library beside the module.
#pragma once

#include "platform/win32/Types.h"

#include <string>

// The full path of the module file (read into 1024 characters); empty when it cannot be read.
std::string GetModuleFilePath(HMODULE module);
// The module file's path before its last backslash (all of it when it has none); empty when the path
// cannot be read.
std::string GetModuleDirectory(HMODULE module);

// The plug-in's own module file (read into MAX_PATH characters) and its folder; empty when unreadable.
std::string GetPluginFilePath();
std::string GetPluginDirectory();

// Replaces a leading $(KS7_ROOT), $(KS7_CFG), $(KS7_CFG_LUM) or $(KS7_CFG_FER) component with the
// plug-in object's root or configuration folder (the last two followed by \Lumo and \Ferro) and rebuilds
// the path with single backslashes. A macro elsewhere, or one whose folder is empty, stays as written.
std::string ExpandPathMacros(const std::string& path);

// Loads <plug-in folder>\<plug-in name>.<language>.<library suffix>; NULL when it is missing or cannot be
// loaded.
HINSTANCE LoadLanguageResourceDll(LANGID language);

// Frees a library from LoadLanguageResourceDll (nothing for NULL). The plug-in's extension-module record
// and the registered extension libraries that named it go back to the plug-in's own module, so no
// resource lookup reaches the freed library and a later start begins from the built-in resources.
void FreeLanguageResourceDll(HINSTANCE library);
