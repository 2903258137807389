#include "framework/util/XmlFileCheck.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int fd;
};

std::string TooLargeText() {
    return "the file is larger than " + std::to_string(kXmlMaxFileSize / (1024u * 1024u)) + " MiB";
}

// Line and column of a byte, both from 1; CR LF, CR and LF each end a line.
XmlFault FaultAt(std::string_view text, std::size_t position, std::string message) {
    XmlFault fault;
    fault.line = 1;
    fault.column = 1;
    for (std::size_t i = 0; i < position && i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++fault.line;
            fault.column = 1;
        } else if (text[i] != '\r') {
            ++fault.column;
        }
    }
    fault.message = std::move(message);
    return fault;
}

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The bytes that end an element's name for the property tree's parser. It takes every other byte into the
// name, quotes, '=' and '<' included, so "<\"a>" and "<a=\">" are start tags to it. TinyXML's names are
// shorter, and where the two differ TinyXML stops with an error.
constexpr std::array<bool, 256> kNameEnds = [] {
    std::array<bool, 256> ends{};
    ends[' '] = ends['\t'] = ends['\n'] = ends['\r'] = ends['/'] = ends['>'] = ends['?'] = true;
    return ends;
}();

// TinyXML reads an element only where '<' comes before a letter, '_' or a byte from 0x7F on; any other '<'
// begins a tag it does not know, which ends at the first '>'.
bool StartsTinyXmlName(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '_' || byte >= 0x7F;
}

// What a byte after the element's name is to a start tag.
enum class TagByte : unsigned char { Other, Space, Equals, Quote, End };

constexpr std::array<TagByte, 256> kTagBytes = [] {
    std::array<TagByte, 256> bytes{};
    bytes[' '] = bytes['\t'] = bytes['\n'] = bytes['\r'] = TagByte::Space;
    bytes['='] = TagByte::Equals;
    bytes['"'] = bytes['\''] = TagByte::Quote;
    bytes['>'] = TagByte::End;
    return bytes;
}();

struct StartTag {
    std::size_t end = std::string_view::npos; // its '>'; npos when the text ends within it
    int attributes = 0;
};

// The start tag at the '<' at i. Both parsers take a quote for the start of a value only after an
// attribute's '=' (white space between); any other quote is a byte of a name to the property tree's parser
// and an error to TinyXML. A quoted value is stepped over in one search.
StartTag ScanStartTag(std::string_view text, std::size_t i) {
    const std::size_t n = text.size();
    std::size_t j = i + 1;
    while (j < n && !kNameEnds[static_cast<unsigned char>(text[j])]) {
        ++j;
    }
    StartTag tag;
    bool afterEquals = false;
    for (; j < n; ++j) {
        switch (kTagBytes[static_cast<unsigned char>(text[j])]) {
        case TagByte::Other:
            afterEquals = false;
            break;
        case TagByte::Space:
            break;
        case TagByte::Equals:
            ++tag.attributes;
            afterEquals = true;
            break;
        case TagByte::Quote:
            if (afterEquals) {
                j = text.find(text[j], j + 1);
                if (j == std::string_view::npos) {
                    return tag;
                }
                afterEquals = false;
            }
            break;
        case TagByte::End:
            tag.end = j;
            return tag;
        }
    }
    return tag;
}

// Where the property tree's parser ends a document type declaration whose name ends at i: at the first '>'
// outside brackets, which nest; npos when the text ends first.
std::size_t DoctypeEnd(std::string_view text, std::size_t i) {
    int brackets = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '[') {
            ++brackets;
        } else if (c == ']' && brackets > 0) {
            --brackets;
        } else if (c == '>' && brackets == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

} // namespace

