#include "framework/host/PluginModule.h"

#include "framework/host/FaultReport.h"
#include "framework/host/ZELKpApp.h"
#include "platform/win32/Module.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace {

HINSTANCE g_pluginModule = nullptr;
AFX_EXTENSION_MODULE g_extensionModule = {FALSE, nullptr, nullptr};
CZELKpPluginBase* (*g_pluginFactory)() = nullptr;
CZELKpPluginBase* g_plugin = nullptr;
CZELKpPluginBase* g_startedPlugin = nullptr;
// The host-connection part of g_plugin, found once per object: scripts reach the document through it on
// every parameter question.
CZELKpApp* g_pluginApp = nullptr;
ZELKP_API_TABLE g_apiTable;

// The no-answer of an entry that returns nothing.
struct NoAnswer {};

// An entry's name as a template argument, for the console line of a fault.
template <std::size_t N>
struct EntryName {
    constexpr EntryName(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};

// An entry of type Entry that calls Operation of the plug-in object with the entry's arguments, or answers
// Answer when there is no plug-in object, and also when the operation throws: the host takes that answer
// as the entry's failure, and the console names the entry and the fault. An operation's result is dropped
// for an entry that returns nothing (GetPluginInfo).
template <typename Entry, auto Operation, auto Answer, EntryName Name>
struct Forward;

template <typename R, typename... Args, auto Operation, auto Answer, EntryName Name>
struct Forward<R (*)(Args...), Operation, Answer, Name> {
    static R Call(Args... args) noexcept {
        if constexpr (std::is_void_v<R>) {
            Guarded(Name.text, [&] {
                if (g_plugin != nullptr) {
                    (g_plugin->*Operation)(args...);
                }
            });
        } else {
            return Guarded(Name.text, static_cast<R>(Answer), [&] {
                return g_plugin != nullptr ? (g_plugin->*Operation)(args...) : static_cast<R>(Answer);
            });
        }
    }
};

template <typename Entry, EntryName Name, auto Operation, auto Answer = NoAnswer{}>
constexpr Entry Forwarding = &Forward<Entry, Operation, Answer, Name>::Call;

using Table = ZELKP_API_TABLE;
using Plugin = CZELKpPluginBase;
namespace No = ZELKpNoPlugin;

} // namespace

// The console names each entry by its field of the table.
constexpr decltype(Table::GetPluginCode) ApiGetPluginCode =
    Forwarding<decltype(Table::GetPluginCode), "GetPluginCode", &Plugin::GetPluginCode, No::pluginCode>;
constexpr decltype(Table::GetPluginInfo) ApiGetPluginInfo =
    Forwarding<decltype(Table::GetPluginInfo), "GetPluginInfo", &Plugin::GetPluginInfo>;
constexpr decltype(Table::GetIconId) ApiGetIconId =
    Forwarding<decltype(Table::GetIconId), "GetIconId", &Plugin::GetIconId, No::iconId>;
constexpr decltype(Table::GetBitmapId) ApiGetBitmapId =
    Forwarding<decltype(Table::GetBitmapId), "GetBitmapId", &Plugin::GetBitmapId, No::bitmapId>;
constexpr decltype(Table::LoadIconHandle) ApiLoadIconHandle =
    Forwarding<decltype(Table::LoadIconHandle), "LoadIconHandle", &Plugin::LoadIconHandle, No::iconHandle>;
constexpr decltype(Table::LoadBitmapHandle) ApiLoadBitmapHandle =
    Forwarding<decltype(Table::LoadBitmapHandle), "LoadBitmapHandle", &Plugin::LoadBitmapHandle,
               No::bitmapHandle>;
constexpr decltype(Table::HostCommand) ApiHostCommand =
    Forwarding<decltype(Table::HostCommand), "HostCommand", &Plugin::OnHostCommand, No::hostCommand>;
constexpr decltype(Table::AuxNotify) ApiAuxNotify =
    Forwarding<decltype(Table::AuxNotify), "AuxNotify", &Plugin::AuxNotify>;
constexpr decltype(Table::InitProject) ApiInitProject =
    Forwarding<decltype(Table::InitProject), "InitProject", &Plugin::InitProject, No::initProject>;
constexpr decltype(Table::OpenProject) ApiOpenProject =
    Forwarding<decltype(Table::OpenProject), "OpenProject", &Plugin::OpenProject, No::openProject>;
