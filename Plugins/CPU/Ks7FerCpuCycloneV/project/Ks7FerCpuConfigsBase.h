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
    // Everything back to what new configuration data holds: what Clear empties, and what it keeps because
    // a project load does not read it again (the interrupt controller, the VLAN flag). The document resets
    // its data so before every project entry, so that no value of the project open before carries into a
    // project whose markup or file does not set it.
    virtual void Reset() { Clear(); }
    // The project load of LoadProject from the tree of a project file that has already been read.
    virtual bool LoadProjectTree(const boost::property_tree::ptree& tree) = 0;
};
