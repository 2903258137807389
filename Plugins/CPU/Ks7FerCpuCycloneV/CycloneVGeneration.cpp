/*
 * Walks the settings' script and copy lists in a fixed order and hands each pair to RunLists with
 * the folder its output belongs in. The settings supply the lists, while the configuration data
 * only decides whether the timer, UART and Ethernet drivers take part. A core's folder and the
 * extra group's folder are created before their lists run; everything else goes straight into the
 * output folder.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/CycloneVGeneration.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/CycloneVConfigs.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/CycloneVSettings.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/SourceGeneration.h"

#include <algorithm>

namespace {

// A folder below the output folder, or the output folder itself for an empty name.
std::string Below(const std::string& outputFolder, const std::string& dir) {
    // With "out" and "core0" this gives out\core0; an empty dir adds no trailing backslash.
    return dir.empty() ? outputFolder : outputFolder + "\\" + dir;
}

void RunLists(ZELKP_LOG_CALLBACK log, const SourceFileList& scripts, const SourceFileList& copies,
              const std::string& folder) {
    RunScriptList(log, scripts, folder);
    CopyFileList(log, copies, folder);
}

void RunDriver(ZELKP_LOG_CALLBACK log, const CPU::CZELKDeviceDriver& driver, const std::string& folder) {
    RunLists(log, driver.scriptFiles, driver.copyFiles, folder);
}

// Serves record types with a use member; an empty vector answers false, so its driver is skipped.
template <typename Record>
bool AnyUsed(const std::vector<Record>& records) {
    return std::any_of(records.begin(), records.end(), [](const Record& record) { return record.use; });
}

} // namespace

int GenerateCycloneVSources(const CCycloneVSettings& settings, const CCycloneVConfigs& configs,
                            const std::string& target, const std::string& outputFolder,
                            ZELKP_LOG_CALLBACK log) {
    // Without a folder every output would land in the root of the drive.
    if (outputFolder.empty()) {
        return 0;
    }
    // The output folder is there even for a markup without processor cores, whose loop would make it.
    CreateOutputFolder(outputFolder);

    for (int i = 0; settings.GetMPCore() != nullptr && i < settings.GetMPCore()->coreCount; ++i) {
        const std::string name = settings.GetCoreName(i);
        const std::string folder = Below(outputFolder, settings.GetCoreDir(i));
        CreateOutputFolder(folder);
        // The two lookups are independent: a core may have a source group, a chip core, both or
        // neither, and the group's lists run first in the same folder.
        if (const SourceGroup* group = settings.FindCoreGroup(name)) {
            RunLists(log, group->scriptFiles, group->copyFiles, folder);
        }
        auto core = settings.chip.FindCore(name);
        if (core != settings.chip.cores.end()) {
            RunLists(log, core->scriptFiles, core->copyFiles, folder);
        }
    }

    if (const QUARN::CZELKQuarnFerINTC* intc = settings.GetIntc()) {
        RunDriver(log, CPU::CZELKDeviceDriver(intc->driver), outputFolder);
    }
    if (configs.timer.use) {
        if (const QUARN::CZELKQuarnFerPTimer* timer = settings.GetPTimer()) {
            RunDriver(log, CPU::CZELKDeviceDriver(timer->driver), outputFolder);
        }
    }
    // With three records and only the second in use, the shared driver's lists still run, and just
    // once.
    if (AnyUsed(configs.uarts)) {
        if (const QUARN::CZELKQuarnFerUart* uart = settings.GetUart()) {
            RunDriver(log, CPU::CZELKDeviceDriver(uart->driver), outputFolder);
        }
    }
    if (AnyUsed(configs.ethers)) {
        // Every controller's lists, used or not: its sources say whether it is used.
        for (std::size_t j = 0; j < configs.ethers.size(); ++j) {
            // The record's position is also the number that picks the driver, so both must count
            // the controllers in the same order.
            RunDriver(log, settings.etherSettings.GetDriver(static_cast<int>(j)), outputFolder);
        }
    }

    RunLists(log, settings.commonGroup.scriptFiles, settings.commonGroup.copyFiles, outputFolder);

    const std::string extraFolder = Below(outputFolder, settings.extraGroup.dir);
    CreateOutputFolder(extraFolder);
    RunLists(log, settings.extraGroup.scriptFiles, settings.extraGroup.copyFiles, extraFolder);

    // An empty target and "-" both mean that no board is chosen. The board's files are copied
    // last, after the other lists.
    if (!target.empty() && target != "-") {
        CopyFileList(log, settings.chip.FindTarget(target).copyFiles, outputFolder);
    }
    return 0;
}
