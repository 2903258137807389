// Only the plug-in library itself has an entry routine; the unit tests link the same code without it.
#include "framework/host/PluginModule.h"
#include "platform/win32/Module.h"

KS7_MODULE_ENTRY(DllMain)
