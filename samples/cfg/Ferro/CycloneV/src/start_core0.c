/* start_core0.c: start of the primary core: interrupts masked until the kernel takes over. */
#include "ks7_cpu_a9.h"

void ks7_start_core0(void)
{
    ks7_cpu_disable_interrupts();
}
