// Icons and bitmaps loaded from a module's resource table. A loaded image is a copy of the resource's
// pixels, reached through its handle until it is destroyed; handles are never reused.
#pragma once

#include "platform/win32/Types.h"

#include <cstdint>
#include <vector>

inline constexpr UINT IMAGE_BITMAP = 0;
inline constexpr UINT IMAGE_ICON = 1;

inline constexpr UINT LR_DEFAULTCOLOR = 0x0000;

// The image of the given type and integer id (MAKEINTRESOURCEA). An icon comes in the requested size: the
// image of that size, else its largest image scaled; a width or height of 0 takes the size of its first
// image. A bitmap comes in its own size, whatever is asked. NULL when the module has no such image.
HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags);
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);

// Each releases a loaded image of its own kind only; FALSE for any other handle.
BOOL DestroyIcon(HICON icon);
BOOL DeleteObject(HGDIOBJ object);

namespace platform {

struct LoadedImage {
    UINT type = IMAGE_BITMAP;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // ARGB, row by row from the top
};

// The image behind a handle from LoadImageA or LoadBitmapA, or NULL when it is no live image.
const LoadedImage* FindLoadedImage(const void* handle);

} // namespace platform
