-- The UART channel table: registers, interrupt priority, buffers, flow-control levels, FIFO triggers and
-- clock of every channel; the buffers of the used channels.
local gen = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$") .. "../ks7gen.lua")

local count = gen.int("CFG_UART_COUNT")
local out = gen.open("UART channel table")
out:line('#include "ks7_uart_cfg.h"')
out:line('#include "dw_uart.h"')
out:line("")
local init = gen.identifier(gen.text("CFG_UART_INIT"))
if init then
    out:line("extern void %s(void);", init)
    out:line("void (*const ks7_uart_initialize)(void) = %s;", init)
    out:line("")
end
local rows = {}
for channel = 0, count - 1 do
    local used = gen.flag("CFG_UART_USE", channel)
    local tx = used and gen.int("CFG_UART_TXBUFSZ", channel) or 0
    local rx = used and gen.int("CFG_UART_RXBUFSZ", channel) or 0
    if tx > 0 then
        out:line("static unsigned char uart%d_tx_buffer[%d];", channel, tx)
    end
    if rx > 0 then
        out:line("static unsigned char uart%d_rx_buffer[%d];", channel, rx)
    end
    rows[#rows + 1] = {
        channel = channel, used = used, tx = tx, rx = rx,
        id = gen.text("CFG_UARTID", channel),
        base = gen.address(gen.text("CFG_UART_REG", channel)),
    }
end
out:line("")
out:line("unsigned const ks7_uart_channel_count = %du;", count)
if count > 0 then
    out:line("")
    out:line("ks7_uart_channel_t const ks7_uart_channels[KS7_UART_CHANNEL_COUNT] = {")
    for _, row in ipairs(rows) do
        local c = row.channel
        out:line("    {")
        out:line("        .name = %s,", gen.cstring(row.id))
        out:line("        .base = %s,", row.base)
        out:line("        .used = %d,", row.used and 1 or 0)
        out:line("        .interrupt_priority = %du,", gen.priority_of(gen.int("CFG_UART_IPL", c)))
        out:line("        .tx_buffer = %s,", row.tx > 0 and string.format("uart%d_tx_buffer", c) or "0")
        out:line("        .tx_size = %du,", row.tx)
        out:line("        .rx_buffer = %s,", row.rx > 0 and string.format("uart%d_rx_buffer", c) or "0")
        out:line("        .rx_size = %du,", row.rx)
        out:line("        .xoff_level = %du,", gen.int("CFG_UART_XOFF", c))
        out:line("        .xon_level = %du,", gen.int("CFG_UART_XON", c))
        out:line("        .fifo = %d,", gen.flag("CFG_UART_FIFO", c) and 1 or 0)
        out:line("        .rx_trigger = %du,", gen.int("CFG_UART_RTRG", c))
        out:line("        .tx_trigger = %du,", gen.int("CFG_UART_TTRG", c))
        out:line("        .clock = %uu,", gen.uint("CFG_UART_CLK", c))
        out:line("    },")
    end
    out:line("};")
end
out:close()
