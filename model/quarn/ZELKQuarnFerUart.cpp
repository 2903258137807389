/*
 * Builds the channels of the UART category out of markup. The outer ReadXml gives each Category
 * child's name to UartChannelNumber; a match becomes a Channel that reads its own entry, anything
 * else a plain category from the factory. Adopted children belong to the tree, while channels
 * keeps bare pointers to some of them, so adding and clearing follow a fixed order.
 */
#include "model/quarn/ZELKQuarnFerUart.h"

#include "model/quarn/MarkupValues.h"
#include "model/quarn/QuarnElementFactory.h"

#include <boost/regex.hpp>

#include <charconv>
#include <memory>

namespace QUARN {

std::optional<std::int32_t> UartChannelNumber(const std::string& name) {
    static const boost::regex uartPattern(R"(\s*(UART)(\d*)\s*)");
    boost::smatch match;
    if (!boost::regex_match(name, match, uartPattern)) {
        return std::nullopt;
    }
    const std::string digits = match[2].str();
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars fails on an empty digit text and on one beyond int, such as 2147483648. Both
    // still name a channel, number 0, whereas a text that misses the pattern gives no number at
    // all.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return 0;
    }
    return number;
}

CZELKQuarnFerUart::Channel::Channel(std::int32_t number) : number(number) {}

CZELKQuarnFerUart::Channel::~Channel() = default;

void CZELKQuarnFerUart::Channel::Clear() {
    isrs.clear();
    controls.Clear();
    CZELKQuarnCategory::Clear();
}

void CZELKQuarnFerUart::Channel::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    name = ReadMarkupText(entry.second, "<xmlattr>.name", "");
    for (const QuarnEntry& child : entry.second) {
        if (child.first == "Dev") {
            device.ReadXml(child.second, false);
        } else if (child.first == "EventFlag") {
            eventFlag.ReadXml(child.second, false);
        } else if (child.first == "Isr") {
            // Each Isr child is read into an object of its own, so no value of an earlier one
            // carries over.
            Kernel::Ferro::CZELKIsr isr;
            isr.ReadXml(child.second, false);
            isrs.push_back(isr);
        } else {
            ReadChildEntry(child);
        }
    }
}

std::string CZELKQuarnFerUart::Channel::GetUartId() const {
    if (const CZELKQuarnElement* id = FindChild("CFG_UARTID")) {
        return id->data;
    }
    // Without the parameter, a channel named UART2 answers DID_UART2, and one named plain UART
    // answers DID_UART0.
    return "DID_UART" + std::to_string(number);
}

std::string CZELKQuarnFerUart::Channel::GetUartReg() const {
    const CZELKQuarnElement* reg = FindChild("CFG_UART_REG");
    return reg != nullptr ? reg->data : std::string();
}

CZELKQuarnFerUart::CZELKQuarnFerUart() = default;
CZELKQuarnFerUart::~CZELKQuarnFerUart() = default;

void CZELKQuarnFerUart::Clear() {
    channels.clear();
    driver.Clear();
    CZELKQuarnCategory::Clear();
}

void CZELKQuarnFerUart::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    name = ReadMarkupText(entry.second, "<xmlattr>.name", "");
    for (const QuarnEntry& child : entry.second) {
        if (child.first == "Driver") {
            CPU::ReadDeviceDriver(child.second, driver);
            continue;
        }
        if (child.first != "Category") {
            continue;
        }
        // The name is required: without one the reading ends here, and so does the settings' reading.
        const auto categoryName = child.second.get<std::string>("<xmlattr>.name");
        // The optional is tested, not the number in it, so channel 0 counts as a channel too.
        if (auto number = UartChannelNumber(categoryName)) {
            auto channel = std::make_unique<Channel>(*number);
            channel->ReadXml(child, this);
            // Room first, so that the channel cannot be a child without being listed.
            channels.reserve(channels.size() + 1);
            // The pointer is taken before the move, which leaves channel null. It is listed only
            // when AdoptChild accepts the object.
            Channel* adopted = channel.get();
            if (AdoptChild(std::move(channel))) {
                channels.push_back(adopted);
            }
        } else {
            std::unique_ptr<CZELKQuarnElement> category(CreateQuarnElement("Category"));
            if (!category) {
                continue;
            }
            category->ReadXml(child, this);
            AdoptChild(std::move(category));
        }
    }
}

} // namespace QUARN
