// The text of an XML file for a property tree, in the property tree writer's form: an XML declaration
// naming "utf-8", two blanks of indentation per level, attributes in the tree's order, "<name/>" for an
// element without text or children. The file's reader (CTVKXmlReader) trims white space at both ends of an
// element's text and shortens every run of white space inside it to one blank, so a text that this would
// change is written as CDATA, which the reader takes as it stands; every other text is written with the
// writer's escapes.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>

std::string XmlFileText(const boost::property_tree::ptree& tree);
