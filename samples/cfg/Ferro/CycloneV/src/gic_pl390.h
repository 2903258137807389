/* gic_pl390.h: the generic interrupt controller of the Cortex-A9 MPCore (distributor and CPU interface). */
#ifndef GIC_PL390_H
#define GIC_PL390_H

#define GIC_DISTRIBUTOR_BASE 0xFFFED000u
#define GIC_CPU_INTERFACE_BASE 0xFFFEC100u

void gic_initialize(void);
void gic_set_priority(unsigned interrupt, unsigned char priority);
void gic_set_priority_mask(unsigned char mask);
void gic_enable(unsigned interrupt);
void gic_disable(unsigned interrupt);

#endif /* GIC_PL390_H */
