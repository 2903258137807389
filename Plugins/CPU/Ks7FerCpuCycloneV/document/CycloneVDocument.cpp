#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVGeneration.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"

CZELKConfigs* CCycloneVDocument::CreateData() {
    auto* settings = new CCycloneVSettings;
    m_settings = settings;
    m_configs = new CCycloneVConfigs(settings);
    return m_configs;
}

bool CCycloneVDocument::LoadMarkup(const char* markupPath) {
    if (m_settings == nullptr || !m_settings->Load(markupPath)) {
        return false;
    }
    // A side file that is missing or does not parse leaves the chip without Ethernet categories; the
    // markup load stands either way.
    if (auto* settings = dynamic_cast<CCortexARSettings*>(m_settings)) {
        settings->LoadPeripheralMarkup(markupPath);
    }
    TakeDefaultsFromSettings();
    m_modified = false;
    return true;
}

int CCycloneVDocument::GenerateOutput(const char* outputFolder, ZELKP_LOG_CALLBACK log) {
    auto* settings = dynamic_cast<CCycloneVSettings*>(m_settings);
    auto* configs = dynamic_cast<CCycloneVConfigs*>(m_configs);
    if (settings == nullptr || configs == nullptr || outputFolder == nullptr) {
        return 0;
    }
    return GenerateCycloneVSources(*settings, *configs, GetCurrentChipIdentity().target, outputFolder, log);
}

int CCycloneVDocument::AuxCommand(UINT, ZELKP_LOG_CALLBACK) {
    return 0;
}

bool CCycloneVDocument::AuxCheck(UINT, ZELKP_LOG_CALLBACK) {
    return true;
}
