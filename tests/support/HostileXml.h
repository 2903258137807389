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
