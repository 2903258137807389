// The CPU markup settings of the Cortex-A9 MPCore: the processor cores, the interrupt controller and the
// private timer among the categories, and the default records of the two devices.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/project/PeripheralRecords.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CortexARSettings.h"
#include "model/quarn/ZELKQuarnFerINTC.h"
#include "model/quarn/ZELKQuarnFerPTimer.h"

#include <string>

class CA9Settings : public CCortexARSettings {
public:
    CA9Settings();
    ~CA9Settings() override;

    // Selects the chip whose name is the host's chip name (the first of that exact name; the default
    // counts when none matches), then builds every child of Configurations: the Category "MPCore",
    // "INTC" and "PrivateTimer" as their device categories, any other Category as a plain one, other tags
    // through the factory. An exception ends this reading; what was read stays.
    void ReadConfigurations(const boost::property_tree::ptree& root) override;

    // The child "INTC" or "PrivateTimer" when it is that category, else null.
    QUARN::CZELKQuarnFerINTC* GetIntc() const;
    QUARN::CZELKQuarnFerPTimer* GetPTimer() const;
    // The records with the initial values of the category's controls; the Reset values where a control is
    // missing or of another kind, and for a missing category.
    CIntc BuildIntc() const;
    CPTimer BuildPTimer() const;

protected:
    // Makes the category for a Category of that name that this class does not know; null for a plain
    // category.
    using SpecialCategoryMaker = QUARN::CZELKQuarnElement* (*)(const std::string& name);
    void ReadChipAndCategories(const boost::property_tree::ptree& root, SpecialCategoryMaker makeSpecial);

private:
    struct Devices {
        QUARN::CZELKQuarnFerINTC* intc = nullptr;
        QUARN::CZELKQuarnFerPTimer* timer = nullptr;
    };
    // Found once for the markup loaded.
    const Devices& FoundDevices() const;

    QUARN::FoundCategories<Devices> m_devices;
};
