// One group of files for source generation: the scripts to run and the files to copy, with the output
// subfolder they go to.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <vector>

struct SourceGroup {
    // Empties the folder and both lists.
    void Clear();
    // Appends the file texts of every ScriptFiles and CopyFiles child of node, in document order, empty
    // texts included; other children are ignored. The folder is not touched.
    void ReadLists(const boost::property_tree::ptree& node);

    std::string dir; // output subfolder; empty for the Common group
    std::vector<std::string> scriptFiles;
    std::vector<std::string> copyFiles;
};
