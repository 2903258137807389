#include "platform/win32/ResourceLoad.h"

#include "platform/win32/CodePage.h"
#include "platform/win32/Module.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

using StringTable = std::map<UINT, std::string>;

// Never destroyed, like the module registry: a library unloaded at exit forgets its table after this
// library's static objects are gone.
std::map<const platform::ModuleResources*, StringTable>& ConvertedTables() {
    static auto* converted = new std::map<const platform::ModuleResources*, StringTable>;
    return *converted;
}

// The tables' texts are written as UTF-8; each table is converted to code page 932 once, when first used.
const StringTable& ConvertedStrings(const platform::ModuleResources* resources) {
    auto [entry, inserted] = ConvertedTables().try_emplace(resources);
    if (inserted) {
        for (std::size_t i = 0; i < resources->stringCount; ++i) {
            entry->second.emplace(resources->strings[i].id,
                                  platform::Utf8ToCp932(resources->strings[i].text));
        }
    }
    return entry->second;
}

} // namespace

namespace platform {

const std::string* FindString(HINSTANCE module, UINT id) {
    const ModuleResources* resources = FindModuleResources(module);
    if (resources == nullptr) {
        return nullptr;
    }
    const StringTable& strings = ConvertedStrings(resources);
    auto found = strings.find(id);
    return found == strings.end() ? nullptr : &found->second;
}

void ForgetConvertedStrings(const ModuleResources* resources) {
    ConvertedTables().erase(resources);
}

} // namespace platform

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int bufferMax) {
    const std::string* text = platform::FindString(module, id);
    if (text == nullptr || buffer == nullptr || bufferMax <= 0) {
        return 0;
    }
    std::size_t length = std::min(text->size(), static_cast<std::size_t>(bufferMax - 1));
    std::memcpy(buffer, text->data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
