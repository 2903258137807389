#include "Plugins/CPU/Ks7FerCpuCycloneV/document/SourceGeneration.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "framework/host/ModulePaths.h"
#include "framework/host/ZELKpModuleResource.h"
#include "framework/script/ZELKScriptEngine.h"
#include "framework/util/FileCopy.h"
#include "framework/util/PathFunctions.h"
#include "platform/win32/DirectoryPath.h"

namespace {

// The two words of a result line, in the plug-in's current language.
struct ResultWords {
    std::string succeeded;
    std::string failed;
};

ResultWords LoadResultWords() {
    CZELKpModuleResource resources;
    CString succeeded;
    CString failed;
    succeeded.LoadString(IDS_SUCCEEDED);
    failed.LoadString(IDS_FAILED);
    resources.Restore();
    return {succeeded.str(), failed.str()};
}

void Send(ZELKP_LOG_CALLBACK log, int level, const std::string& text) {
    if (log == nullptr) {
        return;
    }
    ZELKP_LOG_RECORD record{level, 0, static_cast<int>(text.size()), text.c_str()};
    log(&record);
}

// One entry's lines: "<target> :<word>", then "\t<error>" when it failed.
void Report(ZELKP_LOG_CALLBACK log, const ResultWords& words, const std::string& target, bool ok,
            const std::string& error) {
    Send(log, ZELKP_LOG_RESULT, target + " :" + (ok ? words.succeeded : words.failed));
    if (!ok) {
        Send(log, ZELKP_LOG_ERROR, "\t" + error);
    }
}

} // namespace

std::string ScriptOutputFile(const std::string& folder, const std::string& script) {
    std::string name = GetFileName(script);
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        name.erase(dot);
    }
    return folder + "\\" + name;
}

bool RunScriptList(ZELKP_LOG_CALLBACK log, const SourceFileList& list, const std::string& folder) {
    const ResultWords words = LoadResultWords();
    CZELKScriptEngine engine;
    engine.Initialize();
    const std::string pluginFolder = GetPluginDirectory();
    int failures = 0;
    for (const std::string& entry : list) {
        if (entry.empty()) {
            continue;
        }
        const std::string script = pluginFolder + "\\" + entry;
        const std::string output = ScriptOutputFile(folder, script);
        CString error;
        bool ok = engine.RunScript(script.c_str(), output.c_str(), error);
        Report(log, words, output, ok, error.str());
        failures += ok ? 0 : 1;
    }
    return failures == 0;
}

bool CopyFileList(ZELKP_LOG_CALLBACK log, const SourceFileList& list, const std::string& folder) {
    const ResultWords words = LoadResultWords();
    int failures = 0;
    for (const std::string& entry : list) {
        if (entry.empty()) {
            continue;
        }
        const std::string source = ExpandPathMacros(entry);
        const std::string destination = folder + "\\" + GetFileName(source);
        std::string error;
        bool ok = CopyFileIfNewer(source, destination, error);
        Report(log, words, destination, ok, error);
        failures += ok ? 0 : 1;
    }
    return failures == 0;
}

void CreateOutputFolder(const std::string& folder) {
    MakeSureDirectoryPathExists((folder + "\\").c_str());
}
