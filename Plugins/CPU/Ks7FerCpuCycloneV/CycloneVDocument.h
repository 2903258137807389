// The document of the Cyclone V plug-in: Cyclone V settings and configuration data, the markup load with
// the Ethernet side markup, the UART answers, validation and source generation.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/A9Document.h"

class CCycloneVDocument : public CA9Document {
public:
    CCycloneVDocument() = default;

    // New Cyclone V settings, and configuration data over them without UART or Ethernet records.
    CZELKConfigs* CreateData() override;
    // The chip markup, then the Ethernet side markup beside it; the configuration data then takes its
    // defaults. False, with nothing else changed, when the chip markup does not load.
    bool LoadMarkup(const char* markupPath) override;
    // The generation of the Cyclone V (CycloneVGeneration.h) for the plug-in object's target; nothing
    // without a folder.
    int GenerateOutput(const char* outputFolder, ZELKP_LOG_CALLBACK log) override;
    // Validation: nothing is checked yet.
    int AuxCommand(UINT word, ZELKP_LOG_CALLBACK log) override;
    bool AuxCheck(UINT word, ZELKP_LOG_CALLBACK log) override;
    bool Validate(ZELKP_LOG_CALLBACK log) override;
    int GetParam(const char* name, int type, int index, int mode, void* out, const void* origin) override;
    bool GetCpuParam(const char* name, int type, int index, int mode, void* out) override;
    bool GetEtherParam(const char* name, int type, int index, int mode, void* out) override;

    virtual bool GetUartParam(const char* name, int type, int index, int mode, void* out);
};
