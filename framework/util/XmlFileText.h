// The text of an XML file for a property tree, in the property tree writer's form: an XML declaration
// naming "utf-8", two blanks of indentation per level, attributes in the tree's order, "<name/>" for an
// element without text or children, every text with the writer's escapes. The plug-in's reader
// (CTVKXmlReader) trims white space at both ends of an element's text and shortens every run of white space
// inside it to one blank: inside the subtrees the caller names (nodes of the tree, the plug-in's own
// section of a file), a text that this would change is written as CDATA instead, which the reader takes as
// it stands. Outside them every text is written as the writer writes it, so that a part of the file that
// someone else wrote in that form is written back byte for byte.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <span>
#include <string>

std::string XmlFileText(const boost::property_tree::ptree& tree,
                        std::span<const boost::property_tree::ptree* const> exactTexts = {});
