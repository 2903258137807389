#include "framework/util/TinyXmlFile.h"

#include "framework/util/XmlFileCheck.h"
#include "platform/win32/Path.h"

namespace {

std::string ErrorText(const std::string& path, int line, int column, const std::string& message) {
    return "XMLException Error at file \"" + path + "\", line " + std::to_string(line) + ", column " +
           std::to_string(column) + "\n   Message: " + message;
}

// TinyXML steps over a multi-byte UTF-8 sequence by the length its lead byte announces, also when the text
// ends within it, and so reads up to three bytes past the terminating zero. The zeros after the text keep
// those reads inside the buffer, where they find the end of the text again.
constexpr std::size_t kParsePadding = 16;

// As TinyXML's own file loader does before parsing: CR LF and a lone CR become LF; then the padding.
std::string WithLineFeeds(const std::string& text) {
    std::string normalized;
    normalized.reserve(text.size() + kParsePadding);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            normalized += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            normalized += text[i];
        }
    }
    normalized.append(kParsePadding, '\0');
    return normalized;
}

} // namespace

bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& windowsPath, std::string& error) {
    std::string text;
    XmlFault fault;
    switch (ReadXmlFileBytes(platform::ToNativePath(windowsPath), text, fault)) {
    case XmlFileRead::Read:
        break;
    case XmlFileRead::CannotOpen:
    case XmlFileRead::ReadError:
        // The library's own state and text for a file it could not open.
        document.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        error = TinyXmlErrorText(document, windowsPath);
        return false;
    case XmlFileRead::TooLarge:
        document.SetError(TiXmlBase::TIXML_ERROR, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        error = ErrorText(windowsPath, fault.line, fault.column, fault.message);
        return false;
    }
    if (text.empty()) {
        // TinyXML's own answer for an empty file.
        document.SetError(TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        error = TinyXmlErrorText(document, windowsPath);
        return false;
    }
    // The check reads what TinyXML reads, line feeds and all (where a line ends and what a column is stays
    // the same).
    const std::string parsed = WithLineFeeds(text);
    if (!CheckXmlText(std::string_view(parsed).substr(0, parsed.size() - kParsePadding),
                      XmlCheckRules{.parser = XmlParser::TinyXml, .strictOutsideRoot = true}, fault)) {
        document.SetError(TiXmlBase::TIXML_ERROR, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        error = ErrorText(windowsPath, fault.line, fault.column, fault.message);
        return false;
    }
    document.Parse(parsed.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (document.Error()) {
        error = TinyXmlErrorText(document, windowsPath);
        return false;
    }
    return true;
}

bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& windowsPath) {
    std::string ignored;
    return LoadTinyXmlFile(document, windowsPath, ignored);
}

std::string TinyXmlErrorText(const TiXmlDocument& document, const std::string& path) {
    return ErrorText(path, document.ErrorRow(), document.ErrorCol(), document.ErrorDesc());
}

std::string TinyXmlElementText(const TiXmlElement* element) {
    const char* text = element != nullptr ? element->GetText() : nullptr;
    return text != nullptr ? text : "";
}
