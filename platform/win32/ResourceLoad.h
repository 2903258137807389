// Loading resources from a module's table.
#pragma once

#include "platform/win32/Types.h"

#include <string>

// Copies at most bufferMax - 1 characters of the string and a terminating zero; the result is the number
// of characters copied, 0 when the module has no such string.
int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int bufferMax);

namespace platform {

// The string as code page 932 text, or NULL when the module has no such string.
const std::string* FindString(HINSTANCE module, UINT id);

} // namespace platform
