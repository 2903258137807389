/* socfpga_cv.h: base addresses of the Cyclone V hard processor system's peripherals. */
#ifndef SOCFPGA_CV_H
#define SOCFPGA_CV_H

#define SOCFPGA_UART0_BASE 0xFFC02000u
#define SOCFPGA_UART1_BASE 0xFFC03000u
#define SOCFPGA_EMAC0_BASE 0xFF700000u
#define SOCFPGA_EMAC1_BASE 0xFF702000u
#define SOCFPGA_MPU_PERIPHERAL_BASE 0xFFFEC000u

#endif /* SOCFPGA_CV_H */
