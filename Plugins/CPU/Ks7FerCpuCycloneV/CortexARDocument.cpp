/*
 * Destroys the two heap objects that the document owns: the destructor runs ReleaseData, which
 * nulls each pointer after its delete, so a second call deletes nothing.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/CortexARDocument.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuConfigsBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuSettingsBase.h"

CCortexARDocument::~CCortexARDocument() {
    ReleaseData();
}

void CCortexARDocument::ReleaseData() {
    delete m_configs;
    m_configs = nullptr;
    delete m_settings;
    m_settings = nullptr;
}

// No key of the layer is answered yet.
bool CCortexARDocument::GetCpuParam(const char*, int, int, int, void*) {
    return false;
}

bool CCortexARDocument::GetEtherParam(const char*, int, int, int, void*) {
    return false;
}
