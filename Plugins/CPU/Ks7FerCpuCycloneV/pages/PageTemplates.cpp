// The dialog templates of the plug-in's pages, in Japanese.
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/PageTemplates.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/MessageBox.h"

#include <iterator>

namespace {

// The pages' dialog templates. Rectangles are in dialog units; texts are UTF-8 here and code page 932 in
// the windows.
constexpr DWORD kFormStyle = DS_SETFONT | WS_CHILD;
// Style of a property sheet page: a disabled child whose caption becomes the tab's text. It has no
// WS_VISIBLE because the sheet shows the page when its tab is selected.
constexpr DWORD kPageStyle = DS_SETFONT | WS_CHILD | WS_DISABLED | WS_CAPTION;
// Style of a dialog with its own window. WS_SYSMENU adds the close box, which a dialog reports as
// IDCANCEL, the same as the cancel button.
constexpr DWORD kModalStyle = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// Kept apart from the other style bits so that a hidden variant can be built by leaving it out or
// masking it off.
constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kGroupBox = BS_GROUPBOX | kShown;
constexpr DWORD kLabel = SS_LEFT | kShown;
// ES_NUMBER stops letters and signs from being typed, but pasted text can still hold them, so code
// that reads such an edit has to cope with text that is not a number.
constexpr DWORD kNumberEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | kShown;
// The program can still set the text, and the user can select and copy it. Without WS_TABSTOP the
// Tab key passes over the edit.
constexpr DWORD kReadOnlyEdit = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | kShown;
// UDS_AUTOBUDDY pairs a spin with the control created just before it, so in the tables below each
// spin must directly follow its edit; a row put between them would become the buddy instead.
// UDS_ALIGNRIGHT then places the spin at the buddy's right edge, whatever x the row gives.
// UDS_NOTHOUSANDS matters for reading back: with separators 10000 would show as "10,000", and a
// reader of leading digits would take it as 10.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS |
                        UDS_HOTTRACK | kShown;
// A use flag that the page carries for the record but never shows.
constexpr DWORD kHiddenCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// One frame fills the form with a margin of 7 units: 7 + 443 = 450 of 457 across and 7 + 299 = 306
// of 313 down.
const platform::DialogControl kCortexARViewControls[] = {
    {"Static", IDC_CORTEXAR_PLACEHOLDER, nullptr, 7, 7, 443, 299, SS_BLACKFRAME},
};

// LVS_SORTASCENDING places each new item by its text, so a row's index need not match the order of
// insertion, and code has to use the index that the insertion returns. LVS_SHOWSELALWAYS keeps the
// selected row marked while another window has the focus.
const platform::DialogControl kExceptionPageControls[] = {
    {"SysListView32", IDC_EXC_LIST, nullptr, 7, 7, 417, 245,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SORTASCENDING | LVS_ALIGNLEFT | LVS_NOSORTHEADER |
         WS_BORDER | WS_TABSTOP | kShown},
};

// A single visible check box; the rest of the page stays empty.
const platform::DialogControl kLowpowerPageControls[] = {
    {"Button", IDC_LOWPOWER_SLEEP, "アイドル時スリープモードに入る", 7, 7, 97, 10,
     BS_AUTOCHECKBOX | WS_TABSTOP | kShown},
};

// Table order is also the tab order. The handler edit stands first and so gets the initial focus,
// although it is the lowest of the three edits on screen; OK and cancel follow. The number and
// type edits are read-only and no tab stops, so they only inform. BS_DEFPUSHBUTTON makes Enter act
// as OK.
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

// The clock edit and its spin start disabled, so the frequency is shown but takes no input unless
// code enables them. Rows with the id -1 are fixed texts and frames that no code has to look up.
// The text "Check1" of the hidden check box is never seen.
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

// The mask edit is read-only, yet it gets WS_TABSTOP back so that the keyboard can reach it and
// copy the value. The bits edit above it is the one that takes input.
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

// The UART and Ethernet pages' own kinds of controls; the hidden ones hold the network tasks' values.
constexpr DWORD kPageLabel = SS_LEFT | WS_GROUP | kShown;
// Hidden labels keep their place in the table beside the hidden edits they name, so a label and
// its edit must be shown or hidden together.
constexpr DWORD kHiddenLabel = SS_LEFT | WS_GROUP;
// BS_AUTOCHECKBOX flips the mark before the click is reported, so a click handler already reads
// the new state.
constexpr DWORD kCheckBox = BS_AUTOCHECKBOX | WS_TABSTOP | kShown;
// Without ES_NUMBER, for texts that may hold letters, such as the UART device id.
constexpr DWORD kTextEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | kShown;
// An invisible edit still holds text that can be set and read, which lets it carry a value through
// load and save. Dialog navigation skips it in spite of WS_TABSTOP.
constexpr DWORD kHiddenNumberEdit = ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Clears just the visible bit. The buddy flags stay, so a hidden spin still pairs with the hidden
// edit in the row before it.
constexpr DWORD kHiddenSpin = kSpin & ~kShown;
// CBS_DROPDOWNLIST allows no free text: the selection is one of the items or CB_ERR. The height in
// a combo's row covers the opened list as well, so 72 or 113 units is not the height of the closed
// box.
constexpr DWORD kDropDownList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | kShown;

// The outer group box has an id of its own because the page replaces its text "UART" with a
// caption that includes the channel. The inner group box has no text: the FIFO check box lies on
// its top border, both at y 39, and serves as its title. The trigger combos inside that frame are
// the controls that the check box switches.
const platform::DialogControl kUartViewControls[] = {
    {"Button", IDC_UART_GROUP, "UART", 7, 7, 404, 256, kGroupBox},
    {"Button", IDC_UART_USE, "使用する", 16, 23, 70, 10, kCheckBox},
    {"Static", -1, "デバイスID", 25, 42, 61, 8, kLabel},
    {"Edit", IDC_UART_DEVICE_ID, nullptr, 93, 39, 74, 14, kTextEdit},
    {"Static", -1, "割込みレベル", 25, 63, 61, 8, kLabel},
    {"Edit", IDC_UART_LEVEL, nullptr, 93, 61, 74, 14, kNumberEdit},
    {UPDOWN_CLASSA, IDC_UART_LEVEL_SPIN, nullptr, 167, 59, 10, 14, kSpin},
    {"Static", -1, "送信バッファサイズ", 25, 87, 61, 8, kLabel},
    {"Edit", IDC_UART_TX_BUFFER, nullptr, 93, 83, 74, 14, kNumberEdit},
    {UPDOWN_CLASSA, IDC_UART_TX_BUFFER_SPIN, nullptr, 167, 81, 10, 14, kSpin},
    {"Static", -1, "受信バッファサイズ", 25, 110, 61, 8, kLabel},
    {"Edit", IDC_UART_RX_BUFFER, nullptr, 93, 106, 74, 14, kNumberEdit},
    {UPDOWN_CLASSA, IDC_UART_RX_BUFFER_SPIN, nullptr, 167, 104, 10, 14, kSpin},
    {"Static", -1, "XOFF送信レベル", 25, 133, 61, 8, kLabel},
    {"Edit", IDC_UART_XOFF, nullptr, 93, 129, 74, 14, kNumberEdit},
    {UPDOWN_CLASSA, IDC_UART_XOFF_SPIN, nullptr, 167, 127, 10, 14, kSpin},
    {"Static", -1, "XON送信レベル", 25, 157, 61, 8, kLabel},
    {"Edit", IDC_UART_XON, nullptr, 93, 153, 74, 14, kNumberEdit},
    {UPDOWN_CLASSA, IDC_UART_XON_SPIN, nullptr, 167, 151, 10, 14, kSpin},
    {"Button", -1, nullptr, 189, 39, 170, 77, kGroupBox},
    {"Button", IDC_UART_FIFO, "FIFO制御", 195, 39, 59, 10, kCheckBox},
    {"Static", -1, "受信FIFO通知レベル", 195, 63, 77, 8, kLabel},
    {"ComboBox", IDC_UART_RX_TRIGGER, nullptr, 281, 61, 71, 72, kDropDownList},
    {"Static", -1, "送信FIFO通知レベル", 195, 86, 77, 8, kLabel},
    {"ComboBox", IDC_UART_TX_TRIGGER, nullptr, 281, 83, 71, 72, kDropDownList},
    {"Static", -1, "UARTモジュールクロック", 189, 132, 83, 8, kLabel},
    {"Edit", IDC_UART_CLOCK, nullptr, 281, 129, 71, 14, kNumberEdit},
    {UPDOWN_CLASSA, IDC_UART_CLOCK_SPIN, nullptr, 352, 129, 10, 14, kSpin},
    {"Static", -1, "(Hz)", 359, 136, 13, 8, kLabel},
};

// The task priorities and stack sizes are not shown: the kernel plug-in's tasks fill them.
const platform::DialogControl kEtherViewControls[] = {
    {"Static", -1, "割込み番号", 17, 32, 61, 8, kPageLabel},
    {"Edit", IDC_ETHER_INT_NO, nullptr, 84, 29, 96, 14, kNumberEdit | ES_READONLY},
    {UPDOWN_CLASSA, IDC_ETHER_INT_NO_SPIN, nullptr, 179, 29, 10, 14, kSpin | WS_DISABLED},
    {"Static", -1, "割込みレベル", 17, 48, 61, 8, kPageLabel},
    {"Edit", IDC_ETHER_LEVEL, nullptr, 84, 47, 96, 14, kNumberEdit},
    {UPDOWN_CLASSA, IDC_ETHER_LEVEL_SPIN, nullptr, 179, 46, 10, 14, kSpin},
    {"Static", -1, "PHYアドレス", 17, 66, 61, 8, kPageLabel},
    {"Edit", IDC_ETHER_PHY_ID, nullptr, 84, 64, 96, 14, kNumberEdit},
    {UPDOWN_CLASSA, IDC_ETHER_PHY_ID_SPIN, nullptr, 179, 63, 10, 14, kSpin},
    {"Static", -1, "PHYモード", 17, 103, 61, 8, kPageLabel},
    {"Static", -1, "TX Buffer数", 17, 174, 61, 8, kPageLabel},
    {"Edit", IDC_ETHER_TX_BUFFER, nullptr, 84, 171, 96, 14, kNumberEdit},
    {UPDOWN_CLASSA, IDC_ETHER_TX_BUFFER_SPIN, nullptr, 177, 167, 10, 14, kSpin},
    {"Static", -1, "RX Buffer数", 17, 194, 61, 8, kPageLabel},
    {"Edit", IDC_ETHER_RX_BUFFER, nullptr, 84, 191, 96, 14, kNumberEdit},
    {UPDOWN_CLASSA, IDC_ETHER_RX_BUFFER_SPIN, nullptr, 177, 187, 10, 14, kSpin},
    {"Static", -1, "BUFFER サイズ", 17, 214, 61, 8, kPageLabel},
    {"Edit", IDC_ETHER_BUFFER_SIZE, nullptr, 84, 211, 96, 14, kNumberEdit},
    {UPDOWN_CLASSA, IDC_ETHER_BUFFER_SIZE_SPIN, nullptr, 177, 207, 10, 14, kSpin},
    {"Static", -1, "CTLタスク優先度", 17, 232, 61, 8, kHiddenLabel},
    {"Static", -1, "SNDタスク優先度", 17, 250, 61, 8, kHiddenLabel},
    {"Static", -1, "RCVタスク優先度", 17, 268, 61, 8, kHiddenLabel},
    {"Edit", IDC_ETHER_CTL_TASK_PRI, nullptr, 84, 229, 96, 14, kHiddenNumberEdit},
    {UPDOWN_CLASSA, IDC_ETHER_CTL_TASK_PRI_SPIN, nullptr, 177, 227, 10, 14, kHiddenSpin},
    {"Edit", IDC_ETHER_SND_TASK_PRI, nullptr, 84, 247, 96, 14, kHiddenNumberEdit},
    {UPDOWN_CLASSA, IDC_ETHER_SND_TASK_PRI_SPIN, nullptr, 177, 245, 10, 14, kHiddenSpin},
    {"Edit", IDC_ETHER_RCV_TASK_PRI, nullptr, 84, 265, 96, 14, kHiddenNumberEdit},
    {UPDOWN_CLASSA, IDC_ETHER_RCV_TASK_PRI_SPIN, nullptr, 177, 265, 10, 14, kHiddenSpin},
    {"Button", IDC_ETHER_RESET, "初期設定に戻す", 204, 29, 78, 18, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"Static", -1, "CTLタスクスタックサイズ", 204, 232, 62, 8, kHiddenLabel},
    {"Edit", IDC_ETHER_CTL_TASK_STK, nullptr, 273, 227, 80, 14, kHiddenNumberEdit},
    {UPDOWN_CLASSA, IDC_ETHER_CTL_TASK_STK_SPIN, nullptr, 353, 227, 10, 14, kHiddenSpin},
    {"Static", -1, "SNDタスクスタックサイズ", 204, 252, 63, 8, kHiddenLabel},
    {"Edit", IDC_ETHER_SND_TASK_STK, nullptr, 273, 247, 80, 14, kHiddenNumberEdit},
    {UPDOWN_CLASSA, IDC_ETHER_SND_TASK_STK_SPIN, nullptr, 353, 247, 10, 14, kHiddenSpin},
    {"Static", -1, "RCVタスクスタックサイズ", 204, 270, 63, 8, kHiddenLabel},
    {"Edit", IDC_ETHER_RCV_TASK_STK, nullptr, 274, 265, 80, 14, kHiddenNumberEdit},
    {UPDOWN_CLASSA, IDC_ETHER_RCV_TASK_STK_SPIN, nullptr, 353, 265, 10, 14, kHiddenSpin},
    {"Static", -1, "PHY種別", 17, 85, 61, 8, kPageLabel},
    {"ComboBox", IDC_ETHER_PHY_TYPE, nullptr, 84, 83, 96, 113, kDropDownList},
    {"Button", IDC_ETHER_GROUP, "Ethernet", 7, 11, 418, 291, kGroupBox},
    {"Button", IDC_ETHER_JUMBO_FRAME, "ジャンボフレームに対応する", 204, 64, 88, 10, kCheckBox},
    {"ComboBox", IDC_ETHER_MDC_CLOCK, nullptr, 84, 136, 96, 113, kDropDownList},
    {"Static", -1, "MDC クロック", 17, 139, 61, 8, kPageLabel},
    {"ComboBox", IDC_ETHER_FILTER_MODE, nullptr, 84, 119, 96, 113, kDropDownList},
    {"Static", -1, "filterモード", 17, 121, 61, 8, kPageLabel},
    {"ComboBox", IDC_ETHER_PHY_MODE, nullptr, 84, 101, 96, 113, kDropDownList},
    {"ComboBox", IDC_ETHER_CSUM_MODE, nullptr, 84, 153, 96, 113, kDropDownList},
    {"Static", -1, "チェックサムモード", 17, 156, 61, 8, kPageLabel},
};

// Dialog units are derived from the font, so another face or size would rescale all the rectangles
// of the templates that use it.
constexpr const char* kPageFont = "MS UI Gothic";

} // namespace

// A row holds the id, style, extended style, position, size, font, caption, and the control table
// with its length. The pointer and std::size must name the same table, or controls are lost or
// read past the end. View templates have no caption, while pages and the dialog do. The exception
// page adds DS_FIXEDSYS, which together with DS_SETFONT selects the shell font that "MS Shell Dlg"
// maps to.
extern const platform::DialogTemplate kPageDialogs[] = {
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
    {IDD_UART_VIEW, kFormStyle, 0, 0, 0, 418, 270, kPageFont, 9, nullptr, kUartViewControls,
     std::size(kUartViewControls)},
    {IDD_ETHER_VIEW, kFormStyle, 0, 0, 0, 440, 305, kPageFont, 9, nullptr, kEtherViewControls,
     std::size(kEtherViewControls)},
};

// Counted here because the header declares the array without a bound, so std::size cannot be
// applied to it elsewhere. A new row is counted without further change.
extern const std::size_t kPageDialogCount = std::size(kPageDialogs);
