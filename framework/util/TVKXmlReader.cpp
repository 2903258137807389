#include "framework/util/TVKXmlReader.h"

#include "platform/win32/MessageBox.h"
#include "platform/win32/Path.h"

#include <boost/property_tree/xml_parser.hpp>

#include <filesystem>
#include <fstream>
#include <ios>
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
    const std::string native = platform::ToNativePath(path);

    std::string text;
    std::error_code ignored;
    // A folder cannot be opened as a file on the plug-in's home system either.
    std::ifstream stream;
    if (!std::filesystem::is_directory(native, ignored)) {
        stream.open(native);
    }
    if (!stream.is_open()) {
        text = ErrorText(path, 0, "cannot open file");
    } else {
        try {
            boost::property_tree::ptree parsed;
            xml::read_xml(stream, parsed, xml::trim_whitespace | xml::no_comments);
            tree.swap(parsed);
            return true;
        } catch (const xml::xml_parser_error& e) {
            text = ErrorText(path, e.line(), e.message());
        } catch (const std::ios_base::failure&) {
            // The stream library reports a failing read by throwing where the parser expects a bad state.
            text = ErrorText(path, 0, "read error");
        }
    }
    error = text;
    MessageBoxA(nullptr, error.c_str(), nullptr, MB_ICONERROR);
    return false;
}
