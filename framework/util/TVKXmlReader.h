// Reads one XML file into a property tree and tells the user at once when the file cannot be read.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>

class CTVKXmlReader {
public:
    // path is a Windows-form path; it is mapped to the native file only when the file is opened.
    explicit CTVKXmlReader(const char* path);
    virtual ~CTVKXmlReader();

    CTVKXmlReader(const CTVKXmlReader&) = delete;
    CTVKXmlReader& operator=(const CTVKXmlReader&) = delete;

    // Parses the file with white space trimmed and comments dropped. On success the tree holds the file
    // and error is untouched; otherwise the error text has been shown in a message box, is stored in error,
    // and the tree keeps what it held.
    bool Read(std::string& error);

    // Attributes are children of "<xmlattr>", element text is a node's data.
    boost::property_tree::ptree tree;

private:
    std::string path;
};
