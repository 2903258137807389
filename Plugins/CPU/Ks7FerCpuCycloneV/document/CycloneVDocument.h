// The document of the Cyclone V plug-in: Cyclone V settings and configuration data, the markup load with
// the Ethernet side markup, the UART answers, validation and source generation.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/document/A9Document.h"

#include <cstdint>

class CEther;
class CCycloneVConfigs;
class CCycloneVSettings;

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
    int AuxCommand(UINT word, ZELKP_LOG_CALLBACK log) override;
    bool AuxCheck(UINT word, ZELKP_LOG_CALLBACK log) override;
    // Logs one error line for each interrupt level the interrupt controller cannot represent (timer and
    // UARTs in use), each UART in use without a device ID and each with its buffer levels out of order;
    // true when there was none.
    bool Validate(ZELKP_LOG_CALLBACK log) override;
    // Answers from the rows of every layer, found in one search of their index; passes on to the host what
    // no layer answers.
    int GetParam(const char* name, int type, int index, int mode, void* out, const void* origin) override;
    // The rows of this layer's parameter answers: the processor's identifier, the UART channels and the
    // Ethernet controllers.
    static std::span<const ParamEntry<CKs7FerCpuDocBase>> ParamEntries();

    // The kernel objects of a UART channel (its index in the UART category's channel list): copies of its
    // device and event flag, then its own ISRs, which take the level. Added (use) or removed, or updated.
    // Nothing for a channel that is not there.
    static void RegisterUartObjects(int channel, CZELKpDocument* document, std::int32_t level, bool use);
    static void UpdateUartObjects(int channel, CZELKpDocument* document, std::int32_t level);
    // Copies of an Ethernet controller's ISRs with the level, tasks, event flags and mailboxes, added (use)
    // or removed; or its ISRs updated to the record's level. Nothing for a controller without a category.
    static void RegisterEtherObjects(CZELKpDocument* document, int controller, std::int32_t level, bool use);
    static void UpdateEtherIsrLevels(CZELKpDocument* document, int controller, const CEther& record);

    // m_settings and m_configs as the Cyclone V's, for the parameter answers; null when they are others.
    CastCache<CKs7FerCpuSettingsBase, CCycloneVSettings> m_cycloneVSettings;
    CastCache<CKs7FerCpuConfigsBase, CCycloneVConfigs> m_cycloneVConfigs;
};
