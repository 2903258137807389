// The entry of the plug-in's code linked into a program instead of loaded as its library (the unit tests,
// the fuzz targets, the benchmarks): the object factory handed to the exports at the program's start, as
// ModuleEntry.cpp does at the library's load. No resources and no entry routine: a program that needs a
// module attaches a built library itself.
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuCycloneV.h"
#include "framework/host/PluginModule.h"

KS7_PLUGIN_OBJECT_FACTORY(CreatePluginObject)
