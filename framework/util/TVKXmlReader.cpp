#include "framework/util/TVKXmlReader.h"

#include "framework/util/XmlErrorBox.h"
#include "framework/util/XmlFileCheck.h"
#include "platform/win32/Path.h"

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>

namespace {

namespace xml = boost::property_tree::xml_parser;

// What read_xml does after copying its stream into a buffer, done on the text that is already in memory:
// the copy through a stream's iterator cost more than the parse itself. The flags are read_xml's
// trim_whitespace | no_comments, and the tree and the errors are the same.
void ParseXmlText(std::string text, boost::property_tree::ptree& tree) {
    namespace rapidxml = boost::property_tree::detail::rapidxml;
    // The parser works in place on a zero-terminated buffer.
    text.push_back('\0');
    try {
        rapidxml::xml_document<char> document;
        document.parse<rapidxml::parse_normalize_whitespace | rapidxml::parse_trim_whitespace>(text.data());
        boost::property_tree::ptree local;
        for (rapidxml::xml_node<char>* child = document.first_node(); child != nullptr;
             child = child->next_sibling()) {
            xml::read_xml_node(child, local, xml::trim_whitespace | xml::no_comments);
        }
        tree.swap(local);
    } catch (const rapidxml::parse_error& error) {
        const char* where = error.where<char>();
        const char* begin = text.data();
        const long line = static_cast<long>(std::count(begin, where, '\n') + 1);
        throw xml::xml_parser_error(error.what(), "", static_cast<unsigned long>(line));
    }
}

} // namespace

CTVKXmlReader::CTVKXmlReader(const char* path) : path(path != nullptr ? path : "") {}

CTVKXmlReader::~CTVKXmlReader() = default;

bool CTVKXmlReader::Read(std::string& error) {
    std::string text;
    XmlFault fault;
    unsigned long line = 0;
    std::string message;
    // Only a regular file opens: a folder cannot be opened as a file on the plug-in's home system either,
    // and a named pipe would block.
    switch (ReadXmlFileBytes(platform::ToNativePath(path), text, fault)) {
    case XmlFileRead::Read:
        if (!CheckXmlText(text, XmlCheckRules{}, fault)) {
            line = static_cast<unsigned long>(fault.line);
            message = fault.message;
        } else {
            try {
                ParseXmlText(std::move(text), tree);
                return true;
            } catch (const xml::xml_parser_error& e) {
                line = e.line();
                message = e.message();
            }
        }
        break;
    case XmlFileRead::CannotOpen:
        message = "cannot open file";
        break;
    case XmlFileRead::ReadError:
        message = "read error";
        break;
    case XmlFileRead::TooLarge:
        message = fault.message;
        break;
    }
    ShowXmlError(error, path, line, message);
    return false;
}
