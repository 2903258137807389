// The configuration data of a Ks7 Ferro CPU plug-in: what the document holds, and how it takes its first
// values from the markup settings.
#pragma once

#include "framework/host/ZELKConfigs.h"

#include <boost/property_tree/ptree_fwd.hpp>

class CKs7FerCpuSettingsBase;

class CKs7FerCpuConfigsBase : public CZELKConfigs {
public:
    CKs7FerCpuConfigsBase() = default;
    ~CKs7FerCpuConfigsBase() override = default;

    // Builds the records from the markup defaults of settings.
    virtual void LoadFromSettings(CKs7FerCpuSettingsBase* settings) = 0;
    // The project load of LoadProject from the tree of a project file that has already been read.
    virtual bool LoadProjectTree(const boost::property_tree::ptree& tree) = 0;
};
