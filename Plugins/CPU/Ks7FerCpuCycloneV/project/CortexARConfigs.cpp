#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CortexARConfigs.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CortexARSettings.h"
#include "framework/host/FaultReport.h"
#include "framework/util/MultibyteCompare.h"
#include "framework/util/TVKXmlReader.h"
#include "framework/util/XmlErrorBox.h"
#include "framework/util/XmlFileWriter.h"

namespace {

using boost::property_tree::ptree;

const ptree kEmptyNode;

} // namespace

CCortexARConfigs::CCortexARConfigs(CKs7FerCpuSettingsBase* settings) : settings(settings) {}

CCortexARConfigs::~CCortexARConfigs() = default;

void CCortexARConfigs::Clear() {
    cores.clear();
}

void CCortexARConfigs::LoadFromSettings(CKs7FerCpuSettingsBase* settings) {
    if (settings != nullptr) {
        this->settings = settings;
    }
    RebuildCores();
}

void CCortexARConfigs::RebuildCores() {
    cores.clear();
    auto* cortex = dynamic_cast<CCortexARSettings*>(this->settings);
    for (int i = 0; cortex != nullptr && cortex->GetMPCore() != nullptr && i < cortex->GetMPCore()->coreCount;
         ++i) {
        cores.push_back(cortex->BuildCore(i));
    }
}

bool CCortexARConfigs::LoadProject(const char* projectPath, const void*) {
    // An exception (out of memory while reading) ends the load as failed, silently.
    return GuardedWith(IgnoreFault, false, [&] {
        CTVKXmlReader reader(projectPath);
        std::string error;
        return reader.Read(error) && LoadProjectTree(reader.tree);
    });
}

// An exception (out of memory, a fault of a record) ends the load as failed, silently.
bool CCortexARConfigs::LoadProjectTree(const ptree& tree) {
    return GuardedWith(IgnoreFault, false, [&] {
        if (tree.empty()) {
            return false;
        }
        const ptree& project = tree.get_child("Ks7Project", kEmptyNode);
        if (project.empty()) {
            return false;
        }
        const ptree& cpu = project.get_child("CPU", kEmptyNode);
        if (cpu.empty()) {
            return false;
        }
        Clear();
        if (!CheckVersion(cpu) || !ReadCores(cpu)) {
            return false;
        }
        ReadPeripherals(cpu);
        return true;
    });
}

bool CCortexARConfigs::CheckVersion(const ptree& cpu) {
    [[maybe_unused]] const int fileVersion = cpu.get<int>("<xmlattr>.fileversion", 0);
    [[maybe_unused]] const int pluginVersion = cpu.get<int>("<xmlattr>.pluginversion", 0);
    return true;
}

bool CCortexARConfigs::ReadCores(const ptree& cpu) {
    RebuildCores();
    const auto mpCore = cpu.get_child_optional("MPCore");
    if (!mpCore) {
        return false;
    }
    std::size_t position = 0;
    for (const auto& [tag, child] : *mpCore) {
        if (tag != "Core") {
            continue;
        }
        // Core elements go to the cores by position, whatever their id says; surplus ones have no core.
        if (position < cores.size()) {
            cores[position].ReadXml(child);
        }
        ++position;
    }
    return true;
}

bool CCortexARConfigs::ReadPeripherals(const ptree&) {
    return true;
}

bool CCortexARConfigs::SaveProject(const char* projectPath, const ZELKP_PROJECT_VERSION* version) {
    return Save(projectPath, version, "7cf");
}

bool CCortexARConfigs::SaveXml(const char* exportPath, const ZELKP_PROJECT_VERSION* version) {
    return Save(exportPath, version, "xml");
}

// An exception (out of memory while the tree is built) ends the save as failed, silently: nothing has been
// written.
bool CCortexARConfigs::Save(const char* path, const ZELKP_PROJECT_VERSION* version,
                            const std::string& format) {
    return GuardedWith(IgnoreFault, false, [&] {
        // The host's part is written back as it is: its texts as the file holds them, not as a reading for
        // values would trim them, in the writer's form, as the host writes them.
        CTVKXmlReader reader(path);
        std::string error;
        if (!reader.Read(error, CTVKXmlReader::Texts::AsWritten)) {
            return false;
        }
        const auto project = reader.tree.get_child_optional("Ks7Project");
        if (!project) {
            return false;
        }
        ptree& cpu = project->add_child("CPU", ptree());
        if (version == nullptr) {
            cpu.put("<xmlattr>.fileversion", 300);
            cpu.put("<xmlattr>.pluginversion", 100);
        } else {
            cpu.put("<xmlattr>.fileversion", version->fileVersion);
            cpu.put("<xmlattr>.pluginversion", version->pluginVersion);
            // An attribute needs a name; the name is one key, dots and all.
            if (version->extraAttribute != nullptr && *version->extraAttribute != '\0') {
                cpu.get_child("<xmlattr>")
                    .put(ptree::path_type(version->extraAttribute, '\0'),
                         std::string(version->extraValue != nullptr ? version->extraValue : ""));
            }
        }
        WriteChip(cpu, format);
        WriteCores(cpu, format);
        WritePeripherals(cpu, format);

        // The plug-in's own texts open again as they were saved: CDATA where a reading would change them.
        const ptree* const exactTexts[] = {&cpu};
        std::string message;
        if (!WriteXmlFile(path, reader.tree, message, exactTexts)) {
            std::string text;
            ShowXmlError(text, path != nullptr ? path : "", 0, message);
            return false;
        }
        return true;
    });
}

bool CCortexARConfigs::WriteChip(ptree& cpu, const std::string&) {
    const ChipIdentity identity = GetCurrentChipIdentity();
    ptree& chip = cpu.add_child("chip", ptree());
    chip.put("<xmlattr>.vendor", identity.vendor);
    chip.put("<xmlattr>.name", identity.chip);
    chip.put("<xmlattr>.target", identity.target);
    return true;
}

bool CCortexARConfigs::WriteCores(ptree& cpu, const std::string& format) {
    const bool symbolic = EqualsNoCaseMb(format, "xml");
    ptree& mpCore = cpu.add_child("MPCore", ptree());
    for (const CPU::Ferro::CZELKCpuCortexA& core : cores) {
        core.WriteXml(mpCore.add_child("Core", ptree()), symbolic);
    }
    return true;
}

bool CCortexARConfigs::WritePeripherals(ptree&, const std::string&) {
    return true;
}
