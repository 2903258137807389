/* ks7_cpu_a9.h: Cortex-A9 services of the Ks7 Ferro kernel port: register access, interrupts, idle. */
#ifndef KS7_CPU_A9_H
#define KS7_CPU_A9_H

#include <stdint.h>

#define KS7_REG32(address) (*(volatile uint32_t*)(uintptr_t)(address))
#define KS7_REG8(address) (*(volatile uint8_t*)(uintptr_t)(address))

void ks7_cpu_enable_interrupts(void);
void ks7_cpu_disable_interrupts(void);
void ks7_cpu_idle(void);
unsigned ks7_cpu_core_number(void);

#endif /* KS7_CPU_A9_H */
