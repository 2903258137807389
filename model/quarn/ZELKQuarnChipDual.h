// One chip of the CPU markup's chips list: its peripheral counts, target boards, cores with their memory
// regions and linker ranges, and its file lists. A member of the CPU settings, never a child element.
#pragma once

#include "model/quarn/ZELKQuarnLinker.h"
#include "model/quarn/ZELKQuarnOther.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace QUARN {

class CZELKQuarnChipDual : public CZELKQuarnOther {
public:
    // A target board of the chip.
    struct Target {
        std::string name;
        std::string initProject;
        std::vector<std::string> copyFiles;
    };

    // A core of the chip, named as the processor core's CoreName.
    struct Core {
        Core();
        // Name empty, numbers 0, lists empty.
        void Reset();

        std::string name;
        std::uint32_t flashLocation = 0;
        std::uint32_t flashSize = 0;
        std::uint32_t sramLocation = 0;
        std::uint32_t sramSize = 0;
        std::vector<std::string> copyFiles;
        std::vector<std::string> scriptFiles;
        std::vector<CZELKQuarnLinker> linkers;
    };

    CZELKQuarnChipDual();
    ~CZELKQuarnChipDual() override;

    // Empties the counts, targets, chip file lists and cores; the name and port stay.
    void Clear() override;
    // Reads one chip element without clearing first. The first count read for a peripheral name stays,
    // across peripheral elements too; a later CopyFiles or ScriptFiles of the chip or a target replaces an
    // earlier one, while those of a core accumulate.
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override;
    // The counts of the chip that the markup does not name: "pin" 256 and "uart" 4, other entries kept.
    void SetDefaultPeripherals();
    // A copy of the first target of exactly that name, else a target that carries only the name.
    Target FindTarget(const std::string& name) const;
    // The first core of exactly that name, else cores.end().
    std::vector<Core>::const_iterator FindCore(const std::string& name) const;

    // name (the inherited one) is the chip's name.
    std::map<std::string, std::int32_t> peripherals;
    std::string port;
    std::vector<Target> targets;
    std::vector<std::string> copyFiles;
    std::vector<std::string> scriptFiles;
    std::vector<Core> cores;
};

} // namespace QUARN
