// Hostile files for the XML readers, made by the tests themselves: deep nesting, many attributes, huge
// values, entity bombs, byte-order marks, and files that are no regular files at all.
#pragma once

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

inline std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// levels elements <tag> inside each other, closed when closed is set.
inline std::string Nested(const std::string& tag, std::size_t levels, bool closed = true) {
    return Repeat("<" + tag + ">", levels) + (closed ? Repeat("</" + tag + ">", levels) : "");
}

// An element start tag <tag a0="0" a1="1" ...> with count attributes, not closed.
inline std::string WithAttributes(const std::string& tag, std::size_t count) {
    std::string text = "<" + tag;
    for (std::size_t i = 0; i < count; ++i) {
        text += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    }
    return text + ">";
}

// The classic exponential entity expansion, ten levels of ten: a reader that expanded it would need
// gigabytes.
inline std::string EntityBomb(const std::string& root, const std::string& inner) {
    std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " [\n<!ENTITY e0 \"boom\">\n";
    for (int level = 1; level < 10; ++level) {
        text += "<!ENTITY e" + std::to_string(level) + " \"" +
                Repeat("&e" + std::to_string(level - 1) + ";", 10) + "\">\n";
    }
    return text + "]>\n<" + root + ">" + inner + "&e9;</" + root + ">";
}

// UTF-16 little-endian with its byte-order mark: each ASCII character followed by a zero byte.
inline std::string Utf16(const std::string& ascii) {
    std::string text = "\xFF\xFE";
    for (char c : ascii) {
        text += c;
        text += '\0';
    }
    return text;
}

// What a case names instead of bytes written to a file.
enum class Special { None, Pipe, Device, Oversized };

// The Windows-form path of a named pipe, a character device or a sparse file one byte beyond the
// readers' 64 MiB, each of which a reader must refuse without blocking or reading it.
inline std::string SpecialFile(const TempFolder& folder, Special special) {
    switch (special) {
    case Special::Pipe: {
        const std::filesystem::path pipe = folder.path / "pipe.xml";
        EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        return folder.WindowsPath("pipe.xml");
    }
    case Special::Device:
        return "Z:\\dev\\zero";
    case Special::Oversized: {
        const std::string path = folder.Write("oversized.xml", "<a/>");
        std::filesystem::resize_file(folder.path / "oversized.xml", 64u * 1024u * 1024u + 1u);
        return path;
    }
    case Special::None:
        break;
    }
    return {};
}

// One hostile file: the name a test's table gives it, and its bytes or the special file that stands in
// their place.
struct HostileInput {
    const char* what = "";
    std::string bytes;
    Special special = Special::None;

    // The file in the folder, under the name unless it is special; its Windows-form path.
    std::string WriteInto(const TempFolder& folder, const std::string& name) const {
        return special == Special::None ? folder.Write(name, bytes) : SpecialFile(folder, special);
    }
};

// The hostile files the XML readers are held to, made around the root element and the content of a good
// file of the reader's kind. Each reader's test puts those its reader meets into its table, with what the
// reader makes of them; the inputs whose bytes depend on more than the root and the content are its own.
struct HostileInputs {
    HostileInputs(const std::string& root, const std::string& content) {
        const std::string good = "<" + root + ">" + content + "</" + root + ">";
        textAfterRoot = {"text after the root", good + "\njunk"};
        const std::string deepest = Repeat("<a>", 255) + Repeat("</a>", 255);
        nestedAsDeepAsAllowed = {"nested as deep as allowed",
                                 "<" + root + ">" + content + deepest + "</" + root + ">"};
        manyAttributes = {"200 000 attributes", WithAttributes(root, 200000)};
        entityBomb = {"an entity bomb", EntityBomb(root, content)};
        utf16 = {"UTF-16 with its mark", Utf16(good)};
        utf8WithMark = {"UTF-8 with its mark", "\xEF\xBB\xBF" + good};
        crlfLineEnds = {"CRLF line ends", "<" + root + ">\r\n" + content + "\r\n</" + root + ">\r\n"};
    }

    HostileInput textAfterRoot;
    HostileInput nestedAsDeepAsAllowed;
    HostileInput manyAttributes;
    HostileInput entityBomb;
    HostileInput utf16;
    HostileInput utf8WithMark;
    HostileInput crlfLineEnds;
    HostileInput spaceAfterComment{"a non-breaking space after a comment", "<!-- c -->\xC2\xA0"};
    HostileInput strayBytesAfterComment{"stray bytes after a comment", "<!-- c -->\n\xFE\xFD"};
    HostileInput cutInDeclaration{"cut off in the declaration", "<?xml version=\"1.0\""};
    HostileInput cutInComment{"cut off in a comment", "<?xml version=\"1.0\"?>\n<!-- c"};
    HostileInput empty{"empty", ""};
    HostileInput onlyDeclaration{"only a declaration", "<?xml version=\"1.0\"?>\n"};
    HostileInput pipe{"a named pipe", "", Special::Pipe};
    HostileInput device{"a device", "", Special::Device};
    HostileInput oversized{"larger than 64 MiB", "", Special::Oversized};
};

// What a reader of the description and chip files (TinyXML underneath) makes of a hostile file: whether it
// reads it; on failure the place of the fault, counted from 1 (0 where the reader names none), and the
// cause its text names; on success what the test reads from its result.
struct TinyXmlOutcome {
    bool ok;
    int line;
    int column;
    std::string message;
};

struct TinyXmlCase {
    HostileInput input;
    TinyXmlOutcome expected;
};

// The causes the readers' texts name for the files their limits refuse.
inline const std::string kNestedTooDeep = "elements nested deeper than 256 levels";
inline const std::string kTooManyAttributes = "more than 256 attributes on one element";
inline const std::string kTextOutsideTheRoot = "text outside the root element";

// Half a mebibyte of one letter: a text or an attribute value far larger than any real one.
inline std::string HugeValue() {
    return std::string(512u * 1024u, 'v');
}

// The text of the TinyXML readers (the description and chip files) for a file they refuse.
inline std::string TinyXmlErrorText(const std::string& path, int line, int column,
                                    const std::string& message) {
    return "XMLException Error at file \"" + path + "\", line " + std::to_string(line) + ", column " +
           std::to_string(column) + "\n   Message: " + message;
}

// Fails the test when the reader took a second or more.
class WithinASecond {
public:
    explicit WithinASecond(std::string what) : what(std::move(what)) {}
    ~WithinASecond() {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_LT(elapsed, std::chrono::seconds(1)) << what;
    }

private:
    std::string what;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

} // namespace testsupport
