-- The UART channels of the project: how many, and which are used.
local gen = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$") .. "../ks7gen.lua")

local out = gen.open("UART channels")
local count = gen.int("CFG_UART_COUNT")
out:define("KS7_UART_CHANNEL_COUNT", count)
-- A device ID names its channel; of two channels with one ID the first keeps it.
local named = {}
for channel = 0, count - 1 do
    local id = gen.identifier(gen.text("CFG_UARTID", channel))
    out:define(string.format("KS7_UART%d_USED", channel), gen.flag("CFG_UART_USE", channel) and 1 or 0)
    if id and not named[id] then
        named[id] = true
        out:define(id, channel, "device ID of the channel")
    end
end
out:close()
