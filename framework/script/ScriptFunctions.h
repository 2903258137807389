// The three functions that generation scripts call as globals: the name of the file a script is to write,
// and the document's answers to parameter questions.
#pragma once

#include <string_view>

struct lua_State;

// The process-wide output file name (native form, as scripts open it with io); empty until a script ran.
const char* ZELKGetOutputFile();
// The document's text answer for the key and index, or null when it has none. The text lives in the
// process-wide answer buffer until the next question; it is always terminated within the buffer.
const char* ZELKGetParamString(const char* name, int index);
// The document's integer answer, 0 when it has none.
long ZELKGetParamInteger(const char* name, int index);

// Stores the output file name that ZELKGetOutputFile answers until the next call.
void SetScriptOutputFile(std::string_view nativePath);

// Registers the three functions as globals of the state, in the order above.
void RegisterScriptFunctions(lua_State* L);
