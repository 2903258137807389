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

// Made by the concrete plug-in: a new plug-in object, or null when none could be made.
CZELKpPluginBase* CreatePluginObject();

// Where the next start takes its plug-in object from: factory instead of CreatePluginObject, or
// CreatePluginObject again with null. A seam for the tests, which put objects of their own behind the
// entry points; the library itself never sets it.
void SetPluginObjectFactory(CZELKpPluginBase* (*factory)());

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

extern "C" {
int ZELKpStartPlugin(const ZELKP_START_INFO* startInfo, const ZELKP_CHIP_ID* chipId,
                     const char* descriptionFile);
void ZELKpFinishPlugin();
ZELKP_API_TABLE* GetPluginApi();
}
