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

void CPTimer::ReadXml(const boost::property_tree::ptree& node) {
    Kernel::ReadFields(*this, node, PeripheralFields::kPTimer);
}

void CPTimer::WriteXml(boost::property_tree::ptree& node) const {
    Kernel::WriteFields(*this, node, PeripheralFields::kPTimer);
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
