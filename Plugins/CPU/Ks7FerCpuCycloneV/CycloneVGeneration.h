// Source generation of the Cyclone V: the lists of the markup in their fixed order, each into its folder.
#pragma once

#include "framework/host/ZELKpApi.h"

#include <string>

class CCycloneVSettings;
class CCycloneVConfigs;

// Runs, into the output folder, the script and copy lists of every processor core (its source group,
// then the chip core of its CoreName, into the core's Dir below the output folder when it has one), of
// the interrupt controller's driver, of the private timer's driver when the timer is used, of the UART
// driver once when a UART is used, of every Ethernet controller's driver when one of them is used, of the
// Common group, of the Extra group (into its dir when it has one), and the target board's copy list when
// a target is chosen. Every entry reports through log; nothing stops the walk. An empty output folder
// generates nothing. Always 0.
int GenerateCycloneVSources(const CCycloneVSettings& settings, const CCycloneVConfigs& configs,
                            const std::string& target, const std::string& outputFolder,
                            ZELKP_LOG_CALLBACK log);
