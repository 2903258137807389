// Source generation of the Cyclone V: the lists of the markup in their fixed order, each into its folder.
#pragma once

#include "Plugins/CPU/Ks7FerCpuCycloneV/document/SourceGeneration.h"

#include <string>
#include <vector>

class CCycloneVSettings;
class CCycloneVConfigs;

// One step of generation: the folder is made when asked, then the script list runs (when the step has
// one, even an empty one) and the copy list is copied, both into the folder.
struct GenerationStep {
    std::string folder;
    bool createFolder = false;
    bool runsScripts = true;
    SourceFileList scripts;
    SourceFileList copies;
};

// The steps of generation into the output folder, in order: the output folder is made; every processor
// core's group, then the chip core of its CoreName, into the core's Dir below the output folder when it
// has one (made first); the interrupt controller's driver; the private timer's driver when the timer is
// used; the UART driver once when a UART is used; every Ethernet controller's driver when one of them is
// used; the Common group; the Extra group, into its dir when it has one (made first); the target board's
// copy list when a target is chosen. None for an empty output folder, where every output would land in
// the root of the drive.
std::vector<GenerationStep> PlanCycloneVGeneration(const CCycloneVSettings& settings,
                                                   const CCycloneVConfigs& configs, const std::string& target,
                                                   const std::string& outputFolder);

// Runs the steps; every entry reports through log and nothing stops the walk.
void RunGenerationSteps(const std::vector<GenerationStep>& steps, ZELKP_LOG_CALLBACK log);

// Plans and runs the generation. Always 0.
int GenerateCycloneVSources(const CCycloneVSettings& settings, const CCycloneVConfigs& configs,
                            const std::string& target, const std::string& outputFolder,
                            ZELKP_LOG_CALLBACK log);
