// The CPU markup settings of the Cortex-A and Cortex-R families: the selected chip of the markup's chips
// list, the categories of its Configurations, and the file groups of its SourceGeneration.
//
// Reading the markup never reports an error: a structural fault (no chips, no Configurations, a Category
// without name, no SourceGeneration.Common) ends that part of the reading quietly and keeps what was read
// before it.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/Ks7FerCpuSettingsBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/SourceGroup.h"
#include "model/cpu/Ferro/ZELKCpuCortexA.h"
#include "model/quarn/ZELKQuarnChipDual.h"
#include "model/quarn/ZELKQuarnMPCore.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CCortexARSettings : public CKs7FerCpuSettingsBase {
public:
    CCortexARSettings();
    ~CCortexARSettings() override;

    // The chip, the groups, then every category.
    void Clear() override;
    // Configurations first, then SourceGeneration, from the file's top element; an exception from either
    // ends the reading there.
    void ReadXml(const QUARN::QuarnEntry& entry, QUARN::CZELKQuarnElement* parent) override;

    // The markup of the chip's peripherals beside the CPU markup at markupPath; nothing at this level.
    // Always true.
    virtual bool LoadPeripheralMarkup(const char* markupPath);
    // The chip and the categories; nothing at this level.
    virtual void ReadConfigurations(const boost::property_tree::ptree& root);
    // The Common and Extra groups and one group per core whose SourceGeneration element has a child
    // element. Without SourceGeneration.Common it throws, and every group stays empty.
    virtual void ReadSourceGeneration(const boost::property_tree::ptree& root);

    // The child "MPCore" when it is the processor-core category, else null.
    QUARN::CZELKQuarnMPCore* GetMPCore() const;
    // The core category of that index, or null.
    QUARN::CZELKQuarnCortexA* FindCore(int index) const;
    // CoreID, CoreName and Dir of the core category "Core" + index; 0 or the empty text when there is no
    // such category.
    std::int32_t GetCoreID(int index) const;
    std::string GetCoreName(int index) const;
    std::string GetCoreDir(int index) const;
    // The core's record built from its category; the record's defaults when there is no such category.
    CPU::Ferro::CZELKCpuCortexA BuildCore(int index) const;
    // The selected chip's count of that peripheral (exact name), 0 when the chip declares none.
    std::int32_t GetPeripheralCount(const std::string& name) const;
    // The group of the core of that CoreName, or null.
    const SourceGroup* FindCoreGroup(const std::string& coreName) const;

    // The selected chip; never a child element.
    QUARN::CZELKQuarnChipDual chip;
    SourceGroup commonGroup;
    SourceGroup extraGroup;
    // By CoreName; the first group read for a name stays.
    std::map<std::string, SourceGroup> coreGroups;

private:
    // The MPCore category and its core categories of the indexes below its core count, found once for the
    // markup loaded.
    struct Cores {
        QUARN::CZELKQuarnMPCore* mpcore = nullptr;
        std::vector<QUARN::CZELKQuarnCortexA*> byIndex;
    };
    const Cores& FoundCores() const;

    QUARN::FoundCategories<Cores> m_cores;
};
