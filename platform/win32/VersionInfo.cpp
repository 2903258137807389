/*
 * Builds a version block from a module's resource tables and answers queries against it. The size
 * and copy calls each construct the block afresh from the file, using the module in place if it is
 * already loaded and loading it briefly otherwise. A caller asks for the size, supplies a buffer
 * at least that large, has it filled, and then queries it by path. The query walks the text pairs
 * in that buffer and returns pointers into it, so the buffer must outlive the results.
 */
#include "platform/win32/VersionInfo.h"

#include "platform/win32/CodePage.h"
#include "platform/win32/Module.h"
#include "platform/win32/Path.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The block: the magic, its whole size as a 32-bit number, then pairs of zero-terminated texts, the full
// sub-block path of a value and the value.
constexpr char kMagic[8] = {'K', 'S', '7', 'V', 'E', 'R', 'S', '1'};
// 8 bytes of magic and 4 of size, so the text pairs start at offset 12.
constexpr std::size_t kHeaderSize = sizeof kMagic + sizeof(std::uint32_t);

// Each string becomes path, zero, value, zero. A table 040904B0 with ProductName set to Demo gives
// \StringFileInfo\040904B0\ProductName followed by Demo, 42 bytes with both zeros. Values are
// converted from UTF-8 to code page 932; paths are copied as they are.
std::string BlockOf(const platform::ModuleResources& resources) {
    std::string entries;
    for (std::size_t t = 0; t < resources.versionTableCount; ++t) {
        const platform::VersionStringTable& table = resources.versionTables[t];
        for (std::size_t s = 0; s < table.stringCount; ++s) {
            entries += std::string("\\StringFileInfo\\") + table.block + "\\" + table.strings[s].name;
            entries += '\0';
            entries += platform::Utf8ToCp932(table.strings[s].value);
            entries += '\0';
        }
    }
    // Without strings there is no header either, so an empty result means "no version block" to
    // the callers.
    if (entries.empty()) {
        return {};
    }
    // The stored size includes the header: 42 bytes of entries give 54.
    auto size = static_cast<std::uint32_t>(kHeaderSize + entries.size());
    std::string block(kMagic, sizeof kMagic);
    block.append(reinterpret_cast<const char*>(&size), sizeof size);
    return block + entries;
}

// The block of a module that is loaded already, found by its file without loading it again.
std::optional<std::string> BlockOfLoadedFile(const char* resolvedPath) {
    // RTLD_NOLOAD yields a handle only when the library is already in the process. It still takes
    // a reference, which the dlclose below gives back.
    void* dl = dlopen(resolvedPath, RTLD_LAZY | RTLD_NOLOAD);
    if (dl == nullptr) {
        return std::nullopt;
    }
    // Stays empty when a loaded library has no resources. That differs from nullopt, which tells
    // the caller to try loading the file.
    std::string block;
    link_map* map = nullptr;
    if (dlinfo(dl, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr) {
        if (const auto* resources = platform::FindModuleResources(platform::ModuleHandleOf(map->l_ld))) {
            block = BlockOf(*resources);
        }
    }
    dlclose(dl);
    return block;
}

// A module that is not loaded is loaded for the reading and unloaded again. A file that is no library
// has no block.
std::string VersionBlockOf(LPCSTR fileName) {
    if (fileName == nullptr || fileName[0] == '\0') {
        return {};
    }
    std::string native = platform::ToNativePath(fileName);
    char resolved[PATH_MAX];
    // Resolves links to one absolute path for the loaded-module lookup, and fails when the file
    // does not exist.
    if (realpath(native.c_str(), resolved) == nullptr) {
        return {};
    }
    if (std::optional<std::string> loaded = BlockOfLoadedFile(resolved)) {
        return *loaded;
    }
    HMODULE module = LoadLibraryA(fileName);
    if (module == nullptr) {
        return {};
    }
    // The block is a copy, taken before FreeLibrary because the resource tables belong to the
    // module.
    std::string block;
    if (const auto* resources = platform::FindModuleResources(module)) {
        block = BlockOf(*resources);
    }
    FreeLibrary(module);
    return block;
}

// Folds only A to Z, so the result does not depend on the locale and bytes of other characters
// must match exactly.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

DWORD GetFileVersionInfoSizeA(LPCSTR fileName, DWORD* handle) {
    if (handle != nullptr) {
        *handle = 0;
    }
    return static_cast<DWORD>(VersionBlockOf(fileName).size());
}

BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD, DWORD length, LPVOID data) {
    std::string block = VersionBlockOf(fileName);
    // A buffer that is too short is left untouched; nothing is copied in part.
    if (block.empty() || data == nullptr || length < block.size()) {
        return FALSE;
    }
    std::memcpy(data, block.data(), block.size());
    return TRUE;
}

BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* length) {
    if (block == nullptr || subBlock == nullptr || buffer == nullptr || length == nullptr) {
        return FALSE;
    }
    const char* bytes = static_cast<const char*>(block);
    // The block must have at least the 12 header bytes readable, since its length is not passed
    // in.
    if (std::memcmp(bytes, kMagic, sizeof kMagic) != 0) {
        return FALSE;
    }
    // Copied out with memcpy because the caller's buffer need not be aligned for a 32-bit read.
    std::uint32_t size = 0;
    std::memcpy(&size, bytes + sizeof kMagic, sizeof size);
    if (size < kHeaderSize) {
        return FALSE;
    }
    std::string_view entries(bytes + kHeaderSize, size - kHeaderSize);
    while (!entries.empty()) {
        std::size_t keyEnd = entries.find('\0');
        // A missing key terminator carries through as npos, so one test below covers both an
        // unterminated key and an unterminated value.
        std::size_t valueEnd = keyEnd == std::string_view::npos ? keyEnd : entries.find('\0', keyEnd + 1);
        if (valueEnd == std::string_view::npos) {
            return FALSE;
        }
        // The value starts just after the key's zero. With the key ending at 36 and Demo ending at
        // 41, the length is 41 - 36 = 5, which counts the terminating zero.
        if (SameIgnoringAsciiCase(entries.substr(0, keyEnd), subBlock)) {
            *buffer = const_cast<char*>(entries.data() + keyEnd + 1);
            *length = static_cast<UINT>(valueEnd - keyEnd);
            return TRUE;
        }
        entries.remove_prefix(valueEnd + 1);
    }
    return FALSE;
}
