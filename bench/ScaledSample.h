// The sample installation made larger for the scaling benchmark: at a factor N, the chip the sample project
// names (5CSEBA5: two cores, two UART channels, one Ethernet controller) becomes "5CSEBA5-xN" with 2N cores,
// 2N UART channels and N Ethernet controllers, in a markup whose chip list holds N copies of the sample's
// chips, whose side file holds 2N Ethernet channels, and whose generation lists name every core; the
// project names that chip and holds a record for each of them. Each copy of a core, channel or controller is
// the sample's own of the same parity, renamed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct ScaledProject {
    int factor = 1;
    std::filesystem::path project; // native
};

// Writes folder/cfg, a copy of the sample's configuration folder (sampleTree/cfg) to which the chip file
// adds "5CSEBA5-xN" for every factor above 1, with its markup in Ferro/CycloneV/xN/, and the projects in
// folder/projects; factor 1 is the sample project itself. Throws when a sample file cannot be read.
std::vector<ScaledProject> WriteScaledSamples(const std::filesystem::path& sampleTree,
                                              const std::filesystem::path& folder,
                                              const std::vector<int>& factors);

} // namespace bench
