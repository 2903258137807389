#include "Plugins/CPU/Ks7FerCpuCycloneV/document/Ks7FerCpuDocBase.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/project/Ks7FerCpuConfigsBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/Ks7FerCpuSettingsBase.h"
#include "framework/host/ZELKpApp.h"
#include "framework/host/ZELKpPluginFile.h"
#include "framework/util/FileCopy.h"
#include "framework/util/PathFunctions.h"
#include "platform/win32/Path.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {

// The style sheet of the host's language: the built-in language uses the file as named, any other one the
// file with the language number before its extension.
std::string StyleSheetSource(const std::string& folder, const std::string& stem, const std::string& ext,
                             WORD language) {
    std::string source = folder + "\\" + stem + ".";
    if (language != ZELKP_LANG_BUILTIN) {
        source += std::to_string(language) + ".";
    }
    return source + ext;
}

// True when both paths name one existing file.
bool SameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    return std::filesystem::equivalent(platform::ToNativePath(first), platform::ToNativePath(second), error);
}

} // namespace

CZELKConfigs* CKs7FerCpuDocBase::GetConfigs() {
    return m_configs;
}

QUARN::CZELKQuarnSettings* CKs7FerCpuDocBase::GetSettings() {
    return m_settings;
}

void CKs7FerCpuDocBase::Clear() {
    if (m_settings != nullptr) {
        m_settings->Clear();
    }
    if (m_configs != nullptr) {
        m_configs->Clear();
    }
    m_path.Empty();
    m_modified = false;
}

bool CKs7FerCpuDocBase::LoadProject(const char* projectPath) {
    if (m_configs == nullptr || !m_configs->LoadProject(projectPath, nullptr)) {
        return false;
    }
    m_modified = false;
    return true;
}

bool CKs7FerCpuDocBase::LoadProjectTree(const boost::property_tree::ptree& tree) {
    if (m_configs == nullptr || !m_configs->LoadProjectTree(tree)) {
        return false;
    }
    m_modified = false;
    return true;
}

bool CKs7FerCpuDocBase::SaveFile(const char* filePath) {
    const std::string ext = GetFileExtension(filePath != nullptr ? filePath : "");
    if (ext == "7cf") {
        return SaveProject(filePath);
    }
    if (ext == "xml") {
        return ExportXml(filePath);
    }
    return false;
}

bool CKs7FerCpuDocBase::LoadMarkup(const char* markupPath) {
    if (m_settings == nullptr || !m_settings->Load(markupPath)) {
        return false;
    }
    TakeDefaultsFromSettings();
    m_modified = false;
    return true;
}

bool CKs7FerCpuDocBase::SaveProject(const char* projectPath) {
    if (m_configs == nullptr || !m_configs->SaveProject(projectPath, nullptr)) {
        return false;
    }
    m_modified = false;
    return true;
}

bool CKs7FerCpuDocBase::ExportXml(const char* exportPath) {
    if (m_configs == nullptr || !m_configs->SaveXml(exportPath, nullptr)) {
        return false;
    }
    CZELKpApp* app = GetPluginApp();
    const std::string styleSheet = app != nullptr && app->m_pluginFile != nullptr
                                       ? app->m_pluginFile->m_styleSheet.str()
                                       : std::string();
    const std::string name = GetFileName(styleSheet);
    const std::string source = StyleSheetSource(GetParentPath(styleSheet), RemoveFileExtension(name),
                                                GetFileExtension(name), app != nullptr ? app->m_language : 0);
    const std::string destination = GetParentPath(exportPath) + "\\" + name;
    // Exported beside the style sheet itself: copying the file onto itself would empty it.
    if (SameFile(source, destination)) {
        return true;
    }
    std::string error;
    if (!CopyFileByStreams(source, destination, error)) {
        return false;
    }
    return CopyFileTimes(destination, source);
}

void CKs7FerCpuDocBase::TakeDefaultsFromSettings() {
    m_configs->Clear();
    m_configs->LoadFromSettings(m_settings);
}
