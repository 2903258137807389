// The markup settings of a Ks7 Ferro CPU plug-in: the root of the chip's CPU markup. The document holds its
// settings through this class; the CPU families derive their readers from it.
#pragma once

#include "model/quarn/ZELKQuarnSettings.h"

class CKs7FerCpuSettingsBase : public QUARN::CZELKQuarnSettings {
public:
    ~CKs7FerCpuSettingsBase() override;

protected:
    CKs7FerCpuSettingsBase();
};
