#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuCycloneV.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/CycloneVDocument.h"
#include "framework/host/PluginModule.h"

#include <memory>
#include <new>

CKs7FerCpuCycloneV::CKs7FerCpuCycloneV() {
    m_pluginId = "{D05366AB-3612-4B3B-9CB7-959A090FA2D4}";
    CreateDocument();
}

CKs7FerCpuCycloneV::~CKs7FerCpuCycloneV() {
    DeleteDocument();
}

CZELKConfigs* CKs7FerCpuCycloneV::CreateDocument() {
    auto document = std::make_unique<CCycloneVDocument>();
    CZELKConfigs* configs = document->CreateData();
    // Nothing else owns the document it replaces.
    delete m_document;
    m_document = document.release();
    return configs;
}

void CKs7FerCpuCycloneV::DeleteDocument() {
    delete m_document;
    m_document = nullptr;
}

CZELKpPluginBase* CreatePluginObject() {
    try {
        return new CKs7FerCpuCycloneV;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
