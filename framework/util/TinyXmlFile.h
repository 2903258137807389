// Reading an XML file with TinyXML, and the error text the TinyXML readers report.
#pragma once

#include <tinyxml.h>

#include <string>

// Loads the file at a Windows-form path into the document (default encoding detection); false when it
// cannot be opened or is not well-formed, with the document's error state telling why. Only a regular file
// can be opened: a folder, a named pipe or a device "Failed to open file". Before TinyXML parses, the
// text is checked (XmlFileCheck.h): a file beyond the limits of size, nesting or attributes, text outside
// the root element and a declaration or comment that is not closed are refused, and error receives the
// reader's text naming the cause; for every other failure it receives TinyXmlErrorText. error is left
// alone on success.
bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& windowsPath, std::string& error);

// The same without the text; a refusal of the check leaves the document in TinyXML's generic error state.
bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& windowsPath);

// "XMLException Error at file \"<path>\", line <l>, column <c>\n   Message: <description>" from the
// document's error state. TinyXML counts the line and column from 1 and gives 0 when the error has no place
// in the text, as for a file that cannot be opened.
std::string TinyXmlErrorText(const TiXmlDocument& document, const std::string& path);

// The text of the element's first child when that is a text node; empty otherwise, also for no element.
std::string TinyXmlElementText(const TiXmlElement* element);
