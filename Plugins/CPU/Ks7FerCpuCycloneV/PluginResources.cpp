#include "Plugins/CPU/Ks7FerCpuCycloneV/PluginResources.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"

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

} // namespace

extern const platform::ModuleResources kPluginResources = {kStrings, std::size(kStrings)};
