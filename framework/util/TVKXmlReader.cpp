#include "framework/util/TVKXmlReader.h"

#include "framework/util/XmlFileCheck.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Path.h"

#include <boost/property_tree/xml_parser.hpp>

#include <sstream>

namespace {

// The user sees the path as the plug-in knows it, not the native file name.
std::string ErrorText(const std::string& path, unsigned long line, const std::string& message) {
    std::ostringstream text;
    text << "XMLException Error at file \"" << path << "\", line " << line << "\n  Message: " << message;
    return text.str();
}

} // namespace

CTVKXmlReader::CTVKXmlReader(const char* path) : path(path != nullptr ? path : "") {}

CTVKXmlReader::~CTVKXmlReader() = default;

bool CTVKXmlReader::Read(std::string& error) {
    namespace xml = boost::property_tree::xml_parser;
    std::string text;
    XmlFault fault;
    // Only a regular file opens: a folder cannot be opened as a file on the plug-in's home system either,
    // and a named pipe would block.
    switch (ReadXmlFileBytes(platform::ToNativePath(path), text, fault)) {
    case XmlFileRead::Read:
        if (!CheckXmlText(text, XmlCheckRules{}, fault)) {
            error = ErrorText(path, static_cast<unsigned long>(fault.line), fault.message);
        } else {
            try {
                std::istringstream stream(std::move(text));
                boost::property_tree::ptree parsed;
                xml::read_xml(stream, parsed, xml::trim_whitespace | xml::no_comments);
                tree.swap(parsed);
                return true;
            } catch (const xml::xml_parser_error& e) {
                error = ErrorText(path, e.line(), e.message());
            }
        }
        break;
    case XmlFileRead::CannotOpen:
        error = ErrorText(path, 0, "cannot open file");
        break;
    case XmlFileRead::ReadError:
        error = ErrorText(path, 0, "read error");
        break;
    case XmlFileRead::TooLarge:
        error = ErrorText(path, 0, fault.message);
        break;
    }
    MessageBoxA(nullptr, error.c_str(), nullptr, MB_ICONERROR);
    return false;
}
