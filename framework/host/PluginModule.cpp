#include "framework/host/PluginModule.h"

#include "platform/win32/Module.h"

#include <type_traits>

namespace {

HINSTANCE g_pluginModule = nullptr;
AFX_EXTENSION_MODULE g_extensionModule = {FALSE, nullptr, nullptr};
CZELKpPluginBase* g_plugin = nullptr;
CZELKpPluginBase* g_startedPlugin = nullptr;
ZELKP_API_TABLE g_apiTable;

// The no-answer of an entry that returns nothing.
struct NoAnswer {};

// An entry of type Entry that calls Operation of the plug-in object with the entry's arguments, or answers
// Answer when there is no plug-in object. An operation's result is dropped for an entry that returns
// nothing (GetPluginInfo).
template <typename Entry, auto Operation, auto Answer>
struct Forward;

template <typename R, typename... Args, auto Operation, auto Answer>
struct Forward<R (*)(Args...), Operation, Answer> {
    static R Call(Args... args) {
        if constexpr (std::is_void_v<R>) {
            if (g_plugin != nullptr) {
                (g_plugin->*Operation)(args...);
            }
        } else {
            return g_plugin != nullptr ? (g_plugin->*Operation)(args...) : static_cast<R>(Answer);
        }
    }
};

template <typename Entry, auto Operation, auto Answer = NoAnswer{}>
constexpr Entry Forwarding = &Forward<Entry, Operation, Answer>::Call;

using Table = ZELKP_API_TABLE;
using Plugin = CZELKpPluginBase;
namespace No = ZELKpNoPlugin;

// Designated in declaration order, which the compiler holds to; ZELKpApi.h pins each entry's position.
constexpr ZELKP_API_TABLE kApiTable{
    .GetPluginCode = Forwarding<decltype(Table::GetPluginCode), &Plugin::GetPluginCode, No::pluginCode>,
    .GetPluginInfo = Forwarding<decltype(Table::GetPluginInfo), &Plugin::GetPluginInfo>,
    .GetIconId = Forwarding<decltype(Table::GetIconId), &Plugin::GetIconId, No::iconId>,
    .GetBitmapId = Forwarding<decltype(Table::GetBitmapId), &Plugin::GetBitmapId, No::bitmapId>,
    .LoadIconHandle = Forwarding<decltype(Table::LoadIconHandle), &Plugin::LoadIconHandle, No::iconHandle>,
    .LoadBitmapHandle =
        Forwarding<decltype(Table::LoadBitmapHandle), &Plugin::LoadBitmapHandle, No::bitmapHandle>,
    .HostCommand = Forwarding<decltype(Table::HostCommand), &Plugin::OnHostCommand, No::hostCommand>,
    .AuxNotify = Forwarding<decltype(Table::AuxNotify), &Plugin::AuxNotify>,
    .InitProject = Forwarding<decltype(Table::InitProject), &Plugin::InitProject, No::initProject>,
    .OpenProject = Forwarding<decltype(Table::OpenProject), &Plugin::OpenProject, No::openProject>,
    .NewProject = Forwarding<decltype(Table::NewProject), &Plugin::NewProject, No::newProject>,
    .SaveFile = Forwarding<decltype(Table::SaveFile), &Plugin::SaveFile, No::saveFile>,
    .GenerateOutput =
        Forwarding<decltype(Table::GenerateOutput), &Plugin::GenerateOutput, No::generateOutput>,
    .AuxCommand = Forwarding<decltype(Table::AuxCommand), &Plugin::AuxCommand, No::auxCommand>,
    .Validate = Forwarding<decltype(Table::Validate), &Plugin::Validate, No::validate>,
    .AuxCheck = Forwarding<decltype(Table::AuxCheck), &Plugin::AuxCheck, No::auxCheck>,
    .AuxCommand2 = Forwarding<decltype(Table::AuxCommand2), &Plugin::AuxCommand2, No::auxCommand2>,
};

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
}

extern "C" ZELKP_API_TABLE* GetPluginApi() {
    // A fresh copy each time: what a host may have written into the last one does not stay.
    g_apiTable = kApiTable;
    return &g_apiTable;
}