constexpr decltype(Table::NewProject) ApiNewProject =
    Forwarding<decltype(Table::NewProject), "NewProject", &Plugin::NewProject, No::newProject>;
constexpr decltype(Table::SaveFile) ApiSaveFile =
    Forwarding<decltype(Table::SaveFile), "SaveFile", &Plugin::SaveFile, No::saveFile>;
constexpr decltype(Table::GenerateOutput) ApiGenerateOutput =
    Forwarding<decltype(Table::GenerateOutput), "GenerateOutput", &Plugin::GenerateOutput,
               No::generateOutput>;
constexpr decltype(Table::AuxCommand) ApiAuxCommand =
    Forwarding<decltype(Table::AuxCommand), "AuxCommand", &Plugin::AuxCommand, No::auxCommand>;
constexpr decltype(Table::Validate) ApiValidate =
    Forwarding<decltype(Table::Validate), "Validate", &Plugin::Validate, No::validate>;
constexpr decltype(Table::AuxCheck) ApiAuxCheck =
    Forwarding<decltype(Table::AuxCheck), "AuxCheck", &Plugin::AuxCheck, No::auxCheck>;
constexpr decltype(Table::AuxCommand2) ApiAuxCommand2 =
    Forwarding<decltype(Table::AuxCommand2), "AuxCommand2", &Plugin::AuxCommand2, No::auxCommand2>;

namespace {

// Designated in declaration order, which the compiler holds to; ZELKpApi.h pins each entry's position.
constexpr ZELKP_API_TABLE kApiTable{
    .GetPluginCode = ApiGetPluginCode,
    .GetPluginInfo = ApiGetPluginInfo,
    .GetIconId = ApiGetIconId,
    .GetBitmapId = ApiGetBitmapId,
    .LoadIconHandle = ApiLoadIconHandle,
    .LoadBitmapHandle = ApiLoadBitmapHandle,
    .HostCommand = ApiHostCommand,
    .AuxNotify = ApiAuxNotify,
    .InitProject = ApiInitProject,
    .OpenProject = ApiOpenProject,
    .NewProject = ApiNewProject,
    .SaveFile = ApiSaveFile,
    .GenerateOutput = ApiGenerateOutput,
    .AuxCommand = ApiAuxCommand,
    .Validate = ApiValidate,
    .AuxCheck = ApiAuxCheck,
    .AuxCommand2 = ApiAuxCommand2,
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

void SetPluginObjectFactory(CZELKpPluginBase* (*factory)()) {
    g_pluginFactory = factory;
}

// A start that throws answers -1, as one without a plug-in object does; the object made stays, so that
// the host's finish still ends it and a later start may try again. A start without the host's start
// information or chip identity has nothing to start from: it answers -1 before it makes or changes
// anything, so that an object started before goes on as it was and the next proper start works. So does
// a start that has no factory to make its object with.
extern "C" int ZELKpStartPlugin(const ZELKP_START_INFO* startInfo, const ZELKP_CHIP_ID* chipId,
                                const char* descriptionFile) {
    if (startInfo == nullptr || chipId == nullptr) {
        PrintFaultLine("ZELKpStartPlugin",
                       startInfo == nullptr ? "no start information" : "no chip identity");
        return -1;
    }
    return Guarded("ZELKpStartPlugin", -1, [&] {
        if (g_plugin == nullptr) {
            if (g_pluginFactory == nullptr) {
                PrintFaultLine("ZELKpStartPlugin", "no plug-in object factory");
                return -1;
            }
            g_plugin = g_pluginFactory();
            g_pluginApp = dynamic_cast<CZELKpApp*>(g_plugin);
        }
        g_startedPlugin = g_plugin;
        if (g_startedPlugin == nullptr) {
            return -1;
        }
        return g_startedPlugin->Start(startInfo, chipId, descriptionFile);
    });
}

// The object is gone for the library after a finish, also one that threw on the way.
extern "C" void ZELKpFinishPlugin() {
    if (g_startedPlugin == nullptr) {
        return;
    }
    CZELKpPluginBase* finishing = g_startedPlugin;
    Guarded("ZELKpFinishPlugin", [finishing] { finishing->Finish(); });
    g_startedPlugin = nullptr;
    g_plugin = nullptr;
    g_pluginApp = nullptr;
}

extern "C" ZELKP_API_TABLE* GetPluginApi() {
    // A fresh copy each time: what a host may have written into the last one does not stay.
    g_apiTable = kApiTable;
    return &g_apiTable;
}
