// Modules: shared libraries loaded through the path mapping, their handles (the load address, as on
// Windows), their entry routine and their resource tables.
#pragma once

#include "platform/win32/Resource.h"
#include "platform/win32/Types.h"

#include <string>

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;
inline constexpr DWORD DLL_THREAD_ATTACH = 2;
inline constexpr DWORD DLL_THREAD_DETACH = 3;

// The error codes that LoadLibraryA leaves for GetLastError.
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;      // a folder, a pipe, a device: no file to load
inline constexpr DWORD ERROR_MOD_NOT_FOUND = 126;    // missing, or the loader could not resolve it
inline constexpr DWORD ERROR_BAD_EXE_FORMAT = 193;   // not a complete shared library of this machine
inline constexpr DWORD ERROR_DLL_INIT_FAILED = 1114; // its entry routine refused the attach

// The calling thread's last error code; only the module loader sets it.
DWORD GetLastError();
void SetLastError(DWORD error);

// The path is a Windows-form text; NULL with GetLastError's code when the file is missing, is not a
// regular file, is not a complete shared library of this machine (the loader would map pages the file
// does not have and the process would die of SIGBUS), cannot be loaded or its entry routine refused the
// attach.
HMODULE LoadLibraryA(LPCSTR fileName);
BOOL FreeLibrary(HMODULE module);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
// NULL names the host's executable. The result is the Windows form of the file's path; a buffer that is
// too small receives a truncated, terminated text and the result is the buffer size.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
HMODULE GetModuleHandleA(LPCSTR moduleName);
BOOL FreeConsole();

namespace platform {

// The file name suffix of a loadable library on this platform, where Windows has ".dll".
inline constexpr char kLibrarySuffix[] = ".so";

using ModuleEntryRoutine = BOOL (*)(HINSTANCE, DWORD, LPVOID);

// The handle of the module that holds the given code or data address.
HINSTANCE ModuleHandleOf(const void* addressInModule);

// Wired to a module's load and unload by KS7_MODULE_ENTRY.
void AttachModule(const void* addressInModule, ModuleEntryRoutine entry);
void DetachModule(const void* addressInModule, ModuleEntryRoutine entry);

void RegisterModuleResources(HINSTANCE module, const ModuleResources* resources);
void UnregisterModuleResources(HINSTANCE module);
const ModuleResources* FindModuleResources(HINSTANCE module);

// The loader's text for the last LoadLibraryA that failed.
std::string LastLoadError();

} // namespace platform

// Calls the module's entry routine at process attach when the library is loaded, and at process detach
// when it is unloaded.
#define KS7_MODULE_ENTRY(entryRoutine)                                                                       \
    namespace {                                                                                              \
    __attribute__((constructor)) void Ks7ModuleAttach() {                                                    \
        ::platform::AttachModule(reinterpret_cast<const void*>(&Ks7ModuleAttach), entryRoutine);             \
    }                                                                                                        \
    __attribute__((destructor)) void Ks7ModuleDetach() {                                                     \
        ::platform::DetachModule(reinterpret_cast<const void*>(&Ks7ModuleAttach), entryRoutine);             \
    }                                                                                                        \
    }

// Registers the module's resource table before its entry routine runs.
#define KS7_MODULE_RESOURCES(table)                                                                          \
    namespace {                                                                                              \
    __attribute__((constructor(101))) void Ks7ModuleResourcesUp() {                                          \
        ::platform::RegisterModuleResources(                                                                 \
            ::platform::ModuleHandleOf(reinterpret_cast<const void*>(&Ks7ModuleResourcesUp)), &(table));     \
    }                                                                                                        \
    __attribute__((destructor(101))) void Ks7ModuleResourcesDown() {                                         \
        ::platform::UnregisterModuleResources(                                                               \
            ::platform::ModuleHandleOf(reinterpret_cast<const void*>(&Ks7ModuleResourcesUp)));               \
    }                                                                                                        \
    }
