// The configuration data of the Cyclone V SoC: the Cortex-A9 records, the UART channels, the Ethernet
// controllers and the VLAN flag.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/project/A9Configs.h"

#include <vector>

class CCycloneVConfigs : public CA9Configs {
public:
    explicit CCycloneVConfigs(CKs7FerCpuSettingsBase* settings);
    ~CCycloneVConfigs() override;

    // As the Cortex-A9 configs, and the UART and Ethernet records go; vlan stays.
    void Clear() override;
    // As the Cortex-A9 configs, and vlan false.
    void Reset() override;
    // As the Cortex-A9 configs, then appends one UART record per "uart" of the chip and one Ethernet
    // record, named Ethernet0, Ethernet1, ..., per "ether"; vlan is whether the chip has a "vlan". The
    // lists are appended to: called twice without Clear they hold two sets.
    void LoadFromSettings(CKs7FerCpuSettingsBase* settings) override;
    // The Cortex-A9 elements, then every UART and Ethernet element in document order, each list in its own
    // order; an element without attributes and children gives a record with its Reset values.
    bool ReadPeripherals(const boost::property_tree::ptree& cpu) override;
    // The Cortex-A9 elements, then one UART per record named UART0, UART1, ..., then one Ethernet per
    // record named Ethernet0, Ethernet1, ... by position.
    bool WritePeripherals(boost::property_tree::ptree& cpu, const std::string& format) override;

    std::vector<CUart> uarts;
    std::vector<CEther> ethers;
    bool vlan = false;
};
