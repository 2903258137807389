// The resources a module carries. Every module (the plug-in, a language library) registers one table,
// found again from its module handle.
#pragma once

#include "platform/win32/Types.h"

#include <cstddef>

namespace platform {

struct StringResource {
    UINT id;
    const char* text; // UTF-8 in the source; served as code page 932
};

struct ModuleResources {
    const StringResource* strings;
    std::size_t stringCount;
};

} // namespace platform
