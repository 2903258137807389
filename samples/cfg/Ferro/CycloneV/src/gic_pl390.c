/* gic_pl390.c: the generic interrupt controller of the Cortex-A9 MPCore. */
#include "gic_pl390.h"
#include "ks7_cpu_a9.h"

#define GICD_CTLR (GIC_DISTRIBUTOR_BASE + 0x000u)
/* One bit per interrupt, 32 to a register: interrupt 40 is bit 8 of the register at offset 0x104. */
#define GICD_ISENABLER(n) (GIC_DISTRIBUTOR_BASE + 0x100u + 4u * ((n) / 32u))
#define GICD_ICENABLER(n) (GIC_DISTRIBUTOR_BASE + 0x180u + 4u * ((n) / 32u))
/* One byte per interrupt, hence the byte-wide write in gic_set_priority. */
#define GICD_IPRIORITYR(n) (GIC_DISTRIBUTOR_BASE + 0x400u + (n))
#define GICC_CTLR (GIC_CPU_INTERFACE_BASE + 0x000u)
#define GICC_PMR (GIC_CPU_INTERFACE_BASE + 0x004u)

void gic_initialize(void)
{
    KS7_REG32(GICD_CTLR) = 0u;
    /* A mask of 0 holds back every priority, so no interrupt reaches the core until
       gic_set_priority_mask raises it. */
    KS7_REG32(GICC_PMR) = 0u;
    KS7_REG32(GICC_CTLR) = 1u;
    KS7_REG32(GICD_CTLR) = 1u;
}

void gic_set_priority(unsigned interrupt, unsigned char priority)
{
    KS7_REG8(GICD_IPRIORITYR(interrupt)) = priority;
}

void gic_set_priority_mask(unsigned char mask)
{
    KS7_REG32(GICC_PMR) = mask;
}

void gic_enable(unsigned interrupt)
{
    /* Zero bits written here have no effect, so the other interrupts keep their state without a
       read first. */
    KS7_REG32(GICD_ISENABLER(interrupt)) = 1u << (interrupt % 32u);
}

void gic_disable(unsigned interrupt)
{
    KS7_REG32(GICD_ICENABLER(interrupt)) = 1u << (interrupt % 32u);
}
