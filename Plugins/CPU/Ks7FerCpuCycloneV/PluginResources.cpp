#include "Plugins/CPU/Ks7FerCpuCycloneV/PluginResources.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/PageTemplates.h"
#include "platform/win32/Image.h"

#include <iterator>

namespace {

// Texts with %d or %s are format patterns, so an edit must keep the number, order and kind of
// their placeholders: IDS_INTERRUPT_LEVEL_RANGE holds three %d, IDS_FILE_ERROR two %s.
const platform::StringResource kStrings[] = {
    {IDS_CPU, "CPU"},
    {IDS_CORTEX_A, "Cortex-A%d"},
    {IDS_CLOCK, "クロック"},
    {IDS_UART, "UART"},
    {IDS_INTC, "割込みコントローラ"},
    {IDS_PTIMER, "周期タイマ"},
    {IDS_FILE_ERROR, "Error: File %s\nMessage: %s"},
    {IDS_SUCCEEDED, "成功"},
    {IDS_FAILED, "失敗"},
    {IDS_HANDLER_NUMBER, "ハンドラ番号"},
    {IDS_EXCEPTION_TYPE, "例外タイプ"},
    {IDS_START_ADDRESS, "起動番地"},
    {IDS_DEVICE_ID_BLANK, "デバイスIDが空白です。"},
    {IDS_UART_LEVEL_ORDER, "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。"},
    {IDS_COM_PORT_DRIVER, "COMポートドライバ"},
    {IDS_ETHERNET, "Ethernet"},
    {IDS_INTERRUPT_LEVEL_RANGE, "割込みレベルは%d - %dの範囲内でかつ%d刻みで設定してください。"},
    {IDS_GPIO_PORT, "GPIO Port"},
};

// The host shows these texts as the plug-in's identity; they are read from the Japanese table.
const platform::VersionString kVersionStrings[] = {
    {"ProductName", "Ks7 Ferro Cortex-A9 Cyclone V CPU plug-in"},
    {"FileVersion", KS7_PROJECT_VERSION},
    {"FileDescription",
     "CPU plug-in of the Ks7 Ferro configurator for the Cortex-A9 MPCore of the Cyclone V SoC"},
    {"LegalCopyright", "Copyright (C) 2026 the Ks7FerCpuCycloneV maintainers"},
    {"SpecialBuild", "Debian 12 build over stand-ins of Windows and MFC"},
};

// The key is language and code page in hexadecimal: 0411 is 1041, Japanese, and 04b0 is 1200,
// Unicode.
const platform::VersionStringTable kVersionTables[] = {
    {"041104b0", kVersionStrings, std::size(kVersionStrings)},
};

// A chip with its pins, on a transparent ground for the icon and a white one for the bitmap.
constexpr char kChipPixels[] = "................"
                               "....k.k..k.k...."
                               "....k.k..k.k...."
                               "...bbbbbbbbbb..."
                               ".kkbccccccccbkk."
                               "...bccccccccb..."
                               ".kkbccwwwwccbkk."
                               "...bccwwwwccb..."
                               "...bccwwwwccb..."
                               ".kkbccwwwwccbkk."
                               "...bccccccccb..."
                               ".kkbccccccccbkk."
                               "...bbbbbbbbbb..."
                               "....k.k..k.k...."
                               "....k.k..k.k...."
                               "................";

// Maps each character of kChipPixels to a colour whose top byte is alpha: 00 makes '.'
// transparent, FF makes the others opaque. A new character in the drawing needs a row in both
// colour tables.
const platform::ImageColor kIconColors[] = {
    {'.', 0x00000000}, {'k', 0xFF505050}, {'b', 0xFF1F3A93}, {'c', 0xFF2E6FD8}, {'w', 0xFFE8EEF8},
};
// Same colours as the icon except '.', which is opaque white here.
const platform::ImageColor kBitmapColors[] = {
    {'.', 0xFFFFFFFF}, {'k', 0xFF505050}, {'b', 0xFF1F3A93}, {'c', 0xFF2E6FD8}, {'w', 0xFFE8EEF8},
};

// Both images share one drawing and differ in their colour table. The drawing is 16 joined
// literals of 16 characters without separators, 256 in all, so width and height must change
// together with it.
const platform::ImageResource kImages[] = {
    {IDI_PLUGIN, IMAGE_ICON, 16, 16, kChipPixels, kIconColors, std::size(kIconColors)},
    {IDB_PLUGIN, IMAGE_BITMAP, 16, 16, kChipPixels, kBitmapColors, std::size(kBitmapColors)},
};

} // namespace

// A const object at namespace scope is local by default; extern gives this one the external
// linkage that the header promises. The designated initializers must follow the member order of
// ModuleResources.
extern const platform::ModuleResources kPluginResources = {
    .strings = kStrings,
    .stringCount = std::size(kStrings),
    .versionTables = kVersionTables,
    .versionTableCount = std::size(kVersionTables),
    .images = kImages,
    .imageCount = std::size(kImages),
    .dialogs = kPageDialogs,
    .dialogCount = kPageDialogCount,
};
