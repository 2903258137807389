// The process-wide state of the plug-in library: its module handle, its extension-module record, the
// plug-in object and the exports that drive it.
#pragma once

#include "framework/host/ZELKpPluginBase.h"
#include "platform/mfc/Extension.h"

// The library's own module handle, kept at process attach.
HINSTANCE GetPluginModuleHandle();
// The extension-module record; its handles name the language library once start-up has loaded one.
AFX_EXTENSION_MODULE& GetPluginExtensionModule();
// The single plug-in object; null until the first start and after finish.
CZELKpPluginBase* GetPluginObject();

// Where the next start takes its plug-in object from: the factory answers a new object, or null when none
// could be made. The concrete plug-in hands its own over when its module is loaded
// (KS7_PLUGIN_OBJECT_FACTORY); the tests put objects of their own behind the entry points. Null: none, and
// a start that would make an object answers -1.
void SetPluginObjectFactory(CZELKpPluginBase* (*factory)());

// Hands the factory to the exports when the module that holds this line is loaded, before its entry
// routine runs: the framework names no plug-in code.
#define KS7_PLUGIN_OBJECT_FACTORY(factory)                                                                   \
    namespace {                                                                                              \
    __attribute__((constructor(101))) void Ks7PluginObjectFactoryUp() {                                      \
        ::SetPluginObjectFactory(&(factory));                                                                \
    }                                                                                                        \
    }

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

// The entry functions, in entry order, as GetPluginApi hands them to the host: each calls its operation of
// the plug-in object with its arguments and answers its result, or the value of ZELKpNoPlugin when there
// is no plug-in object or the operation throws.
extern const decltype(ZELKP_API_TABLE::GetPluginCode) ApiGetPluginCode;
extern const decltype(ZELKP_API_TABLE::GetPluginInfo) ApiGetPluginInfo;
extern const decltype(ZELKP_API_TABLE::GetIconId) ApiGetIconId;
extern const decltype(ZELKP_API_TABLE::GetBitmapId) ApiGetBitmapId;
extern const decltype(ZELKP_API_TABLE::LoadIconHandle) ApiLoadIconHandle;
extern const decltype(ZELKP_API_TABLE::LoadBitmapHandle) ApiLoadBitmapHandle;
extern const decltype(ZELKP_API_TABLE::HostCommand) ApiHostCommand;
extern const decltype(ZELKP_API_TABLE::AuxNotify) ApiAuxNotify;
extern const decltype(ZELKP_API_TABLE::InitProject) ApiInitProject;
extern const decltype(ZELKP_API_TABLE::OpenProject) ApiOpenProject;
extern const decltype(ZELKP_API_TABLE::NewProject) ApiNewProject;
extern const decltype(ZELKP_API_TABLE::SaveFile) ApiSaveFile;
extern const decltype(ZELKP_API_TABLE::GenerateOutput) ApiGenerateOutput;
extern const decltype(ZELKP_API_TABLE::AuxCommand) ApiAuxCommand;
extern const decltype(ZELKP_API_TABLE::Validate) ApiValidate;
extern const decltype(ZELKP_API_TABLE::AuxCheck) ApiAuxCheck;
extern const decltype(ZELKP_API_TABLE::AuxCommand2) ApiAuxCommand2;

extern "C" {
int ZELKpStartPlugin(const ZELKP_START_INFO* startInfo, const ZELKP_CHIP_ID* chipId,
                     const char* descriptionFile);
void ZELKpFinishPlugin();
ZELKP_API_TABLE* GetPluginApi();
}
