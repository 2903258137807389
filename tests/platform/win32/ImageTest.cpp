/*
 * Loads icons and bitmaps from a small table of pictures drawn with colour keys, and checks which
 * picture is chosen, how it is scaled and how long its handle stays good. The fixture registers
 * the table under a made-up module handle before each test and takes it out afterwards. In
 * between, the tests call the Win32 loaders and turn the result into text with Shape, which
 * compares size and pixels at once.
 */
#include "platform/win32/Image.h"
#include "platform/win32/Module.h"
#include "platform/win32/ResourceLoad.h"
#include "platform/win32/SystemMetrics.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// Alpha is the top byte, followed by red, green and blue, so kClear is fully transparent.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kClear = 0x00000000;

const platform::ImageColor kColors[] = {{'r', kRed}, {'b', kBlue}, {'.', kClear}};

// Icon 10 in two sizes, told apart by their colours; bitmap 11; icon 12 and 13 are broken.
const platform::ImageResource kImages[] = {
    {10, IMAGE_ICON, 2, 2, "rr.r", kColors, std::size(kColors)},
    {10, IMAGE_ICON, 4, 4,
     "bbbb"
     "b..b"
     "b..b"
     "bbbb",
     kColors, std::size(kColors)},
    {11, IMAGE_BITMAP, 3, 1, "rb.", kColors, std::size(kColors)},
    {12, IMAGE_ICON, 2, 2, "rrr", kColors, std::size(kColors)},
    {13, IMAGE_ICON, 2, 2, "rrrx", kColors, std::size(kColors)},
};
const platform::StringResource kNoStrings[] = {{1, "one"}};
const platform::ModuleResources kTable{
    .strings = kNoStrings, .stringCount = 1, .images = kImages, .imageCount = std::size(kImages)};

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override { platform::RegisterModuleResources(module, &kTable); }
    void TearDown() override { platform::UnregisterModuleResources(module); }

    // "WxH" and the pixels as colour keys, or "none".
    static std::string Shape(HANDLE handle) {
        const platform::LoadedImage* image = platform::FindLoadedImage(handle);
        if (image == nullptr) {
            return "none";
        }
        std::string text = std::to_string(image->width) + "x" + std::to_string(image->height) + " ";
        for (std::uint32_t pixel : image->pixels) {
            // Whole pixel values are compared. A colour mixed while scaling would match none of
            // the three and show as '?'.
            text += pixel == kRed ? 'r' : pixel == kBlue ? 'b' : pixel == kClear ? '.' : '?';
        }
        return text;
    }

    // Only a key for the registration; no library is loaded at this address.
    HINSTANCE module = reinterpret_cast<HINSTANCE>(0x7700);
};

TEST_F(ImageTest, IconComesInTheAskedSize) {
    // Scaling takes the nearest source pixel, rounded down. For 3x3 from the 4x4 icon, rows and
    // columns 0, 1 and 2 are read (i * 4 / 3), giving "bbb", "b..", "b..", so the right and bottom
    // edges are lost. For 8x1 only the top row is read, each of its pixels twice.
    const struct {
        UINT id;
        UINT type;
        int width;
        int height;
        const char* shape;
    } cases[] = {
        {10, IMAGE_ICON, 2, 2, "2x2 rr.r"},
        {10, IMAGE_ICON, 4, 4, "4x4 bbbbb..bb..bbbbb"},
        {10, IMAGE_ICON, 0, 0, "2x2 rr.r"},      // the first image's own size
        {10, IMAGE_ICON, 3, 3, "3x3 bbbb..b.."}, // the largest, scaled
        {10, IMAGE_ICON, 8, 1, "8x1 bbbbbbbb"},
        {11, IMAGE_BITMAP, 16, 16, "3x1 rb."}, // a bitmap keeps its size
        {11, IMAGE_ICON, 3, 1, "none"},        // no icon of that id
        {10, IMAGE_BITMAP, 2, 2, "none"},
        {12, IMAGE_ICON, 2, 2, "none"}, // too few pixels
        {13, IMAGE_ICON, 2, 2, "none"}, // a key the palette lacks
        {99, IMAGE_ICON, 2, 2, "none"},
        {10, 2, 2, 2, "none"}, // no cursors here
    };
    for (const auto& c : cases) {
        HANDLE image = LoadImageA(module, MAKEINTRESOURCEA(c.id), c.type, c.width, c.height, LR_DEFAULTCOLOR);
        EXPECT_EQ(Shape(image), c.shape) << c.id << " " << c.width << "x" << c.height;
        if (image != nullptr) {
            // Icons and bitmaps have separate release functions, and a case that expects "none"
            // has nothing to release.
            EXPECT_TRUE(c.type == IMAGE_ICON ? DestroyIcon(static_cast<HICON>(image)) : DeleteObject(image));
        }
    }
    // The table knows its images by number only, so a name finds nothing.
    EXPECT_EQ(LoadImageA(module, "NAMED", IMAGE_ICON, 2, 2, LR_DEFAULTCOLOR), nullptr);
    // Icon 10 exists, but no table is registered under this handle.
    EXPECT_EQ(LoadImageA(reinterpret_cast<HINSTANCE>(0x7800), MAKEINTRESOURCEA(10), IMAGE_ICON, 2, 2, 0),
              nullptr);
    EXPECT_EQ(Shape(LoadBitmapA(module, MAKEINTRESOURCEA(11))).substr(0, 3), "3x1");
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CYSMICON), 16);
}

// An image outlives its module's table, is released once, only by its own kind's function, and its handle
// names nothing afterwards, not even a later image.
TEST_F(ImageTest, ImagesAreReleasedOnceByTheirOwnKind) {
    HICON icon = static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(10), IMAGE_ICON, 2, 2, 0));
    HBITMAP bitmap = LoadBitmapA(module, MAKEINTRESOURCEA(11));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(bitmap, nullptr);
    // From here on the pixels can only come from the loaded image itself.
    platform::UnregisterModuleResources(module);
    EXPECT_EQ(Shape(icon), "2x2 rr.r");

    // The calls of the wrong kind come first: had either of them released its image, the matching
    // call further down would return FALSE.
    EXPECT_FALSE(DeleteObject(icon));
    EXPECT_FALSE(DestroyIcon(reinterpret_cast<HICON>(bitmap)));
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(bitmap));

    // The loads below need the table again.
    platform::RegisterModuleResources(module, &kTable);
    std::vector<HANDLE> later;
    // Several loads give a handle table that reuses its slots the chance to hand out the two
    // released values again.
    for (int i = 0; i < 4; ++i) {
        later.push_back(LoadImageA(module, MAKEINTRESOURCEA(10), IMAGE_ICON, 4, 4, 0));
        EXPECT_NE(later.back(), static_cast<HANDLE>(icon));
        EXPECT_NE(later.back(), static_cast<HANDLE>(bitmap));
    }
    // Asked while the later images are still alive, when a reused slot would be found.
    EXPECT_EQ(platform::FindLoadedImage(icon), nullptr);
    for (HANDLE handle : later) {
        EXPECT_TRUE(DestroyIcon(static_cast<HICON>(handle)));
    }
}

} // namespace
