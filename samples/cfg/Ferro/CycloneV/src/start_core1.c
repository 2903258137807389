/* start_core1.c: start of the secondary core: it waits until the primary core releases it. */
#include "ks7_cpu_a9.h"

volatile unsigned ks7_core1_released;

void ks7_start_core1(void)
{
    ks7_cpu_disable_interrupts();
    while (!ks7_core1_released) {
        ks7_cpu_idle();
    }
}
