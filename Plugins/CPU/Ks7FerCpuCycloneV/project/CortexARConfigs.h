// The configuration data of the Cortex-A and Cortex-R families: one record per processor core, and the CPU
// section of the project file, which it reads and writes in steps that the families extend.
//
// The project file belongs to the host. A load reads the first CPU child of its root Ks7Project; a save or
// export reads the file as the host wrote it, appends a new CPU child to Ks7Project, and writes the whole
// document back, the host's part unchanged. No operation throws to its caller.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/project/Ks7FerCpuConfigsBase.h"
#include "model/cpu/Ferro/ZELKCpuCortexA.h"

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <vector>

class CCortexARConfigs : public CKs7FerCpuConfigsBase {
public:
    explicit CCortexARConfigs(CKs7FerCpuSettingsBase* settings);
    ~CCortexARConfigs() override;

    // False, with the configs unchanged, when the file cannot be read (after the reader's message box) or
    // has no Ks7Project or no CPU with content. Otherwise the configs are cleared and rebuilt: the cores
    // from the markup, overwritten by the Core children of the first MPCore in order (surplus Core
    // children are ignored), then the peripherals; false when CPU has no MPCore, the cores rebuilt and the
    // peripherals not read.
    bool LoadProject(const char* projectPath, const void* reserved) override;
    // The same from the tree of a file already read (false for an empty tree).
    bool LoadProjectTree(const boost::property_tree::ptree& tree) override;
    // Appends a CPU section to the file's Ks7Project and writes the file back; false, with nothing written,
    // when the file cannot be read or has no Ks7Project, and false after a message box when it cannot be
    // written, the file then unchanged. The version attributes are fileversion 300 and pluginversion 100
    // without a version record.
    bool SaveProject(const char* projectPath, const ZELKP_PROJECT_VERSION* version) override;
    // The same as SaveProject, for the XML export.
    bool SaveXml(const char* exportPath, const ZELKP_PROJECT_VERSION* version) override;
    // Empties the cores.
    void Clear() override;
    // Remembers settings when not null, and rebuilds the cores from its core categories.
    void LoadFromSettings(CKs7FerCpuSettingsBase* settings) override;

    // The steps of the file operations; cpu is the CPU element, format "7cf" or "xml".
    // fileversion and pluginversion are read and any value accepted.
    virtual bool CheckVersion(const boost::property_tree::ptree& cpu);
    virtual bool ReadCores(const boost::property_tree::ptree& cpu);
    // Nothing at this level.
    virtual bool ReadPeripherals(const boost::property_tree::ptree& cpu);
    // chip with the plug-in object's vendor, name and target.
    virtual bool WriteChip(boost::property_tree::ptree& cpu, const std::string& format);
    // MPCore with one Core per core record.
    virtual bool WriteCores(boost::property_tree::ptree& cpu, const std::string& format);
    // Nothing at this level.
    virtual bool WritePeripherals(boost::property_tree::ptree& cpu, const std::string& format);

    // The document's settings; not owned.
    CKs7FerCpuSettingsBase* settings;
    std::vector<CPU::Ferro::CZELKCpuCortexA> cores;

private:
    // One record per core category of the settings, from the markup alone; the count is taken afresh for
    // each core.
    void RebuildCores();
    bool Save(const char* path, const ZELKP_PROJECT_VERSION* version, const std::string& format);
};
