// The configuration data of a Ks7 Ferro CPU plug-in: what the document holds, and how it takes its first
// values from the markup settings.
#pragma once

#include "framework/host/ZELKConfigs.h"

class CKs7FerCpuSettingsBase;

class CKs7FerCpuConfigsBase : public CZELKConfigs {
public:
    CKs7FerCpuConfigsBase() = default;
    ~CKs7FerCpuConfigsBase() override = default;

    // Builds the records from the markup defaults of settings.
    virtual void LoadFromSettings(CKs7FerCpuSettingsBase* settings) = 0;
};
