/*
 * Swaps the resource handle in MFC's module state on construction and undoes the swap once.
 */
#include "framework/host/ZELKpModuleResource.h"

#include "framework/host/PluginModule.h"
#include "platform/mfc/Extension.h"

CZELKpModuleResource::CZELKpModuleResource()
    : m_savedResource(AfxGetModuleState()->m_hCurrentResourceHandle) {
    AfxGetModuleState()->m_hCurrentResourceHandle = GetPluginExtensionModule().hModule;
}

CZELKpModuleResource::~CZELKpModuleResource() {
    Restore();
}

void CZELKpModuleResource::Restore() {
    if (m_savedResource != nullptr) {
        AfxGetModuleState()->m_hCurrentResourceHandle = m_savedResource;
    }
    // Forgetting the handle keeps the destructor, after an early Restore, from overwriting a
    // handle set since.
    m_savedResource = nullptr;
}
