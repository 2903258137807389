// Reading an XML file's bytes safely and checking them against the limits of the XML readers before a
// parser sees them. Both parsers recurse once per nesting level and TinyXML compares every attribute of an
// element with all those before it, so a hostile file could overflow the stack or take quadratic time;
// the check is one linear pass that refuses such a file first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Far above any real description, chip, markup or project file (they nest about ten levels and carry a
// handful of attributes), far below what the stack holds under the sanitizers.
inline constexpr std::size_t kXmlMaxFileSize = 64u * 1024u * 1024u;
inline constexpr int kXmlMaxDepth = 256;
inline constexpr int kXmlMaxAttributes = 256;

struct XmlFault {
    // Counted from 1; 0 when the fault has no place in the text (the file itself).
    int line = 0;
    int column = 0;
    // Empty when there is no fault.
    std::string message;
};

enum class XmlFileRead {
    Read,
    CannotOpen, // missing, a folder, a pipe or a device: anything but a regular file
    ReadError,
    TooLarge, // fault holds the reader's message
};

// Reads the whole file at a native path into text. Opening never blocks (a named pipe is refused, not
// waited on) and at most kXmlMaxFileSize bytes are taken.
XmlFileRead ReadXmlFileBytes(const std::string& nativePath, std::string& text, XmlFault& fault);

// The parser that is to read the text: the two end some constructs at different places.
enum class XmlParser {
    PropertyTree, // the property tree's parser (markup and project files)
    TinyXml,      // the description and chip files
};

struct XmlCheckRules {
    XmlParser parser = XmlParser::PropertyTree;
    // The parser itself would accept, as an element-less document, text or bytes outside the root element
    // and a declaration or comment that the file ends in: refuse them.
    bool strictOutsideRoot = false;
};

// One pass over the text: false with the fault when elements nest deeper than kXmlMaxDepth, an element has
// more than kXmlMaxAttributes attributes (TinyXML's check for a repeated attribute is quadratic), the text
// holds a zero byte or begins with a UTF-16 byte-order mark, or a rule is broken. Everything else, malformed
// or not, is left to the parser.
bool CheckXmlText(std::string_view text, const XmlCheckRules& rules, XmlFault& fault);
