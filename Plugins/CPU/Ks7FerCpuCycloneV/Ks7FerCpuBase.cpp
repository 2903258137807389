#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"

#include "framework/host/ModulePaths.h"
#include "framework/host/PluginModule.h"
#include "platform/mfc/Extension.h"

// Start takes the host connection from the start info and the language resources. Loading the
// description file, the chip table and the version strings is not built yet.
int CKs7FerCpuBase::Start(const ZELKP_START_INFO* startInfo, const ZELKP_CHIP_ID*, const char*) {
    m_language = startInfo->language;
    m_hostWindow = startInfo->hostWindow;
    m_rootFolder = startInfo->rootFolder;
    m_configFolder = startInfo->configFolder;

    // A second start replaces the library of the first. The new one is loaded before the old one is freed,
    // so that the same library stays loaded rather than being unloaded and loaded again.
    HINSTANCE language = m_language != ZELKP_LANG_BUILTIN ? LoadLanguageResourceDll(m_language) : nullptr;
    FreeLanguageResourceDll(m_languageLibrary);
    m_languageLibrary = language;
    if (m_languageLibrary != nullptr) {
        // Every later resource of the plug-in comes from the language library.
        AFX_EXTENSION_MODULE& extension = GetPluginExtensionModule();
        extension.hModule = m_languageLibrary;
        extension.hResource = m_languageLibrary;
    }
    // Owned by MFC's chain from here on; the library's detach removes it.
    new CDynLinkLibrary(GetPluginExtensionModule(), FALSE);
    return 0;
}

void CKs7FerCpuBase::Finish() {
    FreeLanguageResourceDll(m_languageLibrary);
    m_languageLibrary = nullptr;
    delete this;
}

// The identity texts, the icon and bitmap, projects, pages, generation and validation are not built yet:
// until they are, these operations answer what the host gets without a plug-in object.

ZELKP_PLUGIN_INFO* CKs7FerCpuBase::GetPluginInfo(ZELKP_PLUGIN_INFO* info) {
    return info;
}

HICON CKs7FerCpuBase::LoadIconHandle() {
    return nullptr;
}

HBITMAP CKs7FerCpuBase::LoadBitmapHandle() {
    return nullptr;
}

int CKs7FerCpuBase::OnHostCommand(UINT, WPARAM, LPARAM) {
    return 0;
}

int CKs7FerCpuBase::InitProject(const char*) {
    return -1;
}

int CKs7FerCpuBase::OpenProject(const char*) {
    return -1;
}

int CKs7FerCpuBase::NewProject(UINT) {
    return -1;
}

int CKs7FerCpuBase::SaveFile(const char*) {
    return -1;
}

int CKs7FerCpuBase::GenerateOutput(const char*) {
    return -1;
}

int CKs7FerCpuBase::AuxCommand(UINT) {
    return -1;
}

bool CKs7FerCpuBase::Validate() {
    return false;
}

bool CKs7FerCpuBase::AuxCheck(UINT) {
    return false;
}

int CKs7FerCpuBase::AuxCommand2(UINT, UINT) {
    return -1;
}
