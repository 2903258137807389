/*
 * Turns image resources written as text into ARGB pixels and gives them out by handle. LoadImageA
 * has Load choose a resource, Decode translate its characters and Scaled resize the result where
 * needed, then stores it in the one registry that FindLoadedImage and the release functions also
 * use. The registry owns the pixels, so a pointer from FindLoadedImage holds only until that
 * handle is released.
 */
#include "platform/win32/Image.h"

#include "platform/win32/Module.h"
#include "platform/win32/ResourceLoad.h"

#include <cstring>
#include <map>
#include <optional>

namespace {

struct ImageRegistry {
    // Map entries stay where they are when others are added or erased, so a pointer to one image
    // survives the loading of another.
    std::map<const void*, platform::LoadedImage> images;
    UINT_PTR nextHandle = 0x20010;
};

// Never destroyed: images may be released by code that runs while the process ends.
ImageRegistry& Registry() {
    static auto* registry = new ImageRegistry;
    return *registry;
}

// The resource's pixels, or nothing when its text does not fill the image or names a colour it lacks.
std::optional<platform::LoadedImage> Decode(const platform::ImageResource& resource) {
    if (resource.width <= 0 || resource.height <= 0 || resource.pixels == nullptr) {
        return std::nullopt;
    }
    const auto count = static_cast<std::size_t>(resource.width) * static_cast<std::size_t>(resource.height);
    // Each character is one pixel, so a 16 by 16 image needs exactly 256 and a row separator would
    // count as a pixel. The check also keeps the index below within the text.
    if (std::strlen(resource.pixels) != count) {
        return std::nullopt;
    }
    platform::LoadedImage image{resource.type, resource.width, resource.height, {}};
    image.pixels.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const platform::ImageColor* color = nullptr;
        // The search stops at the first match, so the earlier of two palette entries with the same
        // key wins.
        for (std::size_t c = 0; c < resource.colorCount && color == nullptr; ++c) {
            if (resource.palette[c].key == resource.pixels[i]) {
                color = &resource.palette[c];
            }
        }
        if (color == nullptr) {
            return std::nullopt;
        }
        image.pixels.push_back(color->argb);
    }
    return image;
}

// Each target pixel copies the source pixel at its proportional place, rounded down. Going from
// width 32 to 16, x = 5 reads column 10; going from 16 to 32, it reads column 2. Width and height
// must be positive, which Load ensures before it calls this.
platform::LoadedImage Scaled(const platform::LoadedImage& source, int width, int height) {
    platform::LoadedImage image{source.type, width, height, {}};
    image.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sx = x * source.width / width;
            int sy = y * source.height / height;
            image.pixels.push_back(source.pixels[static_cast<std::size_t>(sy * source.width + sx)]);
        }
    }
    return image;
}

std::optional<platform::LoadedImage> Load(HINSTANCE instance, LPCSTR name, UINT type, int width, int height) {
    const platform::ModuleResources* resources = platform::FindModuleResources(instance);
    // Only integer ids are looked up; a name given as a real string finds nothing.
    if (resources == nullptr || !IS_INTRESOURCE(name)) {
        return std::nullopt;
    }
    const auto id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
    const platform::ImageResource* first = nullptr;
    const platform::ImageResource* largest = nullptr;
    for (std::size_t i = 0; i < resources->imageCount; ++i) {
        const platform::ImageResource& resource = resources->images[i];
        if (resource.id != id || resource.type != type) {
            continue;
        }
        if (first == nullptr) {
            first = &resource;
        }
        // An exact size ends the search at once: if that image does not decode, no other size is
        // tried.
        if (type == IMAGE_ICON && resource.width == width && resource.height == height) {
            return Decode(resource);
        }
        // The strict comparison keeps the earlier of two images with equal area.
        if (largest == nullptr || resource.width * resource.height > largest->width * largest->height) {
            largest = &resource;
        }
    }
    if (first == nullptr) {
        return std::nullopt;
    }
    if (type != IMAGE_ICON || width == 0 || height == 0) {
        return Decode(*first);
    }
    // largest is set whenever first is, so it cannot be null here.
    std::optional<platform::LoadedImage> source = Decode(*largest);
    if (!source || width < 0 || height < 0) {
        return std::nullopt;
    }
    return Scaled(*source, width, height);
}

BOOL Release(const void* handle, UINT type) {
    auto& images = Registry().images;
    auto found = images.find(handle);
    if (found == images.end() || found->second.type != type) {
        return FALSE;
    }
    images.erase(found);
    return TRUE;
}

} // namespace

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT) {
    if (type != IMAGE_BITMAP && type != IMAGE_ICON) {
        return nullptr;
    }
    std::optional<platform::LoadedImage> image = Load(instance, name, type, width, height);
    if (!image) {
        return nullptr;
    }
    ImageRegistry& registry = Registry();
    HANDLE handle = reinterpret_cast<HANDLE>(registry.nextHandle);
    // Successive images get 0x20010, 0x20014, 0x20018 and so on; a failed load returns earlier and
    // uses up no handle.
    registry.nextHandle += 4;
    registry.images.emplace(handle, std::move(*image));
    return handle;
}

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    return static_cast<HBITMAP>(LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

BOOL DestroyIcon(HICON icon) {
    return Release(icon, IMAGE_ICON);
}

BOOL DeleteObject(HGDIOBJ object) {
    return Release(object, IMAGE_BITMAP);
}

namespace platform {

const LoadedImage* FindLoadedImage(const void* handle) {
    auto& images = Registry().images;
    auto found = images.find(handle);
    return found == images.end() ? nullptr : &found->second;
}

} // namespace platform
