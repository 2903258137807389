// The values that the user sets for the chip's peripherals: the interrupt controller, the private timer,
// one UART channel and one Ethernet controller. Each is a plain value that reads itself from, and writes
// itself into, its element of the project file's CPU section (INTC, Timer, UART, Ethernet).
//
// Each record is described once by its field table below, which also gives the keys of the parameter
// questions that answer a UART's or Ethernet controller's values. Reading overwrites every field that has a
// key, with the key's value when it is there and converts, else with the key's read default; that default
// is the Reset value except for CUart::id ("DID_UART"), CEther::name ("Ethernet0") and CEther::checksumMode
// (0). Writing puts the attribute enable and then one child per key; the caller has put the attribute name
// before, and no record writes its own name.
#pragma once

#include "model/kernel/RecordFields.h"

#include <boost/property_tree/ptree.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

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

// The field tables, every member in declared order. The UART and Ethernet rows also name the keys under
// which parameter questions ask for their member: the file key itself, or other names where the questions
// name the value differently from the project file (the file's CFG_ETHER_JUMBO_FRAME, CFG_ETHER_INTILVL
// and CFG_ETHER_MDC_CLK are asked as CFG_PERIPH_ETHER_JUMBOFRAME, CFG_ETHER_INTLVL and CFG_ETHER_MDCCLK).
namespace PeripheralFields {

using enum Kernel::FieldForm;

// The question keys of a member: its file key (byFileKey), and up to two other names.
struct Questions {
    bool byFileKey = false;
    std::array<const char*, 2> names{};
};

// Asked under the file key (a child's tag); under other names only; under the file key and one name more.
inline constexpr Questions kAskedByKey{true, {}};
constexpr Questions AskedAs(const char* name, const char* other = nullptr) {
    return {false, {name, other}};
}
constexpr Questions AskedByKeyAnd(const char* name) {
    return {true, {name, nullptr}};
}

// A row of a peripheral record's table: a record field with its question keys. Built by Row and Unkeyed.
template <typename Record, typename T>
struct PeripheralField : Kernel::RecordField<Record, T> {
    Questions questions{};
};

template <typename Record, typename T>
constexpr PeripheralField<Record, T> Row(const char* label, T Record::*member, const char* key,
                                         std::type_identity_t<Kernel::FieldDefault<T>> readDefault,
                                         Kernel::FieldForm form, int order, Questions questions = {}) {
    return {Kernel::Field(label, member, key, readDefault, form, order), questions};
}

template <typename Record, typename T>
constexpr PeripheralField<Record, T> Unkeyed(const char* label, T Record::*member, Questions questions = {}) {
    return {Kernel::Unkeyed(label, member), questions};
}

inline constexpr const char* kEnable = "<xmlattr>.enable";
inline constexpr const char* kName = "<xmlattr>.name";

inline constexpr auto kIntc = Kernel::FieldTable(std::tuple{
    Row("use", &CIntc::use, kEnable, true, Value, 1),
    Row("name", &CIntc::name, kName, "", ReadOnly, 0),
    Row("priorityBits", &CIntc::priorityBits, "CFG_INTC_PRI_BITS", 4, Value, 2),
});

inline constexpr auto kPTimer = Kernel::FieldTable(std::tuple{
    Row("use", &CPTimer::use, kEnable, true, Value, 1),
    Row("name", &CPTimer::name, kName, "", ReadOnly, 0),
    // Read as an int into the unsigned field, and written as the int it reads back as (CPTimer::ReadXml).
    Row("interruptLevel", &CPTimer::interruptLevel, "CFG_TIM_IPL", 240u, Own, 2),
    Row("clock", &CPTimer::clock, "CFG_TIM_CLK", 200000000u, Value, 3),
});

inline constexpr auto kUart = Kernel::FieldTable(std::tuple{
    Row("use", &CUart::use, kEnable, false, Value, 1, AskedAs("CFG_PERIPH_UART_USE", "CFG_UART_USE")),
    Row("id", &CUart::id, "CFG_UARTID", "DID_UART", Value, 2, AskedByKeyAnd("CFG_PERIPH_UARTID")),
    Row("name", &CUart::name, kName, "", ReadOnly, 0),
    Row("interruptLevel", &CUart::interruptLevel, "CFG_UART_IPL", 224, Value, 3, kAskedByKey),
    Row("txBufferSize", &CUart::txBufferSize, "CFG_UART_TXBUFSZ", 1024, Value, 4, kAskedByKey),
    Row("rxBufferSize", &CUart::rxBufferSize, "CFG_UART_RXBUFSZ", 1024, Value, 5, kAskedByKey),
    Row("xoffLevel", &CUart::xoffLevel, "CFG_UART_XOFF", 768, Value, 6, kAskedByKey),
    Row("xonLevel", &CUart::xonLevel, "CFG_UART_XON", 128, Value, 7, kAskedByKey),
    Row("fifo", &CUart::fifo, "CFG_UART_FIFO", true, Value, 8, kAskedByKey),
    Row("rxTrigger", &CUart::rxTrigger, "CFG_UART_RTRG", 14, Value, 9, kAskedByKey),
    Row("txTrigger", &CUart::txTrigger, "CFG_UART_TTRG", 2, Value, 10, kAskedByKey),
    Row("clock", &CUart::clock, "CFG_UART_CLK", 100000000u, Value, 11, kAskedByKey),
});

inline constexpr auto kEther = Kernel::FieldTable(std::tuple{
    Row("use", &CEther::use, kEnable, false, Value, 1, AskedAs("CFG_PERIPH_ETHER_USE")),
    Row("jumboFrame", &CEther::jumboFrame, "CFG_ETHER_JUMBO_FRAME", false, Value, 2,
        AskedAs("CFG_PERIPH_ETHER_JUMBOFRAME")),
    Row("name", &CEther::name, kName, "Ethernet0", ReadOnly, 0, AskedAs("CFG_PERIPH_ETHER_NAME")),
    Row("interruptLevel", &CEther::interruptLevel, "CFG_ETHER_INTILVL", 160, Value, 3,
        AskedAs("CFG_ETHER_INTLVL")),
    Row("phyId", &CEther::phyId, "CFG_ETHER_PHYID", 1, Value, 4, kAskedByKey),
    Row("phyType", &CEther::phyType, "CFG_ETHER_PHYTYPE", 0, Value, 5, kAskedByKey),
    Row("phyMode", &CEther::phyMode, "CFG_ETHER_PHYMODE", 0, Value, 6, kAskedByKey),
    Row("filterMode", &CEther::filterMode, "CFG_ETHER_FILTERMODE", 0, Value, 7, kAskedByKey),
    Row("checksumMode", &CEther::checksumMode, "CFG_ETHER_CSUM_MODE", 0, Value, 8, kAskedByKey),
    Row("mdcClock", &CEther::mdcClock, "CFG_ETHER_MDC_CLK", 0, Value, 9, AskedAs("CFG_ETHER_MDCCLK")),
    Row("txBufferCount", &CEther::txBufferCount, "CFG_ETHER_TXBUFFERCNT", 8, Value, 10, kAskedByKey),
    Row("rxBufferCount", &CEther::rxBufferCount, "CFG_ETHER_RXBUFFERCNT", 8, Value, 11,
        AskedByKeyAnd("CFG_PERIPH_ETHER_RXBUFFER")),
    Row("bufferSize", &CEther::bufferSize, "CFG_ETHER_BUFFERSIZE", 1536, Value, 12, kAskedByKey),
    // The control task's priority and stack have no key in the file and keep their values.
    Unkeyed("ctlTaskPriority", &CEther::ctlTaskPriority, AskedAs("CFG_ETHER_CTLTASKPRI")),
    Row("sndTaskPriority", &CEther::sndTaskPriority, "CFG_ETHER_SNDTASKPRI", 4, Value, 13, kAskedByKey),
    Row("rcvTaskPriority", &CEther::rcvTaskPriority, "CFG_ETHER_RCVTASKPRI", 4, Value, 14, kAskedByKey),
    Unkeyed("ctlTaskStack", &CEther::ctlTaskStack, AskedAs("CFG_ETHER_CTLTASKSTK")),
    Row("sndTaskStack", &CEther::sndTaskStack, "CFG_ETHER_SNDTASKSTK", 1024, Value, 15, kAskedByKey),
    Row("rcvTaskStack", &CEther::rcvTaskStack, "CFG_ETHER_RCVTASKSTK", 1024, Value, 16, kAskedByKey),
});

} // namespace PeripheralFields
