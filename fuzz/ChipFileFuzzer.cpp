// Loads arbitrary bytes as the chip-description file, the way the plug-in's start reads the chips it
// configures, and looks up chips and boards as opening a project and the host's template question do.
// Loading must never crash, leak or hit undefined behaviour, whatever the bytes.
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/ChipDescription.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::SilenceMessageBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = fuzzsupport::FileIn("Chips.xml");
    fuzzsupport::Write(input, data, size);
    ChipDescription table;
    std::string error;
    if (!LoadChipFile(error, input, table)) {
        return 0;
    }
    std::size_t sink = table.vendor.size() + table.family.size() + table.core.size();
    for (const ChipEntry& chip : table.chips) {
        // Every chip found by its own name is the first of that name, and so is every target.
        auto found = table.FindChip(chip.name);
        if (found == table.chips.end() || found->name != chip.name || chip.owner != &table) {
            __builtin_trap();
        }
        for (const ChipTarget& target : chip.targets) {
            auto board = chip.FindTarget(target.name);
            if (board == chip.targets.end() || board->name != target.name) {
                __builtin_trap();
            }
            sink += board->init_project.size();
        }
        sink += chip.quarn_file.size() + chip.description.size();
    }
    // A second load over a filled table replaces its chips: the same bytes give the same count.
    const std::size_t count = table.chips.size();
    if (!LoadChipFile(error, input, table) || table.chips.size() != count) {
        __builtin_trap();
    }
    (void)sink;
    return 0;
}
