// Reading an XML file with TinyXML, and the error text the TinyXML readers report.
#pragma once

#include <tinyxml.h>

#include <string>

// Loads the file at a Windows-form path into the document (default encoding detection); false when it
// cannot be opened or is not well-formed, with the document's error state telling why. A folder cannot be
// opened as a file.
bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& windowsPath);

// "XMLException Error at file \"<path>\", line <l>, column <c>\n   Message: <description>" from the
// document's error state. TinyXML counts the line and column from 1 and gives 0 when the error has no place
// in the text, as for a file that cannot be opened.
std::string TinyXmlErrorText(const TiXmlDocument& document, const std::string& path);

// The text of the element's first child when that is a text node; empty otherwise, also for no element.
std::string TinyXmlElementText(const TiXmlElement* element);
