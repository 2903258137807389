-- The table of the usable priority values, highest priority (0) first, and the controller's start.
local gen = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$") .. "../ks7gen.lua")

local bits = gen.priority_bits()
local step = bit.lshift(1, 8 - bits)
local out = gen.open("interrupt controller set-up")
out:line('#include "ks7_intc_cfg.h"')
out:line('#include "gic_pl390.h"')
out:line("")
out:line("unsigned char const ks7_intc_priorities[KS7_INTC_PRIORITY_COUNT] = {")
local row = {}
for n = 0, bit.lshift(1, bits) - 1 do
    row[#row + 1] = string.format("0x%02X", gen.u32(bit.band(n * step, 0xFF)))
    if #row == 8 then
        out:line("    %s,", table.concat(row, ", "))
        row = {}
    end
end
if #row > 0 then
    out:line("    %s,", table.concat(row, ", "))
end
out:line("};")
out:line("")
local init = gen.identifier(gen.text("CFG_INTC_INIT"))
if init then
    out:line("extern void %s(void);", init)
    out:line("")
end
out:line("void ks7_intc_configure(void)")
out:line("{")
if init then
    out:line("    %s();", init)
end
out:line("    gic_set_priority_mask(KS7_INTC_PRIORITY_MASK);")
out:line("}")
out:close()
