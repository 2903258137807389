/*
 * Swaps the resource handle in MFC's module state for the guard's lifetime.
 */
#include "framework/host/ZELKpStaticModuleResource.h"

#include "framework/host/PluginModule.h"
#include "platform/mfc/Extension.h"

CZELKpStaticModuleResource::CZELKpStaticModuleResource()
    : m_savedResource(AfxGetModuleState()->m_hCurrentResourceHandle) {
    AfxGetModuleState()->m_hCurrentResourceHandle = GetPluginExtensionModule().hModule;
}

CZELKpStaticModuleResource::~CZELKpStaticModuleResource() {
    // Unconditional, so nested guards must end in reverse order of creation.
    AfxGetModuleState()->m_hCurrentResourceHandle = m_savedResource;
}
