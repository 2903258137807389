/* a9_ptimer.c: the Cortex-A9 private timer as the kernel's tick. */
#include "a9_ptimer.h"
#include "gic_pl390.h"
#include "ks7_cpu_a9.h"

#define PTIMER_LOAD (A9_PTIMER_BASE + 0x00u)
#define PTIMER_CONTROL (A9_PTIMER_BASE + 0x08u)
#define PTIMER_STATUS (A9_PTIMER_BASE + 0x0Cu)

#define CONTROL_ENABLE 0x1u
#define CONTROL_AUTO_RELOAD 0x2u
#define CONTROL_IRQ 0x4u

static unsigned long control;

void ptim_initialize(void)
{
    /* The timer is stopped first so that it can't raise a new event after the status flag is
       cleared; writing 1 clears that flag. */
    KS7_REG32(PTIMER_CONTROL) = 0u;
    KS7_REG32(PTIMER_STATUS) = 1u;
}

void ptim_load(ks7_ptimer_config_t const *config)
{
    /* Kept without the enable bit, so loading doesn't start the timer. A prescaler of 1 gives
       0x106. */
    control = ((unsigned long)config->prescaler << 8) | CONTROL_AUTO_RELOAD | CONTROL_IRQ;
    KS7_REG32(PTIMER_LOAD) = config->reload;
    gic_set_priority(A9_PTIMER_INTERRUPT, config->interrupt_priority);
}

int ptim_start(void)
{
    /* Needs an earlier ptim_load: otherwise control is 0 and neither reload nor interrupt is
       switched on. */
    KS7_REG32(PTIMER_CONTROL) = control | CONTROL_ENABLE;
    gic_enable(A9_PTIMER_INTERRUPT);
    return 0;
}

int ptim_stop(void)
{
    gic_disable(A9_PTIMER_INTERRUPT);
    KS7_REG32(PTIMER_CONTROL) = control;
    return 0;
}
