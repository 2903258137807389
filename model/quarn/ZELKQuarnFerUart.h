// The "UART" category of the CPU markup: the device driver that every UART channel shares and one channel
// category per channel, with the kernel objects, the parameters and the page controls of that channel.
#pragma once

#include "model/kernel/Ferro/ZELKDev.h"
#include "model/kernel/Ferro/ZELKEventFlag.h"
#include "model/kernel/Ferro/ZELKIsr.h"
#include "model/quarn/ZELKDeviceDriver.h"
#include "model/quarn/ZELKQuarnCategory.h"
#include "model/quarn/ZELKQuarnUIContainer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QUARN {

class CZELKQuarnFerUart : public CZELKQuarnCategory {
public:
    // One UART channel: a Category child of the UART category whose whole name matches UartPattern.
    class Channel : public CZELKQuarnCategory {
    public:
        explicit Channel(std::int32_t number);
        ~Channel() override;

        // The ISRs, the control map, then the children. device and eventFlag keep their values until a
        // later reading overwrites them.
        void Clear() override;
        // Dev and EventFlag children overwrite device and eventFlag (the last one counts), Isr children
        // are appended to isrs; every other child is built by the factory.
        void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;

        // The data of the child CFG_UARTID (the text of that parameter), else "DID_UART" and number.
        std::string GetUartId() const;
        // The data of the child CFG_UART_REG, else empty.
        std::string GetUartReg() const;

        Kernel::Ferro::CZELKDev device;
        Kernel::Ferro::CZELKEventFlag eventFlag;
        std::vector<Kernel::Ferro::CZELKIsr> isrs;
        // The digits of the name; 0 without digits.
        std::int32_t number;
        // Empty until the settings fill it from the channel's parameters; it points at children, so it is
        // emptied before they go.
        CZELKQuarnUIContainer controls;
    };

    CZELKQuarnFerUart();
    ~CZELKQuarnFerUart() override;

    // Forgets the channels, clears the driver, then clears and deletes the children, channels among them.
    void Clear() override;
    // A Driver child fills the driver (the last one counts). A Category child whose name is a channel name
    // becomes a channel, any other Category a plain category; of two children with one name the first
    // stays. Other tags, Parameter among them, are skipped. A Category without name throws
    // boost::property_tree::ptree_error: the reading ends there, and what was read before it stays.
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;

    // The channel children in document order, whatever numbers their names carry: a channel's index here is
    // its index everywhere else. Not owned: each is also a child, which only ever enters this list once
    // the children hold it, and leaves it before the children are deleted.
    std::vector<Channel*> channels;
    CPU::CZELKDeviceDriver driver;
};

// The number of a channel name, a whole text matching \s*(UART)(\d*)\s*: its digits as a decimal int, 0
// without digits or when they do not fit. Nothing for any other text.
std::optional<std::int32_t> UartChannelNumber(const std::string& name);

} // namespace QUARN
