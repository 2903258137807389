#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/Ks7FerCpuDocBase.h"
#include "framework/host/FaultReport.h"
#include "framework/host/ModulePaths.h"
#include "framework/host/PluginModule.h"
#include "framework/host/ZELKpDocument.h"
#include "framework/host/ZELKpModuleResource.h"
#include "framework/host/ZELKpPluginFile.h"
#include "framework/host/ZELKpStaticModuleResource.h"
#include "framework/util/PathFunctions.h"
#include "framework/util/TVKXmlReader.h"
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
    m_startVendor = m_vendor;
    m_startChip = m_chip;
    m_startTarget = m_target;
    RenewDisplayName();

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
    // The object must have been made with new, as CreatePluginObject does. Nothing may touch a
    // member after this line, and the host's pointer to the object is dead once Finish returns.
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
    // Without LR_SHARED each call loads a new icon, at the system's small-icon size, which the
    // receiver has to release with DestroyIcon.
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

// The core is stored with the chip's owner in the table, not with the chip, so chips of one owner
// share it.
std::string CKs7FerCpuBase::GetChipCore() const {
    auto chip = m_chipTable.FindChip(m_chip);
    return chip != m_chipTable.chips.end() ? chip->owner->core : std::string();
}

// The answer is true in either case, so a caller that must know whether a template was found has
// to empty out first and test it afterwards.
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
    // The cast gives null both when there is no plug-in object and when it is of another class.
    auto* plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
    return plugin != nullptr ? plugin->GetChipCore() : std::string();
}

ChipIdentity GetCurrentChipIdentity() {
    auto* plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
    return plugin != nullptr ? ChipIdentity{plugin->m_vendor, plugin->m_chip, plugin->m_target}
                             : ChipIdentity{};
}

// Chip X with target Y gives X(Y), and with target "-" just X. This has to run after a change of
// m_chip or m_target. Assigning m_displayName can move its characters, so the info pointer is set
// again.
void CKs7FerCpuBase::RenewDisplayName() {
    m_displayName = m_target == "-" ? m_chip : m_chip + "(" + m_target + ")";
    m_pluginInfo.displayName = m_displayName.c_str();
}

// The table is searched with the current m_chip, so the identity has to be settled before the
// call. For a chip file in C:\K and a quarn_file of a.xml the path is C:\K\a.xml.
bool CKs7FerCpuBase::LoadChipMarkup() {
    auto chip = m_chipTable.FindChip(m_chip);
    if (chip == m_chipTable.chips.end() || m_document == nullptr) {
        return false;
    }
    const std::string path = GetParentPath(m_pluginFile->m_chipFile.str()) + "\\" + chip->quarn_file;
    return m_document->LoadMarkup(path.c_str());
}

void CKs7FerCpuBase::ReadChipIdentityFrom(const boost::property_tree::ptree& project, std::string* vendor,
                                          std::string* chip, std::string* target) {
    *vendor = project.get("Ks7Project.CPU.chip.<xmlattr>.vendor", std::string());
    *chip = project.get("Ks7Project.CPU.chip.<xmlattr>.name", std::string());
    *target = project.get("Ks7Project.CPU.chip.<xmlattr>.target", std::string());
}

// The project entry points return 0 whatever the markup or the project file held: the host learns of a
// file it cannot use from the message box its reading showed. Nothing the document throws may leave the
// plug-in through the host's C entry points: it ends the entry with the answer of an unusable file, and the
// console names the entry and the fault.

int CKs7FerCpuBase::InitProject(const char* projectPath) {
    return Guarded("InitProject", 0, [&] {
        if (m_document != nullptr) {
            m_document->Clear();
            // Loading the markup resets the configuration data to its defaults, so it has to come
            // before LoadProject, or the project's values would be lost. The pages come last
            // because their number is read from the loaded markup.
            LoadChipMarkup();
            if (projectPath != nullptr) {
                m_document->LoadProject(projectPath);
            }
        }
        CreateViews();
        return 0;
    });
}

int CKs7FerCpuBase::OpenProject(const char* projectPath) {
    return Guarded("OpenProject", 0, [&] {
        if (m_document != nullptr) {
            m_document->Clear();
        }
        // The file is read once, for the chip identity, whose markup loads first, and for the project. One
        // that cannot be read has been reported by the reader's message box, and no project is loaded.
        CTVKXmlReader reader(projectPath);
        std::string error;
        const bool readable = projectPath != nullptr && reader.Read(error);
        if (readable) {
            ReadChipIdentityFrom(reader.tree, &m_vendor, &m_chip, &m_target);
        } else {
            // A file that names no chip because it cannot be read is opened on the host's chip, not on the
            // chip of the project open before it.
            m_vendor = m_startVendor;
            m_chip = m_startChip;
            m_target = m_startTarget;
        }
        RenewDisplayName();
        if (m_document != nullptr) {
            LoadChipMarkup();
            if (readable) {
                auto* document = dynamic_cast<CKs7FerCpuDocBase*>(m_document);
                if (document != nullptr) {
                    document->LoadProjectTree(reader.tree);
                } else {
                    m_document->LoadProject(projectPath);
                }
            }
        }
        CreateViews();
        return 0;
    });
}

// With no project to read, the document is left with the markup's defaults for the present chip.
int CKs7FerCpuBase::NewProject(UINT) {
    return Guarded("NewProject", 0, [&] {
        if (m_document != nullptr) {
            m_document->Clear();
            LoadChipMarkup();
        }
        CreateViews();
        return 0;
    });
}

int CKs7FerCpuBase::SaveFile(const char* filePath) {
    return Guarded("SaveFile", 0, [&] {
        // Here 1 means that the document reported success, and 0 covers a missing document, a null
        // path, a failed save and an exception.
        return m_document != nullptr && filePath != nullptr && m_document->SaveFile(filePath) ? 1 : 0;
    });
}

int CKs7FerCpuBase::GenerateOutput(const char* outputFolder) {
    return Guarded("GenerateOutput", 0, [&] {
        if (m_document != nullptr) {
            m_document->GenerateOutput(outputFolder, LogToHost);
        }
        return 0;
    });
}

int CKs7FerCpuBase::AuxCommand(UINT word) {
    return Guarded("AuxCommand", 0, [&] {
        if (m_document != nullptr) {
            m_document->AuxCommand(word, LogToHost);
        }
        return 0;
    });
}

bool CKs7FerCpuBase::Validate() {
    // Without a document the && stops early and the answer is false, the same as for a failed
    // check.
    return Guarded("Validate", false,
                   [&] { return m_document != nullptr && m_document->Validate(LogToHost); });
}

bool CKs7FerCpuBase::AuxCheck(UINT word) {
    return Guarded("AuxCheck", false,
                   [&] { return m_document != nullptr && m_document->AuxCheck(word, LogToHost); });
}

int CKs7FerCpuBase::AuxCommand2(UINT, UINT) {
    return 0;
}
