// Markup fragments for tests: parsed from a text as the XML reader parses files.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <sstream>
#include <string>

namespace testsupport {

inline boost::property_tree::ptree ParseMarkup(const std::string& text) {
    namespace xml = boost::property_tree::xml_parser;
    std::istringstream stream(text);
    boost::property_tree::ptree tree;
    xml::read_xml(stream, tree, xml::trim_whitespace | xml::no_comments);
    return tree;
}

} // namespace testsupport
