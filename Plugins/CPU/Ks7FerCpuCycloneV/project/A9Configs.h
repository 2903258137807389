// The configuration data of the Cortex-A9 MPCore: the cores, the interrupt controller and the private
// timer.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CortexARConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecords.h"

class CA9Configs : public CCortexARConfigs {
public:
    explicit CA9Configs(CKs7FerCpuSettingsBase* settings);
    ~CA9Configs() override;

    // The cores, and the timer's Reset values; the interrupt controller keeps its values.
    void Clear() override;
    // As Clear, and the interrupt controller's Reset values too.
    void Reset() override;
    // The cores, then the interrupt controller and the timer from their categories' controls.
    void LoadFromSettings(CKs7FerCpuSettingsBase* settings) override;
    // The first INTC and Timer elements; an absent one gives the record's read defaults.
    bool ReadPeripherals(const boost::property_tree::ptree& cpu) override;
    // INTC, then Timer.
    bool WritePeripherals(boost::property_tree::ptree& cpu, const std::string& format) override;

    CIntc intc;
    CPTimer timer;
};
