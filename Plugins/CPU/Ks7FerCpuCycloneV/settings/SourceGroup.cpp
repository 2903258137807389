/*
 * Empties a group of generation files and fills its two lists from a node's direct children;
 * reading appends, so a reused group needs Clear first.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/SourceGroup.h"

#include "model/quarn/ZELKDeviceDriver.h"

void SourceGroup::Clear() {
    dir.clear();
    scriptFiles.clear();
    copyFiles.clear();
}

void SourceGroup::ReadLists(const boost::property_tree::ptree& node) {
    for (const auto& [tag, child] : node) {
        if (tag == "ScriptFiles") {
            CPU::ReadFileList(scriptFiles, child);
        } else if (tag == "CopyFiles") {
            CPU::ReadFileList(copyFiles, child);
        }
    }
}
