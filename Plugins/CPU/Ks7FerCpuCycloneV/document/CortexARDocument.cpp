#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CortexARDocument.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/project/Ks7FerCpuConfigsBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/Ks7FerCpuSettingsBase.h"

CCortexARDocument::~CCortexARDocument() {
    ReleaseData();
}

void CCortexARDocument::ReleaseData() {
    delete m_configs;
    m_configs = nullptr;
    delete m_settings;
    m_settings = nullptr;
}
