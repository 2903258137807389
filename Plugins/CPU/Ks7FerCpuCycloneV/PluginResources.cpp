#include "Plugins/CPU/Ks7FerCpuCycloneV/PluginResources.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Image.h"
#include "platform/win32/MessageBox.h"

#include <iterator>

namespace {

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

const platform::ImageColor kIconColors[] = {
    {'.', 0x00000000}, {'k', 0xFF505050}, {'b', 0xFF1F3A93}, {'c', 0xFF2E6FD8}, {'w', 0xFFE8EEF8},
};
const platform::ImageColor kBitmapColors[] = {
    {'.', 0xFFFFFFFF}, {'k', 0xFF505050}, {'b', 0xFF1F3A93}, {'c', 0xFF2E6FD8}, {'w', 0xFFE8EEF8},
};

const platform::ImageResource kImages[] = {
    {IDI_PLUGIN, IMAGE_ICON, 16, 16, kChipPixels, kIconColors, std::size(kIconColors)},
    {IDB_PLUGIN, IMAGE_BITMAP, 16, 16, kChipPixels, kBitmapColors, std::size(kBitmapColors)},
};

// The pages' dialog templates. Rectangles are in dialog units; texts are UTF-8 here and code page 932 in
// the windows.
constexpr DWORD kFormStyle = DS_SETFONT | WS_CHILD;
constexpr DWORD kPageStyle = DS_SETFONT | WS_CHILD | WS_DISABLED | WS_CAPTION;
constexpr DWORD kModalStyle = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kGroupBox = BS_GROUPBOX | kShown;
constexpr DWORD kLabel = SS_LEFT | kShown;
constexpr DWORD kNumberEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | kShown;
constexpr DWORD kReadOnlyEdit = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | kShown;
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS |
                        UDS_HOTTRACK | kShown;
// A use flag that the page carries for the record but never shows.
constexpr DWORD kHiddenCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

const platform::DialogControl kCortexARViewControls[] = {
    {"Static", IDC_CORTEXAR_PLACEHOLDER, nullptr, 7, 7, 443, 299, SS_BLACKFRAME},
};

const platform::DialogControl kExceptionPageControls[] = {
    {"SysListView32", IDC_EXC_LIST, nullptr, 7, 7, 417, 245,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SORTASCENDING | LVS_ALIGNLEFT | LVS_NOSORTHEADER |
         WS_BORDER | WS_TABSTOP | kShown},
};

const platform::DialogControl kLowpowerPageControls[] = {
    {"Button", IDC_LOWPOWER_SLEEP, "アイドル時スリープモードに入る", 7, 7, 97, 10,
     BS_AUTOCHECKBOX | WS_TABSTOP | kShown},
};

const platform::DialogControl kExcEditControls[] = {
    {"Edit", IDC_EXC_HANDLER, nullptr, 80, 53, 139, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | kShown},
    {"Button", IDOK, "OK", 139, 86, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | kShown},
    {"Button", IDCANCEL, "キャンセル", 192, 86, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | kShown},
    {"Static", -1, "ハンドラ番号", 7, 9, 64, 8, kLabel},
    {"Edit", IDC_EXC_NUMBER, nullptr, 80, 7, 139, 14, kReadOnlyEdit},
    {"Static", -1, "例外タイプ", 7, 32, 64, 8, kLabel},
    {"Edit", IDC_EXC_TYPE, nullptr, 80, 29, 139, 14, kReadOnlyEdit},
    {"Static", -1, "関数名", 7, 57, 64, 8, kLabel},
};

const platform::DialogControl kPTimerControls[] = {
    {"Button", -1, "Private Timer", 7, 7, 404, 256, kGroupBox},
    {"Static", -1, "割込みレベル", 16, 42, 61, 8, kLabel},
    {"Edit", IDC_PTIMER_LEVEL, nullptr, 82, 40, 85, 14, kNumberEdit},
    {"msctls_updown32", IDC_PTIMER_LEVEL_SPIN, nullptr, 167, 39, 10, 14, kSpin},
    {"Static", -1, "カーネルで使用するタイマの割込み優先度を設定します。", 16, 24, 189, 8, kLabel},
    {"Button", IDC_PTIMER_USE, "Check1", 260, 27, 38, 10, kHiddenCheck},
    {"Static", -1, "入力周波数", 16, 67, 61, 8, kLabel},
    {"Edit", IDC_PTIMER_CLOCK, nullptr, 82, 65, 85, 14, kNumberEdit | WS_DISABLED},
    {"msctls_updown32", IDC_PTIMER_CLOCK_SPIN, nullptr, 167, 64, 10, 14, kSpin | WS_DISABLED},
    {"Static", -1, "(Hz)", 171, 71, 13, 8, kLabel},
};

const platform::DialogControl kIntcControls[] = {
    {"Button", -1, "割込みコントローラ", 7, 7, 404, 256, kGroupBox},
    {"Static", -1, "割込み優先度のマスク値を設定します。", 16, 24, 189, 8, kLabel},
    {"Static", -1, "Implemented priority bits", 16, 42, 80, 8, kLabel},
    {"Edit", IDC_INTC_BITS, nullptr, 100, 40, 39, 14, kNumberEdit},
    {"msctls_updown32", IDC_INTC_BITS_SPIN, nullptr, 139, 39, 10, 14, kSpin},
    {"Static", -1, "Priority Mask", 16, 62, 80, 8, kLabel},
    {"Edit", IDC_INTC_MASK, nullptr, 100, 59, 40, 14, kReadOnlyEdit | WS_TABSTOP},
    {"Button", IDC_INTC_USE, "Check1", 19, 101, 38, 10, kHiddenCheck},
};

constexpr const char* kPageFont = "MS UI Gothic";

const platform::DialogTemplate kDialogs[] = {
    {IDD_CORTEXAR_VIEW, kFormStyle, 0, 0, 0, 457, 313, kPageFont, 9, nullptr, kCortexARViewControls,
     std::size(kCortexARViewControls)},
    {IDD_CORTEXAR_EXCEPTION, kPageStyle | DS_FIXEDSYS, 0, 0, 0, 431, 259, "MS Shell Dlg", 9,
     "CPU例外ハンドラ", kExceptionPageControls, std::size(kExceptionPageControls)},
    {IDD_CORTEXAR_EXCEDIT, kModalStyle, 0, 0, 0, 249, 107, kPageFont, 9, "例外ハンドラ", kExcEditControls,
     std::size(kExcEditControls)},
    {IDD_CORTEXAR_LOWPOWER, kPageStyle, 0, 0, 0, 431, 259, kPageFont, 9, "低消費電力モード",
     kLowpowerPageControls, std::size(kLowpowerPageControls)},
    {IDD_A9_PTIMER, kFormStyle, 0, 0, 0, 418, 270, kPageFont, 9, nullptr, kPTimerControls,
     std::size(kPTimerControls)},
    {IDD_A9_INTC, kFormStyle, 0, 0, 0, 418, 270, kPageFont, 9, nullptr, kIntcControls,
     std::size(kIntcControls)},
};

} // namespace

extern const platform::ModuleResources kPluginResources = {
    .strings = kStrings,
    .stringCount = std::size(kStrings),
    .versionTables = kVersionTables,
    .versionTableCount = std::size(kVersionTables),
    .images = kImages,
    .imageCount = std::size(kImages),
    .dialogs = kDialogs,
    .dialogCount = std::size(kDialogs),
};
