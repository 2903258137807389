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

// What both parsers take as the first character of an element name.
bool StartsName(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '_' || byte == ':' ||
           byte >= 0x80;
}

// The bytes that end a plain run inside a start tag: the quotes, '=' and '>'.
constexpr std::array<bool, 256> kStartTagStops = [] {
    std::array<bool, 256> stops{};
    stops['"'] = stops['\''] = stops['='] = stops['>'] = true;
    return stops;
}();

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
            std::size_t end = text.find("]]>", i);
            if (end == std::string_view::npos) {
                return true;
            }
            i = end + 3;
        } else if (next == '?') {
            // TinyXML ends a declaration it does not know at the first '>'; ending there too can only
            // count more elements than a parser sees, never fewer.
            std::size_t end = text.find('>', i + 2);
            if (outside() && (end == std::string_view::npos || text[end - 1] != '?')) {
                return fail(i, "a declaration that is not closed");
            }
            if (end == std::string_view::npos) {
                return true;
            }
            i = end + 1;
        } else if (bang) {
            std::size_t end = text.find('>', i + 2);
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
        } else if (i + 1 < n && StartsName(next)) {
            // A start tag: its end is the first '>' outside quotes. Only four bytes matter inside it, so
            // the scan steps over everything else by a table and over a quoted value in one search.
            std::size_t j = i + 2;
            int attributes = 0;
            for (; j < n; ++j) {
                const char c = text[j];
                if (!kStartTagStops[static_cast<unsigned char>(c)]) {
                    continue;
                }
                if (c == '=') {
                    ++attributes;
                } else if (c == '>') {
                    break;
                } else {
                    const std::size_t close = text.find(c, j + 1);
                    j = close == std::string_view::npos ? n - 1 : close;
                }
            }
            if (attributes > kXmlMaxAttributes) {
                return fail(i,
                            "more than " + std::to_string(kXmlMaxAttributes) + " attributes on one element");
            }
            if (j >= n) {
                return true; // a tag cut off: the parser tells where
            }
            if (text[j - 1] != '/') {
                ++depth;
                if (depth > kXmlMaxDepth) {
                    return fail(i, "elements nested deeper than " + std::to_string(kXmlMaxDepth) + " levels");
                }
            }
            i = j + 1;
        } else {
            if (outside()) {
                return fail(i, "text outside the root element");
            }
            ++i;
        }
    }
    return true;
}
