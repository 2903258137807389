/* board_cv_devkit.h: the Cyclone V SoC development kit. */
#ifndef BOARD_CV_DEVKIT_H
#define BOARD_CV_DEVKIT_H

#define BOARD_NAME "CV-SoC-DevKit"
#define BOARD_OSC1_HZ 25000000u
#define BOARD_CONSOLE_UART 0

void board_initialize(void);

#endif /* BOARD_CV_DEVKIT_H */
