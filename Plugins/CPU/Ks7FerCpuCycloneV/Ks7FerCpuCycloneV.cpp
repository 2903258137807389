#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuCycloneV.h"

#include "framework/host/PluginModule.h"

#include <new>

CKs7FerCpuCycloneV::CKs7FerCpuCycloneV() {
    m_pluginId = "{D05366AB-3612-4B3B-9CB7-959A090FA2D4}";
}

CZELKpPluginBase* CreatePluginObject() {
    try {
        return new CKs7FerCpuCycloneV;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
