/*
 * Carries the UART and Ethernet lists and the VLAN flag on top of the Cortex-A9 data, with the
 * base step first in each override. Both ways of loading append, so the lists must be emptied
 * beforehand; a project load does this by calling Clear before ReadPeripherals. The flag is set
 * from the settings and is neither read from nor written to the CPU element here.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"

#include <string>

CCycloneVConfigs::CCycloneVConfigs(CKs7FerCpuSettingsBase* settings) : CA9Configs(settings) {}

CCycloneVConfigs::~CCycloneVConfigs() = default;

void CCycloneVConfigs::Clear() {
    CA9Configs::Clear();
    uarts.clear();
    ethers.clear();
}

void CCycloneVConfigs::Reset() {
    CA9Configs::Reset();
    vlan = false;
}

void CCycloneVConfigs::LoadFromSettings(CKs7FerCpuSettingsBase* settings) {
    CA9Configs::LoadFromSettings(settings);
    auto* cycloneV = dynamic_cast<CCycloneVSettings*>(this->settings);
    if (cycloneV == nullptr) {
        return;
    }
    for (int i = 0; i < cycloneV->GetPeripheralCount("uart"); ++i) {
        uarts.push_back(cycloneV->BuildUart(i));
    }
    for (int i = 0; i < cycloneV->GetPeripheralCount("ether"); ++i) {
        // Unlike a UART, this record takes nothing from the controls: it gets Reset values and a
        // name by index.
        CEther ether;
        ether.Reset();
        ether.name = "Ethernet" + std::to_string(i);
        ethers.push_back(ether);
    }
    vlan = cycloneV->GetPeripheralCount("vlan") > 0;
}

bool CCycloneVConfigs::ReadPeripherals(const boost::property_tree::ptree& cpu) {
    CA9Configs::ReadPeripherals(cpu);
    for (const auto& [tag, element] : cpu) {
        if (tag == "UART") {
            CUart uart;
            uart.Reset();
            // A property tree holds attributes as a child node, so an element with attributes
            // alone is still read. An empty one still adds a record, which keeps later channels at
            // their positions.
            if (!element.empty()) {
                uart.ReadXml(element);
            }
            uarts.push_back(uart);
        } else if (tag == "Ethernet") {
            CEther ether;
            ether.Reset();
            if (!element.empty()) {
                ether.ReadXml(element);
            }
            ethers.push_back(ether);
        }
    }
    return true;
}

bool CCycloneVConfigs::WritePeripherals(boost::property_tree::ptree& cpu, const std::string& format) {
    CA9Configs::WritePeripherals(cpu, format);
    int position = 0;
    for (const CUart& uart : uarts) {
        boost::property_tree::ptree& element = cpu.add_child("UART", boost::property_tree::ptree());
        element.put("<xmlattr>.name", "UART" + std::to_string(position++));
        uart.WriteXml(element);
    }
    // Counting restarts for the second list: after two UARTs the first controller is Ethernet0,
    // not Ethernet2.
    position = 0;
    for (const CEther& ether : ethers) {
        boost::property_tree::ptree& element = cpu.add_child("Ethernet", boost::property_tree::ptree());
        element.put("<xmlattr>.name", "Ethernet" + std::to_string(position++));
        ether.WriteXml(element);
    }
    return true;
}
