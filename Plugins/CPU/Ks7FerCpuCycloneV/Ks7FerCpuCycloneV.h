// The Cyclone V plug-in object.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"

class CKs7FerCpuCycloneV : public CKs7FerCpuBase {
public:
    CKs7FerCpuCycloneV();
    ~CKs7FerCpuCycloneV() override = default;
};
