/*
 * Keeps a driver record filled from a markup subtree. ReadXml empties the record, walks the
 * children once and hands the two file-list tags to ReadFileList, which appends and leaves
 * clearing to its caller. Both copy operations go through Assign, so a new member needs a line
 * there and in Clear.
 */
#include "model/quarn/ZELKDeviceDriver.h"

namespace CPU {

CZELKDeviceDriver::CZELKDeviceDriver() = default;

CZELKDeviceDriver::CZELKDeviceDriver(const CZELKDeviceDriver& other) {
    // During construction the virtual call resolves to this class's Assign, so an override in a
    // derived class does not run here.
    Assign(other);
}

CZELKDeviceDriver& CZELKDeviceDriver::operator=(const CZELKDeviceDriver& other) {
    Assign(other);
    return *this;
}

CZELKDeviceDriver::~CZELKDeviceDriver() = default;

void CZELKDeviceDriver::Clear() {
    init.clear();
    scriptFiles.clear();
    copyFiles.clear();
    operations.clear();
}

void CZELKDeviceDriver::ReadXml(const boost::property_tree::ptree& node) {
    // Without this, a second read would append its operations after the old ones and shift their
    // indexes, and an absent init would leave the old text standing.
    Clear();
    for (const auto& [tag, child] : node) {
        if (tag == "init") {
            init = child.data();
        } else if (tag == "operation") {
            operations.push_back(child.data());
        } else if (tag == "ScriptFiles") {
            ReadFileList(scriptFiles, child);
        } else if (tag == "CopyFiles") {
            ReadFileList(copyFiles, child);
        }
    }
}

void CZELKDeviceDriver::Assign(const CZELKDeviceDriver& other) {
    if (this == &other) {
        return;
    }
    init = other.init;
    scriptFiles = other.scriptFiles;
    copyFiles = other.copyFiles;
    operations = other.operations;
}

void ReadDeviceDriver(const boost::property_tree::ptree& node, CZELKDeviceDriver& driver) {
    driver.ReadXml(node);
}

void ReadFileList(std::vector<std::string>& list, const boost::property_tree::ptree& node) {
    for (const auto& [tag, child] : node) {
        if (tag == "file") {
            list.push_back(child.data());
        }
    }
}

} // namespace CPU
