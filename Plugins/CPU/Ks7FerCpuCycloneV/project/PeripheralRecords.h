// The values that the user sets for the chip's peripherals: the interrupt controller, the private timer,
// one UART channel and one Ethernet controller. Each is a plain value that reads itself from, and writes
// itself into, its element of the project file's CPU section (INTC, Timer, UART, Ethernet).
//
// Each record is described once by its field table below (Kernel::RecordField rows). Reading overwrites
// every field that has a key, with the key's value when it is there and converts, else with the key's read
// default; that default is the Reset value except for CUart::id ("DID_UART"), CEther::name ("Ethernet0")
// and CEther::checksumMode (0). Writing puts the attribute enable and then one child per key; the caller
// has put the attribute name before, and no record writes its own name.
#pragma once

#include "model/kernel/RecordFields.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>
#include <tuple>

class CIntc {
public:
    CIntc() = default;
    CIntc(const CIntc&) = default;
    CIntc& operator=(const CIntc&) = default;
    virtual ~CIntc();

    virtual void Reset();
    // By PeripheralFields::kIntc.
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
    // By PeripheralFields::kPTimer.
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
    // By PeripheralFields::kUart.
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
    // By PeripheralFields::kEther.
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

// The field tables, in declared order.
namespace PeripheralFields {

using Kernel::Field;
using Kernel::Unkeyed;
using enum Kernel::FieldForm;

inline constexpr const char* kEnable = "<xmlattr>.enable";
inline constexpr const char* kName = "<xmlattr>.name";

inline constexpr std::tuple kIntc{
    Field("use", &CIntc::use, kEnable, true, Value, 1),
    Field("name", &CIntc::name, kName, "", ReadOnly, 0),
    Field("priorityBits", &CIntc::priorityBits, "CFG_INTC_PRI_BITS", 4, Value, 2),
};

inline constexpr std::tuple kPTimer{
    Field("use", &CPTimer::use, kEnable, true, Value, 1),
    Field("name", &CPTimer::name, kName, "", ReadOnly, 0),
    // Read as an int into the unsigned field, and written as the int it reads back as (CPTimer::ReadXml).
    Field("interruptLevel", &CPTimer::interruptLevel, "CFG_TIM_IPL", 240u, Own, 2),
    Field("clock", &CPTimer::clock, "CFG_TIM_CLK", 200000000u, Value, 3),
};

inline constexpr std::tuple kUart{
    Field("use", &CUart::use, kEnable, false, Value, 1),
    Field("id", &CUart::id, "CFG_UARTID", "DID_UART", Value, 2),
    Field("name", &CUart::name, kName, "", ReadOnly, 0),
    Field("interruptLevel", &CUart::interruptLevel, "CFG_UART_IPL", 224, Value, 3),
    Field("txBufferSize", &CUart::txBufferSize, "CFG_UART_TXBUFSZ", 1024, Value, 4),
    Field("rxBufferSize", &CUart::rxBufferSize, "CFG_UART_RXBUFSZ", 1024, Value, 5),
    Field("xoffLevel", &CUart::xoffLevel, "CFG_UART_XOFF", 768, Value, 6),
    Field("xonLevel", &CUart::xonLevel, "CFG_UART_XON", 128, Value, 7),
    Field("fifo", &CUart::fifo, "CFG_UART_FIFO", true, Value, 8),
    Field("rxTrigger", &CUart::rxTrigger, "CFG_UART_RTRG", 14, Value, 9),
    Field("txTrigger", &CUart::txTrigger, "CFG_UART_TTRG", 2, Value, 10),
    Field("clock", &CUart::clock, "CFG_UART_CLK", 100000000u, Value, 11),
};

inline constexpr std::tuple kEther{
    Field("use", &CEther::use, kEnable, false, Value, 1),
    Field("jumboFrame", &CEther::jumboFrame, "CFG_ETHER_JUMBO_FRAME", false, Value, 2),
    Field("name", &CEther::name, kName, "Ethernet0", ReadOnly, 0),
    Field("interruptLevel", &CEther::interruptLevel, "CFG_ETHER_INTILVL", 160, Value, 3),
    Field("phyId", &CEther::phyId, "CFG_ETHER_PHYID", 1, Value, 4),
    Field("phyType", &CEther::phyType, "CFG_ETHER_PHYTYPE", 0, Value, 5),
    Field("phyMode", &CEther::phyMode, "CFG_ETHER_PHYMODE", 0, Value, 6),
    Field("filterMode", &CEther::filterMode, "CFG_ETHER_FILTERMODE", 0, Value, 7),
    Field("checksumMode", &CEther::checksumMode, "CFG_ETHER_CSUM_MODE", 0, Value, 8),
    Field("mdcClock", &CEther::mdcClock, "CFG_ETHER_MDC_CLK", 0, Value, 9),
    Field("txBufferCount", &CEther::txBufferCount, "CFG_ETHER_TXBUFFERCNT", 8, Value, 10),
    Field("rxBufferCount", &CEther::rxBufferCount, "CFG_ETHER_RXBUFFERCNT", 8, Value, 11),
    Field("bufferSize", &CEther::bufferSize, "CFG_ETHER_BUFFERSIZE", 1536, Value, 12),
    // The control task's priority and stack have no key and keep their values.
    Unkeyed("ctlTaskPriority", &CEther::ctlTaskPriority),
    Field("sndTaskPriority", &CEther::sndTaskPriority, "CFG_ETHER_SNDTASKPRI", 4, Value, 13),
    Field("rcvTaskPriority", &CEther::rcvTaskPriority, "CFG_ETHER_RCVTASKPRI", 4, Value, 14),
    Unkeyed("ctlTaskStack", &CEther::ctlTaskStack),
    Field("sndTaskStack", &CEther::sndTaskStack, "CFG_ETHER_SNDTASKSTK", 1024, Value, 15),
    Field("rcvTaskStack", &CEther::rcvTaskStack, "CFG_ETHER_RCVTASKSTK", 1024, Value, 16),
};

} // namespace PeripheralFields
