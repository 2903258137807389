// Loading resources from a module's table.
#pragma once

#include "platform/win32/Resource.h"
#include "platform/win32/Types.h"

#include <string>

// Copies at most bufferMax - 1 characters of the string and a terminating zero; the result is the number
// of characters copied, 0 when the module has no such string.
int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int bufferMax);

namespace platform {

// The string as code page 932 text, or NULL when the module has no such string.
const std::string* FindString(HINSTANCE module, UINT id);

// Forgets the converted texts of a table whose module is unloaded: another module may later bring its own
// table at the same address.
void ForgetConvertedStrings(const ModuleResources* resources);

} // namespace platform
