// The Cortex-A/R layer of the document: it destroys the settings and the configuration data it owns and
// answers the per-core parameters and the Ethernet ones.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/document/Ks7FerCpuDocBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/ParameterAnswers.h"
#include "framework/util/CastCache.h"

#include <span>

namespace CPU::Ferro {
class CZELKCpuCortexA;
}
class CCortexARConfigs;

class CCortexARDocument : public CKs7FerCpuDocBase {
public:
    // The configuration data goes first: it keeps a pointer to the settings.
    ~CCortexARDocument() override;

    // Deletes the configuration data, then the settings; both pointers become null.
    virtual void ReleaseData();
    // The rows of this layer's parameter answers (the interrupt-number and interrupt-mask ranges and the
    // low-power mode of each core record), for the index of every layer's rows of the documents below.
    static std::span<const ParamEntry<CKs7FerCpuDocBase>> ParamEntries();

    // Tells the host the core's exception handlers: a remove of each exception, then an add of each one
    // that has a handler. Nothing for a core that is not there.
    void SyncExceptionHandlers(int core);
    // Asks the kernel plug-in for the core's exception handlers and, once it has answered them all, stores
    // each one in the core's first exception of that number. Nothing for a core that is not there.
    void LoadExceptionHandlersFromHost(int core);

    // m_configs as this layer's configuration data, for the parameter answers; null when it is other data.
    CastCache<CKs7FerCpuConfigsBase, CCortexARConfigs> m_cortexARConfigs;

protected:
    CCortexARDocument() = default;

private:
    // The core's record in the configuration data; null beyond the core list.
    CPU::Ferro::CZELKCpuCortexA* FindCore(int core);
};
