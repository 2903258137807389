// The Cortex-A/R layer of the document: it destroys the settings and the configuration data it owns and
// answers the per-core parameters and the Ethernet ones.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuDocBase.h"

class CCortexARDocument : public CKs7FerCpuDocBase {
public:
    // The configuration data goes first: it keeps a pointer to the settings.
    ~CCortexARDocument() override;

    // Deletes the configuration data, then the settings; both pointers become null.
    virtual void ReleaseData();
    // The layers' parameter answers: true when the layer knows the key and wrote its answer to out.
    virtual bool GetCpuParam(const char* name, int type, int index, int mode, void* out);
    virtual bool GetEtherParam(const char* name, int type, int index, int mode, void* out);

protected:
    CCortexARDocument() = default;
};
