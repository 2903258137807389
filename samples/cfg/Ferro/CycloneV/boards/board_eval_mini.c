/* board_eval_mini.c: the small Cyclone V evaluation board. */
#include "ks7_cpu_a9.h"

#define BOARD_NAME "CV-Eval-Mini"

void board_initialize(void);

void board_initialize(void)
{
    ks7_cpu_disable_interrupts();
}
