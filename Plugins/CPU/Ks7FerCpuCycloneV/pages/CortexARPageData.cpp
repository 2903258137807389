/*
 * Follows the chain from the plug-in object to one core's record or sleep check box and gives null
 * as soon as a link is missing or of another type. The caller does not own what it gets. A record
 * pointer points into the configuration's core list and must not be kept across a change of that
 * list.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARPageData.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CortexARDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CortexARConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CortexARSettings.h"
#include "framework/host/ZELKpApp.h"

CCortexARDocument* CortexARPageDocument() {
    CZELKpApp* app = GetPluginApp();
    return app != nullptr ? dynamic_cast<CCortexARDocument*>(app->m_document) : nullptr;
}

CPU::Ferro::CZELKCpuCortexA* CortexARPageCore(int core) {
    CCortexARDocument* document = CortexARPageDocument();
    auto* configs = document != nullptr ? dynamic_cast<CCortexARConfigs*>(document->GetConfigs()) : nullptr;
    // With two cores, 0 and 1 pass, while -1 and 2 give null.
    if (configs == nullptr || core < 0 || static_cast<std::size_t>(core) >= configs->cores.size()) {
        return nullptr;
    }
    return &configs->cores[static_cast<std::size_t>(core)];
}

QUARN::CZELKQuarnCheckBox* CortexARPageSleepBox(int core) {
    CCortexARDocument* document = CortexARPageDocument();
    auto* settings =
        document != nullptr ? dynamic_cast<CCortexARSettings*>(document->GetSettings()) : nullptr;
    QUARN::CZELKQuarnMPCore* mpCore = settings != nullptr ? settings->GetMPCore() : nullptr;
    QUARN::CZELKQuarnCortexA* coreElement = mpCore != nullptr ? mpCore->GetCore(core) : nullptr;
    return coreElement != nullptr ? coreElement->GetControlMap().CheckBoxOf("IDC_CHK_SLEEP") : nullptr;
}
