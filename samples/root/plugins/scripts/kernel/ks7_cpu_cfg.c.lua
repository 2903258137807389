-- The table of the processor cores; the core list is the one the header script of this list asked for.
local gen = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$") .. "../ks7gen.lua")

local out = gen.open("processor cores of the kernel")
out:line('#include "ks7_cpu_cfg.h"')
out:line("")
local cores = gen.cores()
if #cores == 0 then
    out:line("/* The project has no processor core. */")
    out:line("ks7_cpu_core_t const ks7_cpu_cores[1] = {{0, 0}};")
else
    out:line("ks7_cpu_core_t const ks7_cpu_cores[KS7_CPU_CORE_COUNT] = {")
    for _, core in ipairs(cores) do
        out:line("    {%d, %s},", core.id, gen.cstring(core.name))
    end
    out:line("};")
end
out:close()
