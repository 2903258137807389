// Version information of a module file: the version block of the module's resource table, read by the
// file's Windows-form path.
#pragma once

#include "platform/win32/Types.h"

// The size of the file's version block; 0 when the file is missing, is no library, or its table has no
// version block. *handle, when given, is set to 0.
DWORD GetFileVersionInfoSizeA(LPCSTR fileName, DWORD* handle);

// Copies the version block into data; FALSE when there is none or length is smaller than its size.
BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD handle, DWORD length, LPVOID data);

// Finds "\StringFileInfo\<language and code page>\<name>" in a block from GetFileVersionInfoA (names
// compared without regard to ASCII case). *buffer points at the zero-terminated value inside the block and
// *length is its number of characters with the terminating zero. FALSE when the block holds no such value.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* length);
