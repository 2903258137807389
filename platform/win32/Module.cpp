#include "platform/win32/Module.h"

#include "platform/win32/Path.h"
#include "platform/win32/ResourceLoad.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <map>
#include <set>
#include <unistd.h>

namespace {

struct LoadedLibrary {
    void* dl = nullptr;
    int loads = 0;
};

struct ModuleRegistry {
    std::map<HINSTANCE, LoadedLibrary> loaded;
    std::map<HINSTANCE, const platform::ModuleResources*> resources;
    std::set<HINSTANCE> refusedAttach;
    std::string lastLoadError;
};

// Never destroyed: a library still loaded at exit unregisters its table from its own destructor, which runs
// after this library's static objects are gone.
ModuleRegistry& Registry() {
    static ModuleRegistry* registry = new ModuleRegistry;
    return *registry;
}

std::string ExecutablePath() {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

std::string NativeFileOf(HMODULE module) {
    if (module == nullptr) {
        return ExecutablePath();
    }
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(module), &info) == 0 || info.dli_fbase != module) {
        return {};
    }
    if (info.dli_fname == nullptr || info.dli_fname[0] == '\0') {
        return ExecutablePath();
    }
    char resolved[PATH_MAX];
    return realpath(info.dli_fname, resolved) != nullptr ? std::string(resolved)
                                                         : std::string(info.dli_fname);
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

void AttachModule(const void* addressInModule, ModuleEntryRoutine entry) {
    HINSTANCE module = ModuleHandleOf(addressInModule);
    if (entry(module, DLL_PROCESS_ATTACH, nullptr) == FALSE) {
        Registry().refusedAttach.insert(module);
    }
}

void DetachModule(const void* addressInModule, ModuleEntryRoutine entry) {
    HINSTANCE module = ModuleHandleOf(addressInModule);
    entry(module, DLL_PROCESS_DETACH, nullptr);
}

void RegisterModuleResources(HINSTANCE module, const ModuleResources* resources) {
    Registry().resources[module] = resources;
}

void UnregisterModuleResources(HINSTANCE module) {
    auto& resources = Registry().resources;
    auto found = resources.find(module);
    if (found != resources.end()) {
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

HMODULE LoadLibraryA(LPCSTR fileName) {
    ModuleRegistry& registry = Registry();
    if (fileName == nullptr || fileName[0] == '\0') {
        registry.lastLoadError = "no file name";
        return nullptr;
    }
    std::string native = platform::ToNativePath(fileName);
    char resolved[PATH_MAX];
    if (realpath(native.c_str(), resolved) == nullptr) {
        registry.lastLoadError = native + ": " + std::strerror(errno);
        return nullptr;
    }
    void* dl = dlopen(resolved, RTLD_NOW | RTLD_LOCAL);
    if (dl == nullptr) {
        const char* error = dlerror();
        registry.lastLoadError = error != nullptr ? error : native;
        return nullptr;
    }
    link_map* map = nullptr;
    if (dlinfo(dl, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) {
        dlclose(dl);
        registry.lastLoadError = native + ": no link map";
        return nullptr;
    }
    HMODULE module = platform::ModuleHandleOf(map->l_ld);
    if (registry.refusedAttach.erase(module) > 0) {
        dlclose(dl);
        registry.lastLoadError = native + ": the library refused to attach";
        return nullptr;
    }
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
    void* dl = found->second.dl;
    if (--found->second.loads == 0) {
        loaded.erase(found);
    }
    dlclose(dl);
    return TRUE;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    auto& loaded = Registry().loaded;
    auto found = loaded.find(module);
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
    if (path.size() >= size) {
        std::memcpy(buffer, path.data(), size - 1);
        buffer[size - 1] = '\0';
        return size;
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}

HMODULE GetModuleHandleA(LPCSTR moduleName) {
    if (moduleName != nullptr) {
        return nullptr;
    }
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
    return TRUE;
}
