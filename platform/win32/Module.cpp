/*
 * Provides the Windows module calls on top of the ELF dynamic loader. A module handle is the base
 * address that dladdr reports for any address in the library, so every path here arrives at the
 * same key. LoadLibraryA checks the file, opens it, looks for a refusal noted by AttachModule and
 * only then records the load; GetProcAddress and FreeLibrary work from that record. Resource
 * tables are kept separately under the same handles. Failures leave a code for the calling thread
 * and a text in the shared registry.
 */
#include "platform/win32/Module.h"

#include "platform/win32/Path.h"
#include "platform/win32/ResourceLoad.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// loads counts the successful LoadLibraryA calls not yet undone. Each of them holds one dlopen
// reference, so each FreeLibrary must give back exactly one.
struct LoadedLibrary {
    void* dl = nullptr;
    int loads = 0;
};

struct ModuleRegistry {
    std::map<HINSTANCE, LoadedLibrary> loaded;
    std::map<HINSTANCE, const platform::ModuleResources*> resources;
    // Handles whose entry routine returned FALSE; LoadLibraryA removes the mark when it reports
    // the failure.
    std::set<HINSTANCE> refusedAttach;
    std::string lastLoadError;
};

// Never destroyed: a library still loaded at exit unregisters its table from its own destructor, which runs
// after this library's static objects are gone.
ModuleRegistry& Registry() {
    static ModuleRegistry* registry = new ModuleRegistry;
    return *registry;
}

// One value per thread, as on Windows, whereas lastLoadError is shared by the whole process.
thread_local DWORD t_lastError = 0;

std::string ExecutablePath() {
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length. A
    // failure gives -1 and so an empty string.
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

std::string NativeFileOf(HMODULE module) {
    if (module == nullptr) {
        return ExecutablePath();
    }
    Dl_info info{};
    // dladdr succeeds for any address inside a mapped library, so the base is compared too: a
    // pointer into the middle of a module is not accepted as its handle.
    if (dladdr(reinterpret_cast<const void*>(module), &info) == 0 || info.dli_fbase != module) {
        return {};
    }
    // The loader may list the main program without a name; its path then comes from the system.
    if (info.dli_fname == nullptr || info.dli_fname[0] == '\0') {
        return ExecutablePath();
    }
    char resolved[PATH_MAX];
    return realpath(info.dli_fname, resolved) != nullptr ? std::string(resolved)
                                                         : std::string(info.dli_fname);
}

// Whether the file is a shared library that this process can map: a regular file with an ELF header of
// this machine's class, byte order and architecture, whose program headers and loadable segments all lie
// within the file. ERROR_SUCCESS, or the code for LoadLibraryA with why set.
DWORD CheckLibraryFile(const char* path, std::string& why) {
    // O_NONBLOCK lets the open of a pipe without a writer return at once, so that the check for a
    // regular file can turn it down.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return ERROR_MOD_NOT_FOUND;
    }
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = "not a regular file";
        return ERROR_ACCESS_DENIED;
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    auto readAt = [fd, size](void* into, std::uint64_t count, std::uint64_t offset) {
        // The offset is tested first so that size - offset can't wrap below zero. With size 100,
        // offset 90 and count 20, 20 <= 10 fails and nothing is read.
        return offset <= size && count <= size - offset &&
               ::pread(fd, into, count, static_cast<off_t>(offset)) == static_cast<ssize_t>(count);
    };
    ElfW(Ehdr) header{};
    if (!readAt(&header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        why = "not a shared library";
        return ERROR_BAD_EXE_FORMAT;
    }
#if defined(__x86_64__)
    constexpr unsigned kMachine = EM_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned kMachine = EM_AARCH64;
#elif defined(__i386__)
    constexpr unsigned kMachine = EM_386;
#else
    const unsigned kMachine = header.e_machine;
#endif
    constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    constexpr unsigned char kData = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
    // The entry size must match as well, because the program headers are read below straight into
    // an array of ElfW(Phdr).
    if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kData || header.e_type != ET_DYN ||
        header.e_machine != kMachine || header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0) {
        why = "not a shared library of this machine";
        return ERROR_BAD_EXE_FORMAT;
    }
    std::vector<ElfW(Phdr)> programHeaders(header.e_phnum);
    if (!readAt(programHeaders.data(), programHeaders.size() * sizeof(ElfW(Phdr)), header.e_phoff)) {
        why = "the file ends before its program headers";
        return ERROR_BAD_EXE_FORMAT;
    }
    for (const ElfW(Phdr) & segment : programHeaders) {
        // Measures p_filesz, not p_memsz, since a segment may rightly be larger in memory, where
        // the rest is zero-filled. In a file of 1000 bytes, a segment at 800 with 300 bytes fails
        // because 300 > 200.
        if ((segment.p_type == PT_LOAD || segment.p_type == PT_DYNAMIC) &&
            (segment.p_offset > size || segment.p_filesz > size - segment.p_offset)) {
            why = "the file ends inside a segment";
            return ERROR_BAD_EXE_FORMAT;
        }
    }
    return 0;
}

} // namespace

