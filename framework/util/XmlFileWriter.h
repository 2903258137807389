// Writes a property tree as an XML file so that the file is never left half-written: the whole text goes to
// a temporary file in the same folder, which then replaces the file and takes its permissions.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <span>
#include <string>

// The tree's text (XmlFileText, CDATA where needed inside the subtrees exactTexts names) into the file at the
// Windows-form path (through a symbolic link, the file it names). Only a text that the plug-in's readers take
// back is written: one holding a control character that XML does not allow, or larger than kXmlMaxFileSize,
// is refused before the file is touched, with a message naming the cause. False when the file is not written,
// with that message, "cannot open file" when it, or a file beside it, cannot be opened for writing, and
// "write error" when writing fails on the way (a full disk, a size limit); the file then stays exactly as it
// was.
bool WriteXmlFile(const char* path, const boost::property_tree::ptree& tree, std::string& message,
                  std::span<const boost::property_tree::ptree* const> exactTexts = {});
