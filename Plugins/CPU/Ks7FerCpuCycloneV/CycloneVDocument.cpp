/*
 * Creates the settings and the configuration data that refers to them, then loads the chip markup
 * into the settings. CreateData must come before LoadMarkup, which returns false while there are
 * no settings.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/CycloneVDocument.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/CycloneVSettings.h"

CZELKConfigs* CCycloneVDocument::CreateData() {
    // The settings are made first because the configuration data takes them in its constructor.
    auto* settings = new CCycloneVSettings;
    m_settings = settings;
    m_configs = new CCycloneVConfigs(settings);
    // The caller gets the same object that the document keeps in m_configs, not a copy.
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
    // Runs after both markup reads, so that the defaults can draw on all that was loaded.
    TakeDefaultsFromSettings();
    // Cleared last, so a freshly loaded document counts as unmodified.
    m_modified = false;
    return true;
}

int CCycloneVDocument::GenerateOutput(const char*, ZELKP_LOG_CALLBACK) {
    return 0;
}

int CCycloneVDocument::AuxCommand(UINT, ZELKP_LOG_CALLBACK) {
    return 0;
}

bool CCycloneVDocument::AuxCheck(UINT, ZELKP_LOG_CALLBACK) {
    return true;
}

// No layer answers yet.
int CCycloneVDocument::GetParam(const char*, int, int, int, void*, const void*) {
    return 0;
}

bool CCycloneVDocument::GetCpuParam(const char* name, int type, int index, int mode, void* out) {
    return CA9Document::GetCpuParam(name, type, index, mode, out);
}

bool CCycloneVDocument::GetEtherParam(const char* name, int type, int index, int mode, void* out) {
    return CA9Document::GetEtherParam(name, type, index, mode, out);
}

bool CCycloneVDocument::GetUartParam(const char*, int, int, int, void*) {
    return false;
}
