-- The private timer as the kernel's tick: the reload value and prescaler from the timer's clock and the
-- tick time, and the priority of its interrupt.
local gen = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$") .. "../ks7gen.lua")

local clock = gen.uint("CFG_TIM_CLK")
local tick = gen.int("CFG_TICK_TIME")
-- Counts per tick at the full clock; the prescaler divides the clock by (prescaler + 1) when the counts
-- do not fit the 32-bit counter.
local counts = math.floor(clock * tick / 1000)
local prescaler = 0
while counts / (prescaler + 1) > 4294967296 and prescaler < 255 do
    prescaler = prescaler + 1
end
local reload = math.max(math.floor(counts / (prescaler + 1)) - 1, 0)

local out = gen.open("private timer set-up")
out:line('#include "a9_ptimer.h"')
out:line("")
out:line("/* %d Hz, a tick every %d ms. */", clock, tick)
local init = gen.identifier(gen.text("CFG_TIM_INIT"))
if init then
    out:line("extern void %s(void);", init)
    out:line("")
end
out:line("ks7_ptimer_config_t const ks7_ptimer_config = {")
out:line("    .reload = 0x%08Xu,", reload)
out:line("    .prescaler = %du,", prescaler)
out:line("    .interrupt_priority = %du,", gen.priority_of(gen.int("CFG_TIM_IPL")))
out:line("    .used = %d,", gen.flag("CFG_TIM_USE") and 1 or 0)
out:line("};")
out:line("")
out:line("void ks7_ptimer_configure(void)")
out:line("{")
if init then
    out:line("    %s();", init)
end
out:line("    ptim_load(&ks7_ptimer_config);")
out:line("}")
out:close()
