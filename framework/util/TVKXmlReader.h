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

    // How element texts are read. Trimmed: white space at both ends of each text trimmed and every run of
    // white space inside it shortened to one blank, as every reading of a file for its values does.
    // AsWritten: the text of an element without child elements exactly as the file holds it (white space,
    // line breaks and CDATA included), for a save that writes the file's other parts back as they were;
    // the white space between elements and the text of an element beside child elements as Trimmed.
    enum class Texts { Trimmed, AsWritten };

    // Parses the file with comments dropped, its texts read as given. On success the tree holds the file
    // and error is untouched; otherwise the error text has been shown in a message box, is stored in error,
    // and the tree keeps what it held.
    bool Read(std::string& error, Texts texts = Texts::Trimmed);

    // Attributes are children of "<xmlattr>", element text is a node's data.
    boost::property_tree::ptree tree;

private:
    std::string path;
};
