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

// The first byte that XML allows nowhere in a file: a control character other than tab, line feed and
// carriage return (0x00 to 0x1F but 0x09, 0x0A and 0x0D); npos when there is none. Every byte from 0x20 on is
// allowed, so are code page 932 texts, trail bytes and all.
std::size_t FindDisallowedXmlByte(std::string_view text);

// Such a byte as messages name it: "a zero byte" or "a control character (0x1F)".
std::string DisallowedXmlByteName(char byte);

struct XmlCheckRules {
    XmlParser parser = XmlParser::PropertyTree;
    // The parser itself would accept, as an element-less document, text or bytes outside the root element
    // and a declaration or comment that the file ends in: refuse them.
    bool strictOutsideRoot = false;
};

// A linear pass over the text (for TinyXML as it reads it: as UTF-8 after a byte-order mark or from the
// first declaration that names UTF-8 or no encoding, else byte by byte), which ends every construct where
// the parser does: false with the fault when elements nest deeper than kXmlMaxDepth, an element has more
// than kXmlMaxAttributes attributes (TinyXML's check for a repeated attribute is quadratic), the text holds
// a byte FindDisallowedXmlByte finds or begins with a UTF-16 byte-order mark, a character reference in an
// element's text or an attribute's value (where the parsers decode them) is not well-formed or names a
// character that XML does not allow, or a rule is broken. Everything else, malformed or not, is left to the
// parser.
bool CheckXmlText(std::string_view text, const XmlCheckRules& rules, XmlFault& fault);
