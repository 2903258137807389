/*
 * Holds what the CPU markup says about a Cortex-A or Cortex-R chip and answers questions about its
 * cores, peripherals and source file groups. ReadXml runs ReadConfigurations, which does nothing
 * here and is left to derived classes, and then ReadSourceGeneration, which needs the core
 * categories of the first step to know which core groups to look for. The core getters go through
 * FindCore and fall back to a neutral value when it gives null.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CortexARSettings.h"

#include "framework/host/FaultReport.h"

CCortexARSettings::CCortexARSettings() = default;

CCortexARSettings::~CCortexARSettings() {
    // Virtual dispatch in a destructor stops at this class, and the qualified name makes that
    // plain.
    CCortexARSettings::Clear();
}

void CCortexARSettings::Clear() {
    // The chip and the groups are members rather than child elements, so they are emptied here and
    // not left to the base class.
    chip.Clear();
    commonGroup.Clear();
    extraGroup.Clear();
    coreGroups.clear();
    CKs7FerCpuSettingsBase::Clear();
}

void CCortexARSettings::ReadXml(const QUARN::QuarnEntry& entry, QUARN::CZELKQuarnElement* parent) {
    this->parent = parent;
    // A structural fault of the markup ends the reading silently: what was read so far stays.
    GuardedWith(IgnoreFault, [&] {
        ReadConfigurations(entry.second);
        ReadSourceGeneration(entry.second);
    });
}

bool CCortexARSettings::LoadPeripheralMarkup(const char*) {
    return true;
}

void CCortexARSettings::ReadConfigurations(const boost::property_tree::ptree&) {}

void CCortexARSettings::ReadSourceGeneration(const boost::property_tree::ptree& root) {
    using boost::property_tree::ptree;
    commonGroup.Clear();
    const ptree& generation = root.get_child("SourceGeneration");
    commonGroup.ReadLists(generation.get_child("Common"));

    extraGroup.Clear();
    extraGroup.dir = generation.get<std::string>("Extra.<xmlattr>.dir", "");
    if (auto extra = generation.get_child_optional("Extra")) {
        extraGroup.ReadLists(*extra);
    }

    coreGroups.clear();
    // Without an MPCore category the loop does not run, and there are no core groups.
    for (int i = 0; GetMPCore() != nullptr && i < GetMPCore()->coreCount; ++i) {
        const std::string coreName = GetCoreName(i);
        // An empty name would address SourceGeneration itself.
        if (coreName.empty() || coreGroups.contains(coreName)) {
            continue;
        }
        auto node = generation.get_child_optional(coreName);
        if (!node) {
            continue;
        }
        bool hasElement = false;
        for (const auto& child : *node) {
            // property_tree stores an element's attributes as a child node too, so a core's node
            // with attributes alone must not count as having elements.
            hasElement = hasElement || child.first != "<xmlattr>";
        }
        if (!hasElement) {
            continue;
        }
        SourceGroup group;
        // The folder comes from the core category's Dir, not from an attribute of this node as it
        // does for Extra.
        group.dir = GetCoreDir(i);
        group.ReadLists(*node);
        coreGroups.emplace(coreName, std::move(group));
    }
}

const CCortexARSettings::Cores& CCortexARSettings::FoundCores() const {
    return m_cores.Get(*this, [this] {
        Cores found;
        found.mpcore = dynamic_cast<QUARN::CZELKQuarnMPCore*>(FindChild("MPCore"));
        for (int i = 0; found.mpcore != nullptr && i < found.mpcore->coreCount; ++i) {
            // A null is stored as well, which keeps position and core index equal: with a count of
            // 2 and no category for index 1, byIndex holds the first core and a null.
            found.byIndex.push_back(found.mpcore->GetCore(i));
        }
        return found;
    });
}

QUARN::CZELKQuarnMPCore* CCortexARSettings::GetMPCore() const {
    return FoundCores().mpcore;
}

QUARN::CZELKQuarnCortexA* CCortexARSettings::FindCore(int index) const {
    const Cores& found = FoundCores();
    if (index >= 0 && static_cast<std::size_t>(index) < found.byIndex.size()) {
        return found.byIndex[static_cast<std::size_t>(index)];
    }
    // A core category named beyond the count is still found by its name.
    return found.mpcore != nullptr ? found.mpcore->GetCore(index) : nullptr;
}

// A core may itself have the ID 0, so a caller that must tell a missing core apart has to ask
// FindCore.
std::int32_t CCortexARSettings::GetCoreID(int index) const {
    const QUARN::CZELKQuarnCortexA* core = FindCore(index);
    return core != nullptr ? core->coreId : 0;
}

std::string CCortexARSettings::GetCoreName(int index) const {
    const QUARN::CZELKQuarnCortexA* core = FindCore(index);
    return core != nullptr ? core->coreName : std::string();
}

std::string CCortexARSettings::GetCoreDir(int index) const {
    const QUARN::CZELKQuarnCortexA* core = FindCore(index);
    return core != nullptr ? core->dir : std::string();
}

CPU::Ferro::CZELKCpuCortexA CCortexARSettings::BuildCore(int index) const {
    QUARN::CZELKQuarnCortexA* core = FindCore(index);
    return core != nullptr ? CPU::Ferro::CZELKCpuCortexA(*core) : CPU::Ferro::CZELKCpuCortexA();
}

std::int32_t CCortexARSettings::GetPeripheralCount(const std::string& name) const {
    auto found = chip.peripherals.find(name);
    return found != chip.peripherals.end() ? found->second : 0;
}

// The pointer leads into coreGroups and is valid only until the map is emptied, which both Clear
// and another ReadSourceGeneration do.
const SourceGroup* CCortexARSettings::FindCoreGroup(const std::string& coreName) const {
    auto found = coreGroups.find(coreName);
    return found != coreGroups.end() ? &found->second : nullptr;
}
