/* dw_uart.h: the 16550-compatible UART controllers of the hard processor system. */
#ifndef DW_UART_H
#define DW_UART_H

typedef struct ks7_uart_channel {
    char const* name;
    unsigned long base;
    /* Zero makes uart_initialize skip the entry and the other uart_ functions return -1 for it. */
    int used;
    unsigned char interrupt_priority;
    unsigned char* tx_buffer;
    unsigned tx_size;
    unsigned char* rx_buffer;
    unsigned rx_size;
    unsigned xoff_level;
    unsigned xon_level;
    int fifo;
    /* A code of 0 to 3 rather than a number of bytes, since uart_open shifts it into bits 6 and 7.
       It counts only when fifo is nonzero. */
    unsigned rx_trigger;
    unsigned tx_trigger;
    unsigned long clock;
} ks7_uart_channel_t;

extern ks7_uart_channel_t const ks7_uart_channels[];
/* Bounds each walk and index check, as the array is declared without a size. */
extern unsigned const ks7_uart_channel_count;

void uart_initialize(void);
int uart_open(int channel);
int uart_close(int channel);
int uart_read(int channel, unsigned char* data, unsigned size);
int uart_write(int channel, unsigned char const* data, unsigned size);
int uart_control(int channel, int command, unsigned long value);

#endif /* DW_UART_H */