namespace platform {

HINSTANCE ModuleHandleOf(const void* addressInModule) {
    Dl_info info{};
    if (dladdr(addressInModule, &info) == 0) {
        return nullptr;
    }
    return static_cast<HINSTANCE>(info.dli_fbase);
}

// A refusal can't undo the load from here, so it is only noted. LoadLibraryA looks for the note
// after dlopen returns, which means the routine must have run by then for the refusal to count.
void AttachModule(const void* addressInModule, ModuleEntryRoutine entry) {
    HINSTANCE module = ModuleHandleOf(addressInModule);
    if (entry(module, DLL_PROCESS_ATTACH, nullptr) == FALSE) {
        Registry().refusedAttach.insert(module);
    }
}

void DetachModule(const void* addressInModule, ModuleEntryRoutine entry) {
    HINSTANCE module = ModuleHandleOf(addressInModule);
    // The result is ignored: a detach can't be refused.
    entry(module, DLL_PROCESS_DETACH, nullptr);
}

void RegisterModuleResources(HINSTANCE module, const ModuleResources* resources) {
    // Only the pointer is kept, so the table must live until UnregisterModuleResources.
    // Registering the same module again replaces the earlier table.
    Registry().resources[module] = resources;
}

void UnregisterModuleResources(HINSTANCE module) {
    auto& resources = Registry().resources;
    auto found = resources.find(module);
    if (found != resources.end()) {
        // Must come before the erase, which ends the entry that holds the table's pointer.
        ForgetConvertedStrings(found->second);
        resources.erase(found);
    }
}

const ModuleResources* FindModuleResources(HINSTANCE module) {
    auto& resources = Registry().resources;
    auto found = resources.find(module);
    return found == resources.end() ? nullptr : found->second;
}

std::string LastLoadError() {
    return Registry().lastLoadError;
}

} // namespace platform

DWORD GetLastError() {
    return t_lastError;
}

void SetLastError(DWORD error) {
    t_lastError = error;
}

