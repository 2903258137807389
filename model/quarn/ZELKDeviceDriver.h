// The device driver of one device category of the markup: its initialisation routine, its operation
// routines, the scripts that generate its sources and the sources copied beside them.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <vector>

namespace CPU {

class CZELKDeviceDriver {
public:
    CZELKDeviceDriver();
    CZELKDeviceDriver(const CZELKDeviceDriver& other);
    CZELKDeviceDriver& operator=(const CZELKDeviceDriver& other);
    virtual ~CZELKDeviceDriver();

    virtual void Clear();
    // Reads the subtree of a Driver element, always starting from an empty record: the last init child
    // counts, operation texts and the file texts of every ScriptFiles and CopyFiles child are appended in
    // document order. Tags are compared exactly; others are skipped.
    virtual void ReadXml(const boost::property_tree::ptree& node);
    virtual void Assign(const CZELKDeviceDriver& other);

    std::string init;
    std::vector<std::string> scriptFiles;
    std::vector<std::string> copyFiles;
    // In document order: an operation's position is its index in the answers.
    std::vector<std::string> operations;
};

// The reading of CZELKDeviceDriver::ReadXml, for the category readers.
void ReadDeviceDriver(const boost::property_tree::ptree& node, CZELKDeviceDriver& driver);

// Appends the text of every child of node whose tag is exactly "file", in document order, to list.
void ReadFileList(std::vector<std::string>& list, const boost::property_tree::ptree& node);

} // namespace CPU
