/* dw_uart.c: the 16550-compatible UART controllers of the hard processor system. */
#include "dw_uart.h"
#include "ks7_cpu_a9.h"

#define UART_RBR_THR(base) ((base) + 0x00u)
#define UART_IER(base) ((base) + 0x04u)
#define UART_FCR(base) ((base) + 0x08u)
#define UART_LSR(base) ((base) + 0x14u)

#define LSR_DATA_READY 0x01u
#define LSR_THR_EMPTY 0x20u

/* Returns null for an index outside the table or a channel not in use, which the callers turn into
   -1. The range is tested before the entry is read. */
static ks7_uart_channel_t const *channel_of(int channel)
{
    if (channel < 0 || (unsigned)channel >= ks7_uart_channel_count || !ks7_uart_channels[channel].used) {
        return 0;
    }
    return &ks7_uart_channels[channel];
}

void uart_initialize(void)
{
    /* Only the interrupts of the used channels are masked here; the FIFO setting waits for
       uart_open. */
    unsigned n;
    for (n = 0; n < ks7_uart_channel_count; ++n) {
        if (ks7_uart_channels[n].used) {
            KS7_REG32(UART_IER(ks7_uart_channels[n].base)) = 0u;
        }
    }
}

int uart_open(int channel)
{
    ks7_uart_channel_t const *uart = channel_of(channel);
    if (uart == 0) {
        return -1;
    }
    /* Bit 0 switches the FIFOs on and the trigger code goes into bits 6 and 7, so a code of 2
       gives 0x81. */
    KS7_REG32(UART_FCR(uart->base)) = uart->fifo ? (0x01u | ((unsigned long)uart->rx_trigger << 6)) : 0u;
    KS7_REG32(UART_IER(uart->base)) = 0x01u;
    return 0;
}

int uart_close(int channel)
{
    ks7_uart_channel_t const *uart = channel_of(channel);
    if (uart == 0) {
        return -1;
    }
    KS7_REG32(UART_IER(uart->base)) = 0u;
    return 0;
}

/* Doesn't wait for input: it returns what has already arrived, up to size bytes, and 0 when
   nothing has. */
int uart_read(int channel, unsigned char *data, unsigned size)
{
    ks7_uart_channel_t const *uart = channel_of(channel);
    unsigned n = 0;
    if (uart == 0) {
        return -1;
    }
    while (n < size && (KS7_REG32(UART_LSR(uart->base)) & LSR_DATA_READY) != 0u) {
        data[n++] = (unsigned char)KS7_REG32(UART_RBR_THR(uart->base));
    }
    return (int)n;
}

int uart_write(int channel, unsigned char const *data, unsigned size)
{
    ks7_uart_channel_t const *uart = channel_of(channel);
    unsigned n;
    if (uart == 0) {
        return -1;
    }
    for (n = 0; n < size; ++n) {
        /* Busy-waits without a time limit until the transmitter can take another byte. On return
           the last byte may still be on its way out. */
        while ((KS7_REG32(UART_LSR(uart->base)) & LSR_THR_EMPTY) == 0u) {
        }
        KS7_REG32(UART_RBR_THR(uart->base)) = data[n];
    }
    return (int)n;
}

int uart_control(int channel, int command, unsigned long value)
{
    (void)command;
    (void)value;
    return channel_of(channel) != 0 ? 0 : -1;
}
