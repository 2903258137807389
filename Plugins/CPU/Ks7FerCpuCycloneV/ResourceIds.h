// Identifiers of the plug-in's resources. A language library carries the same identifiers.
#pragma once

#include "platform/win32/Types.h"

inline constexpr UINT IDI_PLUGIN = 1000; // the plug-in's icon
inline constexpr UINT IDB_PLUGIN = 1001; // the plug-in's bitmap

inline constexpr UINT IDS_CPU = 1002;
inline constexpr UINT IDS_CORTEX_A = 1003; // "Cortex-A%d": caption of a core's page
inline constexpr UINT IDS_CLOCK = 1004;
inline constexpr UINT IDS_UART = 1005;       // UART page captions and group box
inline constexpr UINT IDS_INTC = 1006;       // interrupt-controller page caption
inline constexpr UINT IDS_PTIMER = 1007;     // timer page caption
inline constexpr UINT IDS_FILE_ERROR = 1008; // "Error: File %s\nMessage: %s": description file at start
inline constexpr UINT IDS_SUCCEEDED = 1009;  // generation result lines
inline constexpr UINT IDS_FAILED = 1010;
inline constexpr UINT IDS_HANDLER_NUMBER = 1011; // exception list columns
inline constexpr UINT IDS_EXCEPTION_TYPE = 1012;
inline constexpr UINT IDS_START_ADDRESS = 1013;
inline constexpr UINT IDS_DEVICE_ID_BLANK = 1014;  // validation
inline constexpr UINT IDS_UART_LEVEL_ORDER = 1015; // validation
inline constexpr UINT IDS_COM_PORT_DRIVER = 1016;
inline constexpr UINT IDS_ETHERNET = 1017;              // Ethernet page captions
inline constexpr UINT IDS_INTERRUPT_LEVEL_RANGE = 1018; // "...%d - %d...%d...": validation
inline constexpr UINT IDS_GPIO_PORT = 9002;
