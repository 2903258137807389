/*
 * Fills the fields from a file's version resource: the block's size is asked for first, then the
 * block is loaded, then a table pairing string names with member pointers drives one query per
 * field. A failure before the queries returns the object with its fields empty.
 */
#include "framework/util/TVKFileVersion.h"

#include "platform/win32/VersionInfo.h"

#include <new>
#include <vector>

namespace {

constexpr unsigned kReadLanguage = 1041;

} // namespace

CTVKFileVersion CTVKFileVersion::Read(const char* file) {
    CTVKFileVersion version;
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(file, &handle);
    if (size == 0) {
        return version;
    }
    std::vector<char> block;
    try {
        block.resize(size);
    } catch (const std::bad_alloc&) {
        return version;
    }
    if (GetFileVersionInfoA(file, handle, size, block.data()) == FALSE) {
        return version;
    }
    const struct {
        const char* name;
        CString CTVKFileVersion::*field;
    } values[] = {
        {"ProductName", &CTVKFileVersion::m_productName},
        {"FileVersion", &CTVKFileVersion::m_fileVersion},
        {"SpecialBuild", &CTVKFileVersion::m_specialBuild},
        {"LegalCopyright", &CTVKFileVersion::m_legalCopyright},
        {"FileDescription", &CTVKFileVersion::m_fileDescription},
    };
    for (const auto& value : values) {
        CString path;
        // 1041 is 0x0411, so the first path is \StringFileInfo\041104b0\ProductName.
        path.Format("\\StringFileInfo\\%04X04b0\\%s", kReadLanguage, value.name);
        LPVOID text = nullptr;
        UINT length = 0;
        if (VerQueryValueA(block.data(), path, &text, &length) != FALSE && text != nullptr) {
            // The text lies inside block, so the field must take its own copy before block is
            // freed.
            version.*value.field = static_cast<const char*>(text);
        }
    }
    return version;
}
