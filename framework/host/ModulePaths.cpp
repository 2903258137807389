/*
 * Derives paths from the plug-in's module handle and from the folders held by the plug-in object,
 * and builds the language library's name from the module's own. DllMain must have stored the
 * handle first, because a null handle makes GetModuleFileNameA name the process's executable.
 * Failures travel as empty strings, and ExpandPathMacros takes an empty replacement to mean that
 * the component stays as written.
 */
#include "framework/host/ModulePaths.h"

#include "framework/host/PluginModule.h"
#include "framework/host/ZELKpApp.h"
#include "framework/util/PathFunctions.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/Module.h"
#include "platform/win32/Path.h"

#include <vector>

namespace {

constexpr DWORD kModulePathLength = 1024;

// A text that filled the whole buffer was cut short: that is no path of the module.
std::string ReadModuleFileName(HMODULE module, DWORD length) {
    std::vector<char> buffer(length);
    DWORD read = GetModuleFileNameA(module, buffer.data(), length);
    // With a length of 1024 the longest path accepted is 1023 characters, which leaves room for
    // the terminator.
    if (read == 0 || read >= length) {
        return {};
    }
    return std::string(buffer.data(), read);
}

std::string MacroReplacement(const std::string& component) {
    CZELKpApp* app = GetPluginApp();
    if (app == nullptr) {
        return {};
    }
    std::string root = app->m_rootFolder.GetString();
    std::string config = app->m_configFolder.GetString();
    if (component == "$(KS7_ROOT)") {
        return root;
    }
    if (component == "$(KS7_CFG)") {
        return config;
    }
    // Without a configuration folder there is no place for its subfolders either.
    if (component == "$(KS7_CFG_LUM)") {
        return config.empty() ? std::string() : config + "\\Lumo";
    }
    if (component == "$(KS7_CFG_FER)") {
        return config.empty() ? std::string() : config + "\\Ferro";
    }
    return {};
}

} // namespace

std::string GetModuleFilePath(HMODULE module) {
    return ReadModuleFileName(module, kModulePathLength);
}

std::string GetModuleDirectory(HMODULE module) {
    std::string path = GetModuleFilePath(module);
    std::size_t separator = platform::LastPathSeparator(path);
    return separator == std::string::npos ? path : path.substr(0, separator);
}

std::string GetPluginFilePath() {
    // MAX_PATH is 260, so a path of 260 characters or more gives an empty result here, while
    // GetPluginDirectory reads into 1024.
    return ReadModuleFileName(GetPluginModuleHandle(), MAX_PATH);
}

std::string GetPluginDirectory() {
    return GetModuleDirectory(GetPluginModuleHandle());
}

// With the configuration folder C:\Host\cfg, the components $(KS7_CFG_LUM) and a.txt become
// C:\Host\cfg\Lumo\a.txt.
std::string ExpandPathMacros(const std::string& path) {
    PathComponents components = SplitPath(path);
    if (components.empty()) {
        return {};
    }
    std::string expanded = MacroReplacement(components.front());
    if (expanded.empty()) {
        expanded = components.front();
    }
    // The empty check above is what makes begin() + 1 valid; a path of one component skips the
    // loop.
    for (auto component = components.cbegin() + 1; component != components.cend(); ++component) {
        expanded += '\\';
        expanded += *component;
    }
    return expanded;
}

HINSTANCE LoadLanguageResourceDll(LANGID language) {
    std::string path = GetModuleFilePath(GetPluginModuleHandle());
    std::string folder = GetParentPath(path);
    std::string name = RemoveFileExtension(GetFileName(path));
    CString library;
    // For a module C:\P\Foo.dll and language 1033 this gives C:\P\Foo.1033 followed by the library
    // suffix.
    library.Format("%s\\%s.%u%s", folder.c_str(), name.c_str(), static_cast<unsigned>(language),
                   platform::kLibrarySuffix);
    return AfxLoadLibrary(library);
}

void FreeLanguageResourceDll(HINSTANCE library) {
    if (library == nullptr) {
        return;
    }
    HINSTANCE own = GetPluginModuleHandle();
    AFX_EXTENSION_MODULE& record = GetPluginExtensionModule();
    // The handles are redirected before the library is freed, while they are still valid, and each
    // is tested by itself because one may name the library when the other does not.
    if (record.hModule == library) {
        record.hModule = own;
    }
    if (record.hResource == library) {
        record.hResource = own;
    }
    for (CDynLinkLibrary* entry = AfxGetModuleState()->m_libraryList; entry != nullptr;
         entry = entry->m_pNextDLL) {
        if (entry->m_hModule == library) {
            entry->m_hModule = own;
        }
        if (entry->m_hResource == library) {
            entry->m_hResource = own;
        }
    }
    AfxFreeLibrary(library);
}
