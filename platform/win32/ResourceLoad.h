// Loading resources from a module's table.
#pragma once

#include "platform/win32/Resource.h"
#include "platform/win32/Types.h"

#include <string>

// A resource named by an integer id, as the loading functions take it.
inline LPCSTR MAKEINTRESOURCEA(UINT id) {
    return reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(id)));
}
inline bool IS_INTRESOURCE(LPCSTR name) {
    return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0;
}
#define RT_DIALOG MAKEINTRESOURCEA(5)
#define RT_STRING MAKEINTRESOURCEA(6)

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
