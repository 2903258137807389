-- The exception vector table of a core: each vector falls to a weak handler that the application may
-- replace.
local gen = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$") .. "../ks7gen.lua")

local vectors = { "reset", "undefined", "supervisor_call", "prefetch_abort", "data_abort", "reserved", "irq", "fiq" }
local out = gen.open("exception vectors")
out:line('#include "ks7_cpu_a9.h"')
out:line("")
for _, name in ipairs(vectors) do
    out:line("void ks7_%s_handler(void) __attribute__((weak));", name)
end
out:line("")
for _, name in ipairs(vectors) do
    out:line("void ks7_%s_handler(void)", name)
    out:line("{")
    out:line("    for (;;) {")
    out:line("        ks7_cpu_idle();")
    out:line("    }")
    out:line("}")
    out:line("")
end
out:line("void (*const ks7_vectors[%d])(void) = {", #vectors)
for _, name in ipairs(vectors) do
    out:line("    ks7_%s_handler,", name)
end
out:line("};")
out:close()
