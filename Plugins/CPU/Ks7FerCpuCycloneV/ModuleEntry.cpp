// Only the plug-in library itself has an entry routine and registers its resources; the unit tests link
// the same code without them.
#include "Plugins/CPU/Ks7FerCpuCycloneV/PluginResources.h"
#include "framework/host/PluginModule.h"
#include "platform/win32/Module.h"

KS7_MODULE_RESOURCES(kPluginResources)
KS7_MODULE_ENTRY(DllMain)
