-- The kernel's view of the CPU: the processor, its cores and the tick.
local gen = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$") .. "../ks7gen.lua")

local out = gen.open("CPU configuration of the kernel")
out:define("KS7_CPU_ID", gen.int("CFG_CPUID"), "processor family")
out:define("KS7_CPU_CORE_NAME", gen.cstring(gen.text("CFG_CPU_CORE_NAME")))
out:define("KS7_CPU_TARGET", gen.cstring(gen.text("CFG_CPU_TARGET")), "target board")
out:define("KS7_KERNEL_NAME", gen.cstring(gen.text("CFG_KERNEL_NAME", 0, "Ks7")))
out:define("KS7_TICK_TIME_MS", gen.int("CFG_TICK_TIME"), "time of one tick")
local cores = gen.cores()
out:define("KS7_CPU_CORE_COUNT", #cores)
for _, core in ipairs(cores) do
    out:define(string.format("KS7_CPU_CORE%d_ID", core.index), core.id, core.name)
end
out:line("")
out:line("typedef struct ks7_cpu_core {")
out:line("    int id;")
out:line("    char const *name;")
out:line("} ks7_cpu_core_t;")
out:line("")
out:line("extern ks7_cpu_core_t const ks7_cpu_cores[];")
out:close()
