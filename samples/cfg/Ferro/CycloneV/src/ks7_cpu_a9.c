/* ks7_cpu_a9.c: Cortex-A9 services of the Ks7 Ferro kernel port. */
#include "ks7_cpu_a9.h"

void ks7_cpu_enable_interrupts(void)
{
    __asm__ volatile("cpsie if" ::: "memory");
}

void ks7_cpu_disable_interrupts(void)
{
    __asm__ volatile("cpsid if" ::: "memory");
}

void ks7_cpu_idle(void)
{
    __asm__ volatile("wfi");
}

unsigned ks7_cpu_core_number(void)
{
    unsigned mpidr;
    __asm__ volatile("mrc p15, 0, %0, c0, c0, 5" : "=r"(mpidr));
    return mpidr & 0x3u;
}
