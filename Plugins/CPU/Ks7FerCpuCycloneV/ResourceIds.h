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

// The UART page: template 9002 and its controls.
inline constexpr UINT IDD_UART_VIEW = 9002;
inline constexpr UINT IDC_UART_USE = 9001;
inline constexpr UINT IDC_UART_DEVICE_ID = 9007;
inline constexpr UINT IDC_UART_TX_BUFFER = 9008;
inline constexpr UINT IDC_UART_TX_BUFFER_SPIN = 9009;
inline constexpr UINT IDC_UART_RX_BUFFER = 9010;
inline constexpr UINT IDC_UART_RX_BUFFER_SPIN = 9011;
inline constexpr UINT IDC_UART_XOFF = 9012;
inline constexpr UINT IDC_UART_XOFF_SPIN = 9013;
inline constexpr UINT IDC_UART_XON = 9014;
inline constexpr UINT IDC_UART_XON_SPIN = 9015;
inline constexpr UINT IDC_UART_GROUP = 9016;
inline constexpr UINT IDC_UART_CLOCK = 9017;
inline constexpr UINT IDC_UART_CLOCK_SPIN = 9018;
inline constexpr UINT IDC_UART_RX_TRIGGER = 9081;
inline constexpr UINT IDC_UART_TX_TRIGGER = 9082;
inline constexpr UINT IDC_UART_LEVEL = 9085;
inline constexpr UINT IDC_UART_LEVEL_SPIN = 9086;
inline constexpr UINT IDC_UART_FIFO = 9087;

// The Ethernet page: template 101 and its controls.
inline constexpr UINT IDD_ETHER_VIEW = 101;
inline constexpr UINT IDC_ETHER_LEVEL_SPIN = 1011;
inline constexpr UINT IDC_ETHER_PHY_ID = 9005;
inline constexpr UINT IDC_ETHER_PHY_ID_SPIN = 9006;
inline constexpr UINT IDC_ETHER_GROUP = 9016;
inline constexpr UINT IDC_ETHER_TX_BUFFER = 9076;
inline constexpr UINT IDC_ETHER_TX_BUFFER_SPIN = 9077;
inline constexpr UINT IDC_ETHER_RX_BUFFER = 9078;
inline constexpr UINT IDC_ETHER_RX_BUFFER_SPIN = 9079;
inline constexpr UINT IDC_ETHER_PHY_MODE = 9080;
inline constexpr UINT IDC_ETHER_FILTER_MODE = 9081;
inline constexpr UINT IDC_ETHER_BUFFER_SIZE = 9082;
inline constexpr UINT IDC_ETHER_BUFFER_SIZE_SPIN = 9083;
inline constexpr UINT IDC_ETHER_INT_NO = 9084;
inline constexpr UINT IDC_ETHER_LEVEL = 9085;
inline constexpr UINT IDC_ETHER_CTL_TASK_PRI = 9086;
inline constexpr UINT IDC_ETHER_CTL_TASK_PRI_SPIN = 9087;
inline constexpr UINT IDC_ETHER_SND_TASK_PRI = 9088;
inline constexpr UINT IDC_ETHER_SND_TASK_PRI_SPIN = 9089;
inline constexpr UINT IDC_ETHER_RCV_TASK_PRI = 9090;
inline constexpr UINT IDC_ETHER_RCV_TASK_PRI_SPIN = 9091;
inline constexpr UINT IDC_ETHER_INT_NO_SPIN = 9092;
inline constexpr UINT IDC_ETHER_RESET = 9093;
inline constexpr UINT IDC_ETHER_CTL_TASK_STK = 9094;
inline constexpr UINT IDC_ETHER_CTL_TASK_STK_SPIN = 9095;
inline constexpr UINT IDC_ETHER_SND_TASK_STK = 9096;
inline constexpr UINT IDC_ETHER_SND_TASK_STK_SPIN = 9097;
inline constexpr UINT IDC_ETHER_RCV_TASK_STK = 9098;
inline constexpr UINT IDC_ETHER_RCV_TASK_STK_SPIN = 9099;
inline constexpr UINT IDC_ETHER_PHY_TYPE = 9100;
inline constexpr UINT IDC_ETHER_MDC_CLOCK = 9101;
inline constexpr UINT IDC_ETHER_JUMBO_FRAME = 9102;
inline constexpr UINT IDC_ETHER_CSUM_MODE = 9105;
