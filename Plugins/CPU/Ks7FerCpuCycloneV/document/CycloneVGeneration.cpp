#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVGeneration.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/project/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"

#include <algorithm>

namespace {

// A folder below the output folder, or the output folder itself for an empty name.
std::string Below(const std::string& outputFolder, const std::string& dir) {
    return dir.empty() ? outputFolder : outputFolder + "\\" + dir;
}

template <typename Record>
bool AnyUsed(const std::vector<Record>& records) {
    return std::any_of(records.begin(), records.end(), [](const Record& record) { return record.use; });
}

class Planner {
public:
    explicit Planner(std::vector<GenerationStep>& steps) : m_steps(steps) {}

    void CreateFolder(const std::string& folder) { m_steps.push_back({folder, true, false, {}, {}}); }
    void Lists(const std::string& folder, const SourceFileList& scripts, const SourceFileList& copies) {
        m_steps.push_back({folder, false, true, scripts, copies});
    }
    void Driver(const std::string& folder, const CPU::CZELKDeviceDriver& driver) {
        Lists(folder, driver.scriptFiles, driver.copyFiles);
    }
    void Copies(const std::string& folder, const SourceFileList& copies) {
        m_steps.push_back({folder, false, false, {}, copies});
    }

private:
    std::vector<GenerationStep>& m_steps;
};

} // namespace

std::vector<GenerationStep> PlanCycloneVGeneration(const CCycloneVSettings& settings,
                                                   const CCycloneVConfigs& configs, const std::string& target,
                                                   const std::string& outputFolder) {
    std::vector<GenerationStep> steps;
    if (outputFolder.empty()) {
        return steps;
    }
    Planner plan(steps);
    // The output folder is there even for a markup without processor cores, whose loop would make it.
    plan.CreateFolder(outputFolder);

    for (int i = 0; settings.GetMPCore() != nullptr && i < settings.GetMPCore()->coreCount; ++i) {
        const std::string name = settings.GetCoreName(i);
        const std::string folder = Below(outputFolder, settings.GetCoreDir(i));
        plan.CreateFolder(folder);
        if (const SourceGroup* group = settings.FindCoreGroup(name)) {
            plan.Lists(folder, group->scriptFiles, group->copyFiles);
        }
        auto core = settings.chip.FindCore(name);
        if (core != settings.chip.cores.end()) {
            plan.Lists(folder, core->scriptFiles, core->copyFiles);
        }
    }

    if (const QUARN::CZELKQuarnFerINTC* intc = settings.GetIntc()) {
        plan.Driver(outputFolder, intc->driver);
    }
    if (configs.timer.use) {
        if (const QUARN::CZELKQuarnFerPTimer* timer = settings.GetPTimer()) {
            plan.Driver(outputFolder, timer->driver);
        }
    }
    if (AnyUsed(configs.uarts)) {
        if (const QUARN::CZELKQuarnFerUart* uart = settings.GetUart()) {
            plan.Driver(outputFolder, uart->driver);
        }
    }
    if (AnyUsed(configs.ethers)) {
        // Every controller's lists, used or not: its sources say whether it is used.
        for (std::size_t j = 0; j < configs.ethers.size(); ++j) {
            plan.Driver(outputFolder, settings.etherSettings.GetDriver(static_cast<int>(j)));
        }
    }

    plan.Lists(outputFolder, settings.commonGroup.scriptFiles, settings.commonGroup.copyFiles);

    const std::string extraFolder = Below(outputFolder, settings.extraGroup.dir);
    if (extraFolder != outputFolder) {
        plan.CreateFolder(extraFolder);
    }
    plan.Lists(extraFolder, settings.extraGroup.scriptFiles, settings.extraGroup.copyFiles);

    if (!target.empty() && target != "-") {
        plan.Copies(outputFolder, settings.chip.FindTarget(target).copyFiles);
    }
    return steps;
}

void RunGenerationSteps(const std::vector<GenerationStep>& steps, ZELKP_LOG_CALLBACK log) {
    for (const GenerationStep& step : steps) {
        if (step.createFolder) {
            CreateOutputFolder(step.folder);
            continue;
        }
        if (step.runsScripts) {
            RunScriptList(log, step.scripts, step.folder);
        }
        CopyFileList(log, step.copies, step.folder);
    }
}

int GenerateCycloneVSources(const CCycloneVSettings& settings, const CCycloneVConfigs& configs,
                            const std::string& target, const std::string& outputFolder,
                            ZELKP_LOG_CALLBACK log) {
    RunGenerationSteps(PlanCycloneVGeneration(settings, configs, target, outputFolder), log);
    return 0;
}
