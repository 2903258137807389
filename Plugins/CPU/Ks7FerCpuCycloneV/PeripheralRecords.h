// The values that the user sets for the chip's peripherals: the interrupt controller, the private timer,
// one UART channel and one Ethernet controller. Each is a plain value that reads itself from, and writes
// itself into, its element of the project file's CPU section (INTC, Timer, UART, Ethernet).
//
// Reading overwrites every field that has a key, with the key's value when it is there and converts, else
// with the key's read default; that default is the Reset value except for CUart::id ("DID_UART"),
// CEther::name ("Ethernet0") and CEther::checksumMode (0). Writing puts the attribute enable and then one
// child per key; the caller has put the attribute name before, and no record writes its own name.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>

class CIntc {
public:
    CIntc() = default;
    CIntc(const CIntc&) = default;
    CIntc& operator=(const CIntc&) = default;
    virtual ~CIntc();

    virtual void Reset();
    // enable, name, CFG_INTC_PRI_BITS.
    virtual void ReadXml(const boost::property_tree::ptree& node);
    virtual void WriteXml(boost::property_tree::ptree& node) const;

    bool use = true;
    std::string name;
    std::int32_t priorityBits = 4; // implemented interrupt-priority bits
};

// The private timer: the kernel's tick.
class CPTimer {
public:
    CPTimer() = default;
    CPTimer(const CPTimer&) = default;
    CPTimer& operator=(const CPTimer&) = default;
    virtual ~CPTimer();

    virtual void Reset();
    // enable, name, CFG_TIM_IPL, CFG_TIM_CLK.
    virtual void ReadXml(const boost::property_tree::ptree& node);
    virtual void WriteXml(boost::property_tree::ptree& node) const;

    bool use = true;
    std::string name;
    std::uint32_t interruptLevel = 240;
    std::uint64_t clock = 200000000; // input frequency in Hz
};

class CUart {
public:
    CUart() = default;
    CUart(const CUart&) = default;
    CUart& operator=(const CUart&) = default;
    virtual ~CUart();

    virtual void Reset();
    // enable, CFG_UARTID, name, CFG_UART_IPL, CFG_UART_TXBUFSZ, CFG_UART_RXBUFSZ, CFG_UART_XOFF,
    // CFG_UART_XON, CFG_UART_FIFO, CFG_UART_RTRG, CFG_UART_TTRG, CFG_UART_CLK.
    virtual void ReadXml(const boost::property_tree::ptree& node);
    virtual void WriteXml(boost::property_tree::ptree& node) const;

    bool use = false;
    std::string id; // device ID symbol of the channel's device
    std::string name;
    std::int32_t interruptLevel = 224;
    std::int32_t txBufferSize = 1024;
    std::int32_t rxBufferSize = 1024;
    std::int32_t xoffLevel = 768; // receive-buffer level at which XOFF is sent
    std::int32_t xonLevel = 128;  // and XON
    bool fifo = true;
    std::int32_t rxTrigger = 14; // FIFO notification levels: the data values of the markup's options
    std::int32_t txTrigger = 2;
    std::uint64_t clock = 100000000; // module clock in Hz
};

class CEther {
public:
    CEther() = default;
    CEther(const CEther&) = default;
    CEther& operator=(const CEther&) = default;
    virtual ~CEther();

    virtual void Reset();
    // enable, CFG_ETHER_JUMBO_FRAME, name, CFG_ETHER_INTILVL, CFG_ETHER_PHYID, CFG_ETHER_PHYTYPE,
    // CFG_ETHER_PHYMODE, CFG_ETHER_FILTERMODE, CFG_ETHER_CSUM_MODE, CFG_ETHER_MDC_CLK,
    // CFG_ETHER_TXBUFFERCNT, CFG_ETHER_RXBUFFERCNT, CFG_ETHER_BUFFERSIZE, CFG_ETHER_SNDTASKPRI,
    // CFG_ETHER_RCVTASKPRI, CFG_ETHER_SNDTASKSTK, CFG_ETHER_RCVTASKSTK. The control task's priority and
    // stack have no key and keep their values.
    virtual void ReadXml(const boost::property_tree::ptree& node);
    virtual void WriteXml(boost::property_tree::ptree& node) const;

    bool use = false;
    bool jumboFrame = false;
    std::string name; // answered to the network stack as the controller's name
    std::int32_t interruptLevel = 160;
    std::int32_t phyId = 1; // PHY address
    // Option values of the markup's combo boxes.
    std::int32_t phyType = 0;
    std::int32_t phyMode = 0;
    std::int32_t filterMode = 0;
    std::int32_t checksumMode = 3;
    std::int32_t mdcClock = 0;
    std::int32_t txBufferCount = 8;
    std::int32_t rxBufferCount = 8;
    std::int32_t bufferSize = 1536; // bytes per buffer
    std::int32_t ctlTaskPriority = 4;
    std::int32_t sndTaskPriority = 4;
    std::int32_t rcvTaskPriority = 4;
    std::int32_t ctlTaskStack = 1024;
    std::int32_t sndTaskStack = 1024;
    std::int32_t rcvTaskStack = 1024;
};
