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

// True when both paths name one existing thing, a file or a folder.
bool SameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    return std::filesystem::equivalent(platform::ToNativePath(first), platform::ToNativePath(second), error);
}

// True when name is that of a style sheet an export of some language takes from the style sheet's folder:
// the one the description file names, or stem.N.ext for a language number N.
bool IsStyleSheetName(const std::string& name, const std::string& fileName, const std::string& stem,
                      const std::string& ext) {
    if (name == fileName || name == stem + "." + ext) {
        return true;
    }
    const std::string head = stem + ".";
    const std::string tail = "." + ext;
    if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) {
        return false;
    }
    const std::string number = name.substr(head.size(), name.size() - head.size() - tail.size());
    if (number.size() > 5 || number.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const unsigned long language = std::stoul(number);
    return language <= 0xFFFF && std::to_string(language) == number;
}

// True when the copy of an export's style sheet would write over one of the installation's style sheets,
// which every later export copies from: the destination lies in their folder, where it is the named style
// sheet, or it is one of them under another path (a linked folder or file).
bool LandsOnAStyleSheet(const std::string& destination, const std::string& folder,
                        const std::string& fileName, const std::string& stem, const std::string& ext) {
    if (SameFile(GetParentPath(destination), folder)) {
        return true;
    }
    std::error_code error;
    const std::filesystem::path target = platform::ToNativePath(destination);
    if (!std::filesystem::exists(target, error)) {
        return false;
    }
    for (std::filesystem::directory_iterator entry(platform::ToNativePath(folder), error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code unlike;
        if (IsStyleSheetName(entry->path().filename().string(), fileName, stem, ext) &&
            std::filesystem::equivalent(entry->path(), target, unlike)) {
            return true;
        }
    }
    return false;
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
        m_configs->Reset();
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
    const std::string folder = GetParentPath(styleSheet);
    const std::string stem = RemoveFileExtension(name);
    const std::string ext = GetFileExtension(name);
    const std::string source = StyleSheetSource(folder, stem, ext, app != nullptr ? app->m_language : 0);
    const std::string destination = GetParentPath(exportPath) + "\\" + name;
    // The style sheet an export needs is then already beside it when the installation has it; whatever the
    // language, it stays as it is.
    if (!name.empty() && LandsOnAStyleSheet(destination, folder, name, stem, ext)) {
        std::error_code error;
        return std::filesystem::exists(platform::ToNativePath(destination), error);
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
