#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecords.h"

CIntc::~CIntc() = default;

void CIntc::Reset() {
    *this = CIntc();
}

void CIntc::ReadXml(const boost::property_tree::ptree& node) {
    Kernel::ReadFields(*this, node, PeripheralFields::kIntc);
}

void CIntc::WriteXml(boost::property_tree::ptree& node) const {
    Kernel::WriteFields(*this, node, PeripheralFields::kIntc);
}

CPTimer::~CPTimer() = default;

void CPTimer::Reset() {
    *this = CPTimer();
}

// Project files carry the level as an int: a negative one is the level of the same 32 bits, a text beyond
// the int's range reads as the default. A level above the int's range (from such a file, or typed on the
// page) is written as the negative int it reads back as, since its unsigned text would open as the default.
constexpr auto kTimerLevel = std::get<2>(PeripheralFields::kPTimer);
static_assert(kTimerLevel.member == &CPTimer::interruptLevel, "the level's row of the timer's table");

void CPTimer::ReadXml(const boost::property_tree::ptree& node) {
    Kernel::ReadFields(*this, node, PeripheralFields::kPTimer, [&](std::string_view key) {
        interruptLevel = static_cast<std::uint32_t>(
            Kernel::ReadXmlInt32(node, std::string(key), static_cast<std::int32_t>(kTimerLevel.readDefault)));
    });
}

void CPTimer::WriteXml(boost::property_tree::ptree& node) const {
    Kernel::WriteFields(*this, node, PeripheralFields::kPTimer, [&](std::string_view key) {
        Kernel::PutXmlInt32(node, std::string(key), static_cast<std::int32_t>(interruptLevel));
    });
}

CUart::~CUart() = default;

void CUart::Reset() {
    *this = CUart();
}

void CUart::ReadXml(const boost::property_tree::ptree& node) {
    Kernel::ReadFields(*this, node, PeripheralFields::kUart);
}

void CUart::WriteXml(boost::property_tree::ptree& node) const {
    Kernel::WriteFields(*this, node, PeripheralFields::kUart);
}

CEther::~CEther() = default;

void CEther::Reset() {
    *this = CEther();
}

void CEther::ReadXml(const boost::property_tree::ptree& node) {
    Kernel::ReadFields(*this, node, PeripheralFields::kEther);
}

void CEther::WriteXml(boost::property_tree::ptree& node) const {
    Kernel::WriteFields(*this, node, PeripheralFields::kEther);
}
