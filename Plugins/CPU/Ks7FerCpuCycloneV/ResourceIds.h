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

// Dialog templates of the pages.
inline constexpr UINT IDD_CORTEXAR_VIEW = 1001;      // per-core view: the placeholder of its sheet
inline constexpr UINT IDD_CORTEXAR_EXCEPTION = 1002; // the exception list page
inline constexpr UINT IDD_CORTEXAR_EXCEDIT = 1003;   // the modal exception-handler dialog
inline constexpr UINT IDD_CORTEXAR_LOWPOWER = 1004;  // the low-power page
inline constexpr UINT IDD_A9_PTIMER = 1019;          // private-timer page
inline constexpr UINT IDD_A9_INTC = 1020;            // interrupt-controller page

// Controls of the per-core view and its pages.
inline constexpr int IDC_CORTEXAR_PLACEHOLDER = 1001;
inline constexpr int IDC_EXC_LIST = 1002;
inline constexpr int IDC_EXC_NUMBER = 1004;
inline constexpr int IDC_EXC_TYPE = 1005;
inline constexpr int IDC_EXC_HANDLER = 1006;
inline constexpr int IDC_LOWPOWER_SLEEP = 1007;

// Controls of the private-timer page.
inline constexpr int IDC_PTIMER_LEVEL = 1009;
inline constexpr int IDC_PTIMER_LEVEL_SPIN = 1010;
inline constexpr int IDC_PTIMER_CLOCK = 1011;
inline constexpr int IDC_PTIMER_CLOCK_SPIN = 1012;
inline constexpr int IDC_PTIMER_USE = 1015;

// Controls of the interrupt-controller page.
inline constexpr int IDC_INTC_BITS = 1011;
inline constexpr int IDC_INTC_BITS_SPIN = 1012;
inline constexpr int IDC_INTC_MASK = 1013;
inline constexpr int IDC_INTC_USE = 1014;