XmlFileRead ReadXmlFileBytes(const std::string& nativePath, std::string& text, XmlFault& fault) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes.
    FileDescriptor file(::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return XmlFileRead::CannotOpen;
    }
    if (status.st_size > static_cast<off_t>(kXmlMaxFileSize)) {
        fault = XmlFault{0, 0, TooLargeText()};
        return XmlFileRead::TooLarge;
    }
    text.clear();
    text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(file.fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return XmlFileRead::ReadError;
        }
        if (count == 0) {
            return XmlFileRead::Read;
        }
        // The file may grow while it is read.
        if (text.size() + static_cast<std::size_t>(count) > kXmlMaxFileSize) {
            fault = XmlFault{0, 0, TooLargeText()};
            return XmlFileRead::TooLarge;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

bool CheckXmlText(std::string_view text, const XmlCheckRules& rules, XmlFault& fault) {
    const std::size_t n = text.size();
    const bool tinyXml = rules.parser == XmlParser::TinyXml;
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    int depth = 0;
    auto fail = [&](std::size_t position, std::string message) {
        fault = FaultAt(text, position, std::move(message));
        return false;
    };
    auto outside = [&]() { return rules.strictOutsideRoot && depth == 0; };
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        return fail(0, "a UTF-16 file, which is not read");
    }
    // Both parsers take a zero byte for the end of the text and would quietly read what comes before it.
    if (std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        return fail(zero, "a zero byte in the file");
    }

    // Each construct is ended where the parser the text is for ends it: ending one too early would count
    // end tags that the parser never sees, ending one too late would miss start tags that it does see, and
    // either would let nesting past the limit.
    while (i < n) {
        if (text[i] != '<') {
            if (outside() && !IsXmlSpace(text[i])) {
                return fail(i, "text outside the root element");
            }
            if (depth == 0) {
                ++i;
            } else {
                std::size_t next = text.find('<', i);
                i = next == std::string_view::npos ? n : next;
            }
            continue;
        }
        // What follows '<' is told by its next bytes, compared one by one: the scan meets every tag.
        const char next = i + 1 < n ? text[i + 1] : '\0';
        const bool bang = next == '!';
        if (bang && i + 3 < n && text[i + 2] == '-' && text[i + 3] == '-') {
            std::size_t end = text.find("-->", i + 4);
            if (end == std::string_view::npos) {
                return outside() ? fail(i, "a comment that is not closed") : true;
            }
            i = end + 3;
        } else if (bang && i + 2 < n && text[i + 2] == '[' && text.substr(i, 9) == "<![CDATA[") {
            if (outside()) {
                return fail(i, "text outside the root element");
            }
            std::size_t end = text.find("]]>", i + 9);
            if (end == std::string_view::npos) {
                return true;
            }
            i = end + 3;
        } else if (next == '?' && !tinyXml) {
            // The declaration and every processing instruction end at "?>".
            std::size_t end = text.find("?>", i + 2);
            if (end == std::string_view::npos) {
                return true;
            }
            i = end + 2;
        } else if (next == '?') {
            // TinyXML ends a declaration it does not know at the first '>'.
            std::size_t end = text.find('>', i + 2);
            if (outside() && (end == std::string_view::npos || text[end - 1] != '?')) {
                return fail(i, "a declaration that is not closed");
            }
            if (end == std::string_view::npos) {
                return true;
            }
            i = end + 1;
        } else if (bang) {
            // TinyXML ends every other "<!" tag at the first '>', the property tree's parser only a document
            // type declaration at the first one outside its brackets.
            const bool doctype =
                !tinyXml && text.substr(i, 9) == "<!DOCTYPE" && i + 9 < n && IsXmlSpace(text[i + 9]);
            std::size_t end = doctype ? DoctypeEnd(text, i + 10) : text.find('>', i + 2);
            if (end == std::string_view::npos) {
                return outside() ? fail(i, "a document type declaration that is not closed") : true;
            }
            i = end + 1;
        } else if (next == '/') {
            if (outside()) {
                return fail(i, "an end tag outside the root element");
            }
            depth = depth > 0 ? depth - 1 : 0;
            std::size_t end = text.find('>', i + 2);
            if (end == std::string_view::npos) {
                return true;
            }
            i = end + 1;
        } else if (i + 1 < n && (tinyXml ? StartsTinyXmlName(next) : !IsXmlSpace(next) && next != '>')) {
            const StartTag tag = ScanStartTag(text, i);
            if (tag.attributes > kXmlMaxAttributes) {
                return fail(i,
                            "more than " + std::to_string(kXmlMaxAttributes) + " attributes on one element");
            }
            if (tag.end == std::string_view::npos) {
                return true; // a tag cut off: the parser tells where
            }
            if (text[tag.end - 1] != '/') {
                ++depth;
                if (depth > kXmlMaxDepth) {
                    return fail(i, "elements nested deeper than " + std::to_string(kXmlMaxDepth) + " levels");
                }
            }
            i = tag.end + 1;
        } else {
            if (outside()) {
                return fail(i, "text outside the root element");
            }
            if (!tinyXml) {
                ++i; // no element name: the parser stops here
                continue;
            }
            // A tag TinyXML does not know.
            std::size_t end = text.find('>', i + 1);
            if (end == std::string_view::npos) {
                return true;
            }
            i = end + 1;
        }
    }
    return true;
}
