// The chip table: the chips of one vendor, family and processor core that the plug-in can configure, each
// with its markup file and target boards, read from the chip-description file.
#pragma once

#include <string>
#include <vector>

struct ChipDescription;

struct ChipTarget {
    std::string name;
    std::string init_project; // file name of the board's project template
};

struct ChipEntry {
    using Targets = std::vector<ChipTarget>;

    // The first target of that name (compared exactly), or the end of targets.
    Targets::const_iterator FindTarget(const std::string& targetName) const;

    const ChipDescription* owner = nullptr; // the table that read the entry; the chip's core is its core
    std::string name;
    std::string quarn_file; // relative to the folder of the chip-description file
    std::string description;
    Targets targets;
};

struct ChipDescription {
    using Chips = std::vector<ChipEntry>;

    // The first chip of that name (compared exactly), or the end of chips.
    Chips::const_iterator FindChip(const std::string& chipName) const;

    Chips chips;
    std::string vendor;
    std::string family;
    std::string core;
};

// Reads the file at a Windows-form path into the table: the chips are replaced, vendor, family and core
// only by the attributes the root carries. False with error set, and the table untouched, when the file
// cannot be opened or is not well-formed.
bool LoadChipFile(std::string& error, const std::string& path, ChipDescription& table);
