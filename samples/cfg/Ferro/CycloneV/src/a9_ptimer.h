/* a9_ptimer.h: the Cortex-A9 private timer as the kernel's tick. */
#ifndef A9_PTIMER_H
#define A9_PTIMER_H

#define A9_PTIMER_BASE 0xFFFEC600u
#define A9_PTIMER_INTERRUPT 29u

typedef struct ks7_ptimer_config {
    /* The counter passes through zero before it reloads, so one tick lasts (prescaler + 1) *
       (reload + 1) timer clock periods: reload 999 with prescaler 0 gives 1000. */
    unsigned long reload;
    unsigned prescaler;
    unsigned char interrupt_priority;
    int used;
} ks7_ptimer_config_t;

extern ks7_ptimer_config_t const ks7_ptimer_config;

void ptim_initialize(void);
void ptim_load(ks7_ptimer_config_t const* config);
int ptim_start(void);
int ptim_stop(void);
void ks7_ptimer_configure(void);

#endif /* A9_PTIMER_H */
