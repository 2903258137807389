// The resources a module carries. Every module (the plug-in, a language library) registers one table,
// found again from its module handle.
#pragma once

#include "platform/win32/Types.h"

#include <cstddef>
#include <cstdint>

namespace platform {

// The number of a resource named by an integer id (MAKEINTRESOURCEA).
inline UINT ResourceNumber(LPCSTR name) {
    return static_cast<UINT>(reinterpret_cast<UINT_PTR>(name));
}

struct StringResource {
    UINT id;
    const char* text; // UTF-8 in the source; served as code page 932
};

// A value of the version block.
struct VersionString {
    const char* name;  // ProductName, FileVersion, ...
    const char* value; // UTF-8 in the source; served as code page 932
};

// One string table of the version block, such as "041104b0" (language 0x0411, code page 0x04b0).
struct VersionStringTable {
    const char* block; // eight hexadecimal digits, language then code page
    const VersionString* strings;
    std::size_t stringCount;
};

// A pixel of an image is one character of `pixels`, which the palette maps to a colour.
struct ImageColor {
    char key;
    std::uint32_t argb; // alpha in the top byte; 0 alpha is transparent
};

// An icon or a bitmap. An icon may come in several sizes: one entry per size under the same id.
struct ImageResource {
    UINT id;
    UINT type; // IMAGE_BITMAP or IMAGE_ICON
    int width;
    int height;
    const char* pixels; // width * height keys, row by row from the top
    const ImageColor* palette;
    std::size_t colorCount;
};

// One control of a dialog template; rectangles are in dialog units.
struct DialogControl {
    const char* className; // "Button", "Edit", "Static", "ComboBox", "msctls_updown32", "SysListView32" ...
    int id;                // -1 for a control that is never addressed
    const char* text;      // UTF-8 in the source, code page 932 in the window; NULL for none
    int x;
    int y;
    int cx;
    int cy;
    DWORD style; // WS_CHILD is implied; WS_VISIBLE is not
    DWORD exStyle = 0;
};

struct DialogTemplate {
    UINT id;
    DWORD style;
    DWORD exStyle;
    int x;
    int y;
    int cx;
    int cy;
    const char* fontName; // NULL for the system font
    WORD pointSize;
    const char* caption;           // UTF-8, NULL for none
    const DialogControl* controls; // in template order, which is the tab order
    std::size_t controlCount;
};

// Members added later have defaults, so a table that names only its strings stays valid.
struct ModuleResources {
    const StringResource* strings;
    std::size_t stringCount;
    // The version block: none when empty.
    const VersionStringTable* versionTables = nullptr;
    std::size_t versionTableCount = 0;
    const ImageResource* images = nullptr;
    std::size_t imageCount = 0;
    const DialogTemplate* dialogs = nullptr;
    std::size_t dialogCount = 0;
};

} // namespace platform
