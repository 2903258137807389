// The Cyclone V plug-in object.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"

class CKs7FerCpuCycloneV : public CKs7FerCpuBase {
public:
    // Made with its Cyclone V document and the document's data.
    CKs7FerCpuCycloneV();
    ~CKs7FerCpuCycloneV() override;

    // A new Cyclone V document with its data replaces the document, which is deleted.
    CZELKConfigs* CreateDocument() override;
    void DeleteDocument() override;
    // Adds the pages behind those already there, in the order of the host's form indices: one per core,
    // the interrupt controller, the private timer, one per UART channel and one per Ethernet controller.
    // An MFC exception on the way is reported and ends the adding: false, with the pages added so far.
    bool CreateViews() override;
};

// A new Cyclone V plug-in object, or null when there is no memory for one: the factory that the module's
// entry hands to the exports.
CZELKpPluginBase* CreatePluginObject();
