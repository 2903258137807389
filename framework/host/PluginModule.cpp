#include "framework/host/PluginModule.h"

#include "framework/host/ZELKpApp.h"
#include "platform/win32/Module.h"

namespace {

HINSTANCE g_pluginModule = nullptr;
AFX_EXTENSION_MODULE g_extensionModule = {FALSE, nullptr, nullptr};
CZELKpPluginBase* g_plugin = nullptr;
CZELKpPluginBase* g_startedPlugin = nullptr;
// The host-connection part of g_plugin, found once per object: scripts reach the document through it on
// every parameter question.
CZELKpApp* g_pluginApp = nullptr;
ZELKP_API_TABLE g_apiTable;

int ApiGetPluginCode() {
    return g_plugin != nullptr ? g_plugin->GetPluginCode() : 0;
}

void ApiGetPluginInfo(ZELKP_PLUGIN_INFO* info) {
    if (g_plugin != nullptr) {
        g_plugin->GetPluginInfo(info);
    }
}

int ApiGetIconId() {
    return g_plugin != nullptr ? g_plugin->GetIconId() : 0;
}

int ApiGetBitmapId() {
    return g_plugin != nullptr ? g_plugin->GetBitmapId() : 0;
}

HICON ApiLoadIconHandle() {
    return g_plugin != nullptr ? g_plugin->LoadIconHandle() : nullptr;
}

HBITMAP ApiLoadBitmapHandle() {
    return g_plugin != nullptr ? g_plugin->LoadBitmapHandle() : nullptr;
}

int ApiHostCommand(UINT code, WPARAM wParam, LPARAM lParam) {
    return g_plugin != nullptr ? g_plugin->OnHostCommand(code, wParam, lParam) : 0;
}

void ApiAuxNotify(UINT word) {
    if (g_plugin != nullptr) {
        g_plugin->AuxNotify(word);
    }
}

int ApiInitProject(const char* projectPath) {
    return g_plugin != nullptr ? g_plugin->InitProject(projectPath) : -1;
}

int ApiOpenProject(const char* projectPath) {
    return g_plugin != nullptr ? g_plugin->OpenProject(projectPath) : -1;
}

int ApiNewProject(UINT word) {
    return g_plugin != nullptr ? g_plugin->NewProject(word) : -1;
}

int ApiSaveFile(const char* filePath) {
    return g_plugin != nullptr ? g_plugin->SaveFile(filePath) : -1;
}

int ApiGenerateOutput(const char* outputFolder) {
    return g_plugin != nullptr ? g_plugin->GenerateOutput(outputFolder) : -1;
}

int ApiAuxCommand(UINT word) {
    return g_plugin != nullptr ? g_plugin->AuxCommand(word) : -1;
}

bool ApiValidate() {
    return g_plugin != nullptr ? g_plugin->Validate() : false;
}

bool ApiAuxCheck(UINT word) {
    return g_plugin != nullptr ? g_plugin->AuxCheck(word) : false;
}

int ApiAuxCommand2(UINT word1, UINT word2) {
    return g_plugin != nullptr ? g_plugin->AuxCommand2(word1, word2) : -1;
}

} // namespace

HINSTANCE GetPluginModuleHandle() {
    return g_pluginModule;
}

AFX_EXTENSION_MODULE& GetPluginExtensionModule() {
    return g_extensionModule;
}

CZELKpPluginBase* GetPluginObject() {
    return g_plugin;
}

CZELKpApp* GetPluginApp() {
    return g_pluginApp;
}

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        g_pluginModule = module;
        return AfxInitExtensionModule(g_extensionModule, module) != FALSE ? TRUE : FALSE;
    case DLL_PROCESS_DETACH:
        AfxTermExtensionModule(g_extensionModule, FALSE);
        return TRUE;
    default:
        return TRUE;
    }
}

extern "C" int ZELKpStartPlugin(const ZELKP_START_INFO* startInfo, const ZELKP_CHIP_ID* chipId,
                                const char* descriptionFile) {
    if (g_plugin == nullptr) {
        g_plugin = CreatePluginObject();
        g_pluginApp = dynamic_cast<CZELKpApp*>(g_plugin);
    }
    g_startedPlugin = g_plugin;
    if (g_startedPlugin == nullptr) {
        return -1;
    }
    return g_startedPlugin->Start(startInfo, chipId, descriptionFile);
}

extern "C" void ZELKpFinishPlugin() {
    if (g_startedPlugin == nullptr) {
        return;
    }
    CZELKpPluginBase* finishing = g_startedPlugin;
    finishing->Finish();
    g_startedPlugin = nullptr;
    g_plugin = nullptr;
    g_pluginApp = nullptr;
}

extern "C" ZELKP_API_TABLE* GetPluginApi() {
    g_apiTable = ZELKP_API_TABLE{
        ApiGetPluginCode,    ApiGetPluginInfo, ApiGetIconId,      ApiGetBitmapId, ApiLoadIconHandle,
        ApiLoadBitmapHandle, ApiHostCommand,   ApiAuxNotify,      ApiInitProject, ApiOpenProject,
        ApiNewProject,       ApiSaveFile,      ApiGenerateOutput, ApiAuxCommand,  ApiValidate,
        ApiAuxCheck,         ApiAuxCommand2,
    };
    return &g_apiTable;
}
