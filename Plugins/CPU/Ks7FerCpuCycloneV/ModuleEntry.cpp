// The plug-in library's entry: at its load it registers its resources, hands its object factory to the
// exports and wires its entry routine. The unit tests link the same code without the resources and the
// entry routine (LinkedEntry.cpp).
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuCycloneV.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/PluginResources.h"
#include "framework/host/PluginModule.h"
#include "platform/win32/Module.h"

KS7_MODULE_RESOURCES(kPluginResources)
KS7_PLUGIN_OBJECT_FACTORY(CreatePluginObject)
KS7_MODULE_ENTRY(DllMain)
