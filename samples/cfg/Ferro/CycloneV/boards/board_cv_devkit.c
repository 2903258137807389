/* board_cv_devkit.c: the Cyclone V SoC development kit. */
#include "board_cv_devkit.h"
#include "ks7_cpu_a9.h"

#define GPIO1_SWPORTA_DR 0xFF709000u
#define GPIO1_SWPORTA_DDR 0xFF709004u
#define BOARD_LEDS 0x0F000000u

void board_initialize(void)
{
    KS7_REG32(GPIO1_SWPORTA_DDR) |= BOARD_LEDS;
    KS7_REG32(GPIO1_SWPORTA_DR) &= ~BOARD_LEDS;
}
