/*
 * Turns one chip element into plain records held by value. ReadXml walks the direct children once
 * and picks a reader by exact tag; other tags are skipped, and the element factory takes no part.
 * ReadTarget and ReadCore each build a local record from their subtree and return it for
 * appending. File lists go through ReadFileList, which appends, so whoever wants replacement
 * clears the list first. FindTarget and FindCore then search the records in document order.
 */
#include "model/quarn/ZELKQuarnChipDual.h"

#include "framework/util/NumberText.h"
#include "model/quarn/MarkupValues.h"
#include "model/quarn/ZELKDeviceDriver.h"

namespace QUARN {

namespace {

using boost::property_tree::ptree;

// Writes both numbers whichever attributes are present: a second flash element that has only a
// size also sets the location back to 0.
void ReadRegion(const ptree& node, std::uint32_t& location, std::uint32_t& size) {
    location = HexOrDecToUInt32(ReadMarkupText(node, "<xmlattr>.location", "0"));
    size = HexOrDecToUInt32(ReadMarkupText(node, "<xmlattr>.size", "0"));
}

CZELKQuarnChipDual::Target ReadTarget(const ptree& node) {
    CZELKQuarnChipDual::Target target;
    target.name = ReadMarkupText(node, "<xmlattr>.name", "");
    for (const auto& [tag, child] : node) {
        if (tag == "init-project") {
            target.initProject = child.data();
        } else if (tag == "CopyFiles") {
            target.copyFiles.clear();
            CPU::ReadFileList(target.copyFiles, child);
        }
    }
    return target;
}

CZELKQuarnChipDual::Core ReadCore(const ptree& node, CZELKQuarnElement* owner) {
    CZELKQuarnChipDual::Core core;
    core.name = ReadMarkupText(node, "<xmlattr>.name", "");
    for (const QuarnEntry& child : node) {
        if (child.first == "flash") {
            ReadRegion(child.second, core.flashLocation, core.flashSize);
        } else if (child.first == "sram") {
            ReadRegion(child.second, core.sramLocation, core.sramSize);
        } else if (child.first == "CopyFiles") {
            // No clear here, unlike in ReadTarget: two CopyFiles children with two files each give
            // the core four entries.
            CPU::ReadFileList(core.copyFiles, child.second);
        } else if (child.first == "ScriptFiles") {
            CPU::ReadFileList(core.scriptFiles, child.second);
        } else if (child.first == "linker") {
            CZELKQuarnLinker linker;
            // The linker is given the chip as parent, since a Core is a plain record and not an
            // element.
            linker.ReadXml(child, owner);
            core.linkers.push_back(linker);
        }
    }
    return core;
}

} // namespace

CZELKQuarnChipDual::Core::Core() = default;

void CZELKQuarnChipDual::Core::Reset() {
    name.clear();
    flashLocation = 0;
    flashSize = 0;
    sramLocation = 0;
    sramSize = 0;
    copyFiles.clear();
    scriptFiles.clear();
    linkers.clear();
}

CZELKQuarnChipDual::CZELKQuarnChipDual() = default;
CZELKQuarnChipDual::~CZELKQuarnChipDual() = default;

// The port is left alone, so a chip that is cleared and read again without a port element still
// shows the earlier port.
void CZELKQuarnChipDual::Clear() {
    peripherals.clear();
    targets.clear();
    copyFiles.clear();
    scriptFiles.clear();
    cores.clear();
    CZELKQuarnOther::Clear();
}

void CZELKQuarnChipDual::ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) {
    this->parent = parent;
    const ptree& node = entry.second;
    name = ReadMarkupText(node, "<xmlattr>.name", "");
    for (const auto& [tag, child] : node) {
        if (tag == "peripheral") {
            // An element without attributes has no attribute node: it names no peripheral.
            if (auto attributes = child.get_child_optional("<xmlattr>")) {
                for (const auto& [attribute, value] : *attributes) {
                    // try_emplace leaves an existing entry untouched: uart="2" followed by a later
                    // uart="4" yields 2. Counts from an earlier read also win unless Clear runs in
                    // between.
                    peripherals.try_emplace(attribute, ParseMarkupInteger(value.data(), 0));
                }
            }
        } else if (tag == "CopyFiles") {
            copyFiles.clear();
            CPU::ReadFileList(copyFiles, child);
        } else if (tag == "ScriptFiles") {
            scriptFiles.clear();
            CPU::ReadFileList(scriptFiles, child);
        } else if (tag == "target") {
            targets.push_back(ReadTarget(child));
        } else if (tag == "port") {
            port = child.data();
        } else if (tag == "Core") {
            cores.push_back(ReadCore(child, this));
        }
    }
}

// Plain assignment, so existing "pin" and "uart" counts are overwritten. Run before ReadXml, the
// values 256 and 4 would stay in place of the markup's counts, because reading keeps the first
// entry.
void CZELKQuarnChipDual::SetDefaultPeripherals() {
    peripherals["pin"] = 256;
    peripherals["uart"] = 4;
}

// Returning by value means changes to the result do not reach targets, and an unknown name yields
// an empty initProject and no files instead of an error.
CZELKQuarnChipDual::Target CZELKQuarnChipDual::FindTarget(const std::string& name) const {
    for (const Target& target : targets) {
        if (target.name == name) {
            return target;
        }
    }
    return Target{name, {}, {}};
}

// The iterator points into cores, so it must be compared with cores.end() before use and becomes
// invalid after Clear or a ReadXml that appends a core.
std::vector<CZELKQuarnChipDual::Core>::const_iterator
CZELKQuarnChipDual::FindCore(const std::string& name) const {
    for (auto core = cores.begin(); core != cores.end(); ++core) {
        if (core->name == name) {
            return core;
        }
    }
    return cores.end();
}

} // namespace QUARN