HMODULE LoadLibraryA(LPCSTR fileName) {
    ModuleRegistry& registry = Registry();
    // Each failure goes through here, so the text and the code are set together. A successful load
    // leaves both as they were.
    auto fail = [&registry](DWORD code, std::string text) -> HMODULE {
        registry.lastLoadError = std::move(text);
        SetLastError(code);
        return nullptr;
    };
    if (fileName == nullptr || fileName[0] == '\0') {
        return fail(ERROR_MOD_NOT_FOUND, "no file name");
    }
    std::string native = platform::ToNativePath(fileName);
    char resolved[PATH_MAX];
    if (realpath(native.c_str(), resolved) == nullptr) {
        return fail(ERROR_MOD_NOT_FOUND, native + ": " + std::strerror(errno));
    }
    // Checked before the loader opens it: it would block on a pipe and map pages a truncated file lacks.
    std::string why;
    if (DWORD code = CheckLibraryFile(resolved, why); code != 0) {
        return fail(code, native + ": " + why);
    }
    // RTLD_NOW makes a missing symbol fail here instead of at its first call, and RTLD_LOCAL keeps
    // the library's symbols from serving libraries loaded later.
    void* dl = dlopen(resolved, RTLD_NOW | RTLD_LOCAL);
    if (dl == nullptr) {
        const char* error = dlerror();
        return fail(ERROR_MOD_NOT_FOUND, error != nullptr ? error : native);
    }
    link_map* map = nullptr;
    if (dlinfo(dl, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) {
        dlclose(dl);
        return fail(ERROR_MOD_NOT_FOUND, native + ": no link map");
    }
    // l_ld, the dynamic section, is an address inside the library. Passing it through
    // ModuleHandleOf gives the same handle AttachModule worked out, which the lookup on the next
    // line depends on.
    HMODULE module = platform::ModuleHandleOf(map->l_ld);
    // Erasing both tests and clears the mark, so a later attempt is judged afresh. The library is
    // closed before it gets an entry in loaded, so there is nothing for FreeLibrary to undo.
    if (registry.refusedAttach.erase(module) > 0) {
        dlclose(dl);
        return fail(ERROR_DLL_INIT_FAILED, native + ": the library refused to attach");
    }
    // The first load creates the entry with loads 0 and raises it to 1. Loading the same library
    // again finds the same base address and makes it 2.
    LoadedLibrary& library = registry.loaded[module];
    library.dl = dl;
    ++library.loads;
    return module;
}

BOOL FreeLibrary(HMODULE module) {
    auto& loaded = Registry().loaded;
    auto found = loaded.find(module);
    if (found == loaded.end()) {
        return FALSE;
    }
    // Copied out because the entry may be erased before the close. The erase comes first so that
    // library destructors run by dlclose already find the module gone from the record.
    void* dl = found->second.dl;
    if (--found->second.loads == 0) {
        loaded.erase(found);
    }
    // Runs on every call, not only the last: after two loads, the first call drops one reference
    // and the library stays mapped.
    dlclose(dl);
    return TRUE;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    auto& loaded = Registry().loaded;
    auto found = loaded.find(module);
    // Only handles recorded by LoadLibraryA work here; the main program's handle gives nullptr.
    if (found == loaded.end() || name == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(dlsym(found->second.dl, name));
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
    std::string native = NativeFileOf(module);
    if (native.empty() || buffer == nullptr || size == 0) {
        return 0;
    }
    std::string path = platform::ToWindowsPath(native);
    // The terminating zero needs room too. A path of 10 characters with size 10 is cut to 9 and
    // returns 10; with size 11 it fits and also returns 10. A result equal to size therefore means
    // the path was cut.
    if (path.size() >= size) {
        std::memcpy(buffer, path.data(), size - 1);
        buffer[size - 1] = '\0';
        return size;
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}

HMODULE GetModuleHandleA(LPCSTR moduleName) {
    // Only the main program can be asked for, by passing null; any name gives nullptr.
    if (moduleName != nullptr) {
        return nullptr;
    }
    // A null name opens the main program itself. The close below gives back just this reference,
    // and the handle stays valid because the program remains mapped.
    void* self = dlopen(nullptr, RTLD_NOW);
    link_map* map = nullptr;
    HMODULE module = nullptr;
    if (self != nullptr && dlinfo(self, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr) {
        module = platform::ModuleHandleOf(map->l_ld);
    }
    if (self != nullptr) {
        dlclose(self);
    }
    return module;
}

BOOL FreeConsole() {
    // Reports success without doing anything, so the process keeps its standard streams.
    return TRUE;
}
