#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "framework/host/ModulePaths.h"
#include "framework/host/PluginModule.h"
#include "framework/host/ZELKpModuleResource.h"
#include "framework/host/ZELKpPluginFile.h"
#include "framework/host/ZELKpStaticModuleResource.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/Image.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/ResourceLoad.h"
#include "platform/win32/SystemMetrics.h"

namespace {

std::string TextOf(const char* text) {
    return text != nullptr ? text : "";
}

} // namespace

CKs7FerCpuBase::CKs7FerCpuBase() {
    m_pluginFile = new CZELKpPluginFileCpu;
}

CKs7FerCpuBase::~CKs7FerCpuBase() {
    delete m_pluginFile;
}

int CKs7FerCpuBase::Start(const ZELKP_START_INFO* startInfo, const ZELKP_CHIP_ID* chipId,
                          const char* descriptionFile) {
    m_language = startInfo->language;
    m_hostWindow = startInfo->hostWindow;
    m_rootFolder = startInfo->rootFolder;
    m_configFolder = startInfo->configFolder;
    m_vendor = TextOf(chipId->vendor);
    m_chip = TextOf(chipId->chip);
    m_target = TextOf(chipId->target);
    m_displayName = m_target == "-" ? m_chip : m_chip + "(" + m_target + ")";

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

    m_version = CTVKFileVersion::Read(GetPluginFilePath().c_str());
    m_pluginInfo.displayName = m_displayName.c_str();
    m_pluginInfo.productName = m_version.m_productName.GetString();
    m_pluginInfo.fileVersion = m_version.m_fileVersion.GetString();
    m_pluginInfo.fileDescription = m_version.m_fileDescription.GetString();
    m_pluginInfo.legalCopyright = m_version.m_legalCopyright.GetString();

    CString error;
    if (!m_pluginFile->Load(descriptionFile, error)) {
        CZELKpModuleResource resources;
        CString format;
        format.LoadString(IDS_FILE_ERROR);
        resources.Restore();
        CString text;
        text.Format(format, TextOf(descriptionFile).c_str(), error.GetString());
        AfxMessageBox(text, MB_ICONEXCLAMATION);
    }

    // Start-up goes on without a chip table; the console keeps the reason.
    std::string chipError;
    if (!LoadChipFile(chipError, m_pluginFile->m_chipFile.str(), m_chipTable)) {
        WriteConsoleLine(chipError);
    }
    return 0;
}

void CKs7FerCpuBase::Finish() {
    // The views may still need the language library's resources while they go.
    m_formManager.DestroyAllViews();
    FreeLanguageResourceDll(m_languageLibrary);
    m_languageLibrary = nullptr;
    delete this;
}

ZELKP_PLUGIN_INFO* CKs7FerCpuBase::GetPluginInfo(ZELKP_PLUGIN_INFO* info) {
    info->displayName = m_pluginInfo.displayName;
    info->productName = m_pluginInfo.productName;
    info->fileVersion = m_pluginInfo.fileVersion;
    info->fileDescription = m_pluginInfo.fileDescription;
    info->legalCopyright = m_pluginInfo.legalCopyright;
    info->pluginId = m_pluginId.GetString();
    return info;
}

// The icon and the bitmap always come from the library's own module, never from a language library.
HICON CKs7FerCpuBase::LoadIconHandle() {
    CZELKpStaticModuleResource resources;
    return static_cast<HICON>(LoadImageA(GetPluginModuleHandle(), MAKEINTRESOURCEA(IDI_PLUGIN), IMAGE_ICON,
                                         GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                         LR_DEFAULTCOLOR));
}

HBITMAP CKs7FerCpuBase::LoadBitmapHandle() {
    CZELKpStaticModuleResource resources;
    return LoadBitmapA(GetPluginModuleHandle(), MAKEINTRESOURCEA(IDB_PLUGIN));
}

bool CKs7FerCpuBase::CreateViews() {
    m_formManager.SetFrame(m_hostWindow);
    return true;
}

std::string CKs7FerCpuBase::GetChipCore() const {
    auto chip = m_chipTable.FindChip(m_chip);
    return chip != m_chipTable.chips.end() ? chip->owner->core : std::string();
}

bool CKs7FerCpuBase::GetTargetInitProject(std::string* out) const {
    auto chip = m_chipTable.FindChip(m_chip);
    if (chip != m_chipTable.chips.end()) {
        auto target = chip->FindTarget(m_target);
        if (target != chip->targets.end()) {
            *out = target->init_project;
        }
    }
    return true;
}

std::string GetCurrentChipCore() {
    auto* plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
    return plugin != nullptr ? plugin->GetChipCore() : std::string();
}

// Projects, pages, generation and validation are not built yet: until they are, these operations answer
// what the host gets without a plug-in object.

int CKs7FerCpuBase::OnHostCommand(UINT, WPARAM, LPARAM) {
    return ZELKpNoPlugin::hostCommand;
}

int CKs7FerCpuBase::InitProject(const char*) {
    return ZELKpNoPlugin::initProject;
}

int CKs7FerCpuBase::OpenProject(const char*) {
    return ZELKpNoPlugin::openProject;
}

int CKs7FerCpuBase::NewProject(UINT) {
    return ZELKpNoPlugin::newProject;
}

int CKs7FerCpuBase::SaveFile(const char*) {
    return ZELKpNoPlugin::saveFile;
}

int CKs7FerCpuBase::GenerateOutput(const char*) {
    return ZELKpNoPlugin::generateOutput;
}

int CKs7FerCpuBase::AuxCommand(UINT) {
    return ZELKpNoPlugin::auxCommand;
}

bool CKs7FerCpuBase::Validate() {
    return ZELKpNoPlugin::validate;
}

bool CKs7FerCpuBase::AuxCheck(UINT) {
    return ZELKpNoPlugin::auxCheck;
}

int CKs7FerCpuBase::AuxCommand2(UINT, UINT) {
    return ZELKpNoPlugin::auxCommand2;
}
