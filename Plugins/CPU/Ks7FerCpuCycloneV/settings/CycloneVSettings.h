// The CPU markup settings of the Cyclone V SoC: the Cortex-A9 categories, the UART category with its
// channels, and the Ethernet side markup of the chip's Ethernet controllers.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/A9Settings.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/EtherSettings.h"
#include "model/quarn/ZELKQuarnFerUart.h"

class CCycloneVSettings : public CA9Settings {
public:
    CCycloneVSettings();
    ~CCycloneVSettings() override;

    // As the Cortex-A/R settings, and the Ethernet settings too: they belong to the chip being cleared.
    void Clear() override;
    // Empties the Ethernet settings, then, when the chip has Ethernet controllers, loads "Ethernet.quarn"
    // from the folder of markupPath when that file exists. Always true: a missing or broken side file
    // leaves the Ethernet settings empty.
    bool LoadPeripheralMarkup(const char* markupPath) override;
    // As the Cortex-A9 settings, with the Category "UART" as the UART category.
    void ReadConfigurations(const boost::property_tree::ptree& root) override;

    // The child "UART" when it is the UART category, else null.
    QUARN::CZELKQuarnFerUart* GetUart() const;
    // The controls of the channel at that index of the UART category's channels, filled on first use;
    // EmptyUIContainer when there is no such channel.
    const QUARN::CZELKQuarnUIContainer& GetUartControlMap(int channel) const;
    // The channel's record with the initial values of its controls and its device id; the Reset values
    // when there is no such channel.
    CUart BuildUart(int channel) const;

    // The Ethernet side markup; emptied by Clear, replaced by the next LoadPeripheralMarkup.
    CEtherSettings etherSettings;

private:
    QUARN::CZELKQuarnFerUart::Channel* FindUartChannel(int channel) const;
    void ClearEtherSettings();

    // The UART category, found once for the markup loaded.
    QUARN::FoundCategories<QUARN::CZELKQuarnFerUart*> m_uart;
};
