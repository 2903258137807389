#include "framework/util/XmlFileCheck.h"

#include "platform/win32/FileContents.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace {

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

bool IsDisallowedByte(unsigned char c) {
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// The characters XML allows: tab, line feed, carriage return and U+0020 to U+10FFFF without the surrogates,
// U+FFFE and U+FFFF.
bool IsXmlCharacter(std::uint32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

int DigitValue(char c, bool hexadecimal) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (hexadecimal && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (hexadecimal && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The start of a reference as the file has it, for a message: its first bytes, the byte it went wrong
// at when that is a plain one.
std::string AsWritten(std::string_view text, std::size_t at, std::size_t stop) {
    constexpr std::size_t kShown = 16;
    if (stop < text.size() && text[stop] >= 0x20 && text[stop] < 0x7F) {
        ++stop;
    }
    const std::string_view written = text.substr(at, stop - at);
    return written.size() <= kShown ? std::string(written) : std::string(written.substr(0, kShown)) + "...";
}

// Both parsers turn "&#N;" and "&#xH;" into the character they name, without asking whether XML allows
// it, and the property tree's parser takes any hexadecimal digit in a decimal reference, "&#;" for a zero
// and a value that overflows modulo 2^64. A reference at the '&' at i passes only as XML writes one:
// decimal digits, or 'x' and hexadecimal digits, then ';', naming a character XML allows.
bool CheckReference(std::string_view text, std::size_t i, std::string& message) {
    const std::size_t n = text.size();
    if (i + 1 >= n || text[i + 1] != '#') {
        return true; // an entity by name or a lone '&': the parser's business
    }
    std::size_t p = i + 2;
    const bool hexadecimal = p < n && text[p] == 'x';
    if (hexadecimal) {
        ++p;
    }
    const std::size_t digits = p;
    // Any number of digits: the value stops growing once it is beyond every character.
    constexpr std::uint32_t kBeyond = 0x110000;
    std::uint32_t code = 0;
    for (int digit = 0; p < n && (digit = DigitValue(text[p], hexadecimal)) >= 0; ++p) {
        code = std::min<std::uint32_t>(code * (hexadecimal ? 16 : 10) + static_cast<std::uint32_t>(digit),
                                       kBeyond);
    }
    const bool wellFormed = p > digits && p < n && text[p] == ';';
    if (wellFormed && IsXmlCharacter(code)) {
        return true;
    }
    message = wellFormed ? "a character reference to a character that XML does not allow: "
                         : "a character reference that is not well-formed: ";
    message += AsWritten(text, i, p);
    return false;
}

// The '&'s of the text in order, each looked at once however the parts around it are scanned.
class CharacterReferences {
public:
    explicit CharacterReferences(std::string_view text) : text(text), next(text.find('&')) {}

    // Checks the references that begin in [begin, end), where the parser decodes them; those before begin
    // are in parts it does not decode (markup, comments, CDATA, instructions). False with the first bad
    // one's place and message.
    bool Check(std::size_t begin, std::size_t end, std::size_t& at, std::string& message) {
        for (; next < end; next = text.find('&', next + 1)) {
            if (next >= begin && !CheckReference(text, next, message)) {
                at = next;
                return false;
            }
        }
        return true;
    }

private:
    std::string_view text;
    std::size_t next;
};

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

// TinyXML, in a file it reads as UTF-8, steps through an element's text and a quoted value by the length
// that a byte announces as the lead of a sequence, so that a '<' or a quote that follows such a byte within
// that length ends nothing; in other files, and the property tree's parser always, byte by byte.
std::size_t StepAt(std::string_view text, std::size_t p, bool utf8) {
    if (!utf8) {
        return 1;
    }
    const auto c = static_cast<unsigned char>(text[p]);
    return c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 1;
}

// The first c at or after from that the stepping lands on; npos when there is none.
std::size_t FindStepping(std::string_view text, std::size_t from, char c, bool utf8) {
    if (!utf8) {
        return text.find(c, from);
    }
    for (std::size_t p = from; p < text.size(); p += StepAt(text, p, true)) {
        if (text[p] == c) {
            return p;
        }
    }
    return std::string_view::npos;
}

// The length of the white space TinyXML sees at p, 0 for none: in a file it reads as UTF-8 also a byte-order
// mark and the bytes of U+FFFE and U+FFFF.
std::size_t TinyXmlSpaceAt(std::string_view text, std::size_t p, bool utf8) {
    if (IsXmlSpace(text[p])) {
        return 1;
    }
    const std::string_view three = text.substr(p, 3);
    return utf8 && (three == "\xEF\xBB\xBF" || three == "\xEF\xBF\xBE" || three == "\xEF\xBF\xBF") ? 3 : 0;
}

std::size_t SkipTinyXmlSpace(std::string_view text, std::size_t p, bool utf8) {
    for (std::size_t length = 0; p < text.size() && (length = TinyXmlSpaceAt(text, p, utf8)) > 0;) {
        p += length;
    }
    return p;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t k = 0; k < prefix.size(); ++k) {
        const char c = text[k];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[k]) {
            return false;
        }
    }
    return true;
}

// Where TinyXML ends a quoted value of its declaration that begins at p, after its closing quote; npos
// where it stops (the text ends first, or a character reference it cannot read). The value as TinyXML
// reads it goes to value when given. TinyXML reads a reference "&#" by searching the first ';' after it and
// reading digits back from there to the last 'x' (or '#') before it, so that a reference may hide a quote;
// it takes the low byte of the number, in a file not read as UTF-8 (the only one whose value is asked for).
std::size_t TinyXmlQuotedValueEnd(std::string_view text, std::size_t p, char quote, bool utf8,
                                  std::string* value) {
    const std::size_t n = text.size();
    while (p < n && text[p] != quote) {
        const std::size_t step = StepAt(text, p, utf8);
        if (step > 1 || text[p] != '&') {
            if (value != nullptr) {
                value->append(text.substr(p, step));
            }
            p += step;
            continue;
        }
        if (p + 2 >= n || text[p + 1] != '#') {
            // A named entity, or a '&' that begins none: TinyXML steps over that one and keeps nothing of it.
            static constexpr std::pair<std::string_view, char> kEntities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            std::size_t length = 1;
            for (const auto& [name, c] : kEntities) {
                if (text.substr(p, name.size()) == name) {
                    length = name.size();
                    if (value != nullptr) {
                        *value += c;
                    }
                    break;
                }
            }
            p += length;
            continue;
        }
        const bool hexadecimal = text[p + 2] == 'x';
        const std::size_t semicolon = text.find(';', p + (hexadecimal ? 3 : 2));
        if (semicolon == std::string_view::npos) {
            return std::string_view::npos;
        }
        unsigned low = 0; // the number modulo 256
        unsigned weight = 1;
        for (std::size_t q = semicolon - 1; text[q] != (hexadecimal ? 'x' : '#'); --q) {
            const int digit = DigitValue(text[q], hexadecimal);
            if (digit < 0) {
                return std::string_view::npos;
            }
            low = (low + weight * static_cast<unsigned>(digit)) & 0xFFu;
            weight = (weight * (hexadecimal ? 16u : 10u)) & 0xFFu;
        }
        if (value != nullptr) {
            *value += static_cast<char>(low);
        }
        p = semicolon + 1;
    }
    return p < n ? p + 1 : std::string_view::npos;
}

// Where TinyXML ends the declaration "<?xml" (in any case) at i: after its '>', or npos where it stops, at
// an error or the end of the text. After "version", "encoding" or "standalone" (in any case, as prefixes)
// it reads an attribute, whose quoted value may hold a '>'; any other word it steps over up to white space
// or '>'. The value of the last encoding attribute goes to encoding when given, as TinyXML keeps it: up to
// its first zero byte.
std::size_t TinyXmlDeclarationEnd(std::string_view text, std::size_t i, bool utf8, std::string* encoding) {
    const std::size_t n = text.size();
    std::size_t p = i + 5;
    while (p < n) {
        if (text[p] == '>') {
            return p + 1;
        }
        p = SkipTinyXmlSpace(text, p, utf8);
        const std::string_view rest = text.substr(std::min(p, n));
        const bool isVersion = StartsWithNoCase(rest, "version");
        if (isVersion || StartsWithNoCase(rest, "encoding") || StartsWithNoCase(rest, "standalone")) {
            std::string* value = !isVersion && StartsWithNoCase(rest, "encoding") ? encoding : nullptr;
            if (value != nullptr) {
                value->clear();
            }
            // The name: letters, digits, '_', '-', '.', ':' and every byte from 0x7F on.
            for (++p; p < n; ++p) {
                const auto c = static_cast<unsigned char>(text[p]);
                if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':' || c >= 0x7F)) {
                    break;
                }
            }
            p = SkipTinyXmlSpace(text, p, utf8);
            if (p >= n || text[p] != '=') {
                return std::string_view::npos;
            }
            p = SkipTinyXmlSpace(text, p + 1, utf8);
            if (p >= n) {
                return std::string_view::npos;
            }
            if (text[p] == '"' || text[p] == '\'') {
                p = TinyXmlQuotedValueEnd(text, p + 1, text[p], utf8, value);
                if (p == std::string_view::npos) {
                    return p;
                }
            } else {
                // A value without quotes ends at white space, '/' or '>'; a quote in it is an error.
                for (; p < n && !IsXmlSpace(text[p]) && text[p] != '/' && text[p] != '>'; ++p) {
                    if (text[p] == '"' || text[p] == '\'') {
                        return std::string_view::npos;
                    }
                    if (value != nullptr) {
                        *value += text[p];
                    }
                }
            }
            if (value != nullptr) {
                value->resize(std::min(value->size(), value->find('\0')));
            }
        } else {
            while (p < n && text[p] != '>' && !IsXmlSpace(text[p])) {
                ++p;
            }
        }
    }
    return std::string_view::npos;
}

// TinyXML reads a file as UTF-8 after a first declaration whose encoding is missing or empty or begins with
// "UTF-8" or "UTF8" in any case; after any other, byte by byte.
bool TinyXmlReadsAsUtf8(std::string_view encoding) {
    return encoding.empty() || StartsWithNoCase(encoding, "utf-8") || StartsWithNoCase(encoding, "utf8");
}

struct StartTag {
    std::size_t end = std::string_view::npos; // its '>'; npos when the text ends within it or on a fault
    int attributes = 0;
    std::size_t faultAt = std::string_view::npos; // a bad character reference in a value
    std::string fault;
};

// The start tag at the '<' at i. Both parsers take a quote for the start of a value only after an
// attribute's '=' (white space between); any other quote is a byte of a name to the property tree's parser
// and an error to TinyXML. A quoted value is stepped over in one search; its references are checked.
StartTag ScanStartTag(std::string_view text, std::size_t i, bool utf8, CharacterReferences& references) {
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
            if (utf8 && text[j] == '\xEF' && TinyXmlSpaceAt(text, j, true) > 0) {
                j += 2; // a byte-order mark, white space to TinyXML
                break;
            }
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
                const std::size_t close = FindStepping(text, j + 1, text[j], utf8);
                if (close == std::string_view::npos) {
                    return tag;
                }
                if (!references.Check(j + 1, close, tag.faultAt, tag.fault)) {
                    return tag;
                }
                j = close;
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
    switch (platform::ReadRegularFile(nativePath, kXmlMaxFileSize, text)) {
    case platform::FileRead::Read:
        return XmlFileRead::Read;
    case platform::FileRead::CannotOpen:
        return XmlFileRead::CannotOpen;
    case platform::FileRead::TooLarge:
        fault = XmlFault{0, 0, TooLargeText()};
        return XmlFileRead::TooLarge;
    case platform::FileRead::ReadError:
        break;
    }
    return XmlFileRead::ReadError;
}

std::size_t FindDisallowedXmlByte(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    // Blocks without a branch per byte, which the compiler turns into vector compares: the scan runs over
    // every byte of every file read and saved.
    constexpr std::size_t kBlock = 64;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        unsigned char found = 0;
        for (std::size_t k = 0; k < kBlock; ++k) {
            const unsigned char c = bytes[i + k];
            found |= static_cast<unsigned char>((c < 0x20) & (c != '\t') & (c != '\n') & (c != '\r'));
        }
        if (found != 0) {
            break;
        }
    }
    for (; i < n; ++i) {
        if (IsDisallowedByte(bytes[i])) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::string DisallowedXmlByteName(char byte) {
    if (byte == '\0') {
        return "a zero byte";
    }
    static const char kDigits[] = "0123456789ABCDEF";
    const auto value = static_cast<unsigned char>(byte);
    return std::string("a control character (0x") + kDigits[value >> 4] + kDigits[value & 0xF] + ")";
}

namespace {

// Where TinyXML begins to read a file as UTF-8: at its start when it begins with a byte-order mark, else
// after the first declaration outside the root element if TinyXML takes what that names for UTF-8, else
// nowhere.
enum class Utf8From { Start, FirstDeclaration, Never };

// One pass of the check for the parser the rules name; for TinyXML, as it reads the file from utf8From on.
bool Scan(std::string_view text, const XmlCheckRules& rules, Utf8From utf8From, XmlFault& fault) {
    const std::size_t n = text.size();
    const bool tinyXml = rules.parser == XmlParser::TinyXml;
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::size_t utf8At = utf8From == Utf8From::Start ? 0 : std::string_view::npos;
    int depth = 0;
    auto fail = [&](std::size_t position, std::string message) {
        fault = FaultAt(text, position, std::move(message));
        return false;
    };
    auto outside = [&]() { return rules.strictOutsideRoot && depth == 0; };
    CharacterReferences references(text);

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
                continue;
            }
            // Element text: the parsers decode its references.
            std::size_t next = FindStepping(text, i, '<', i >= utf8At);
            next = next == std::string_view::npos ? n : next;
            std::size_t at = 0;
            std::string message;
            if (!references.Check(i, next, at, message)) {
                return fail(at, std::move(message));
            }
            i = next;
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
            // TinyXML ends a declaration it does not know at the first '>', its own after the values of its
            // attributes.
            const bool declaration = StartsWithNoCase(text.substr(i), "<?xml");
            const bool namesEncoding = declaration && depth == 0 && utf8From == Utf8From::FirstDeclaration;
            std::string encoding;
            std::size_t end = text.find('>', i + 2);
            if (declaration) {
                const std::size_t after =
                    TinyXmlDeclarationEnd(text, i, i >= utf8At, namesEncoding ? &encoding : nullptr);
                end = after == std::string_view::npos ? after : after - 1;
            }
            if (outside() && (end == std::string_view::npos || text[end - 1] != '?')) {
                return fail(i, "a declaration that is not closed");
            }
            if (end == std::string_view::npos) {
                return true;
            }
            if (namesEncoding) {
                // The first one decides.
                utf8From = Utf8From::Never;
                utf8At = TinyXmlReadsAsUtf8(encoding) ? end + 1 : utf8At;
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
            StartTag tag = ScanStartTag(text, i, i >= utf8At, references);
            if (!tag.fault.empty()) {
                return fail(tag.faultAt, std::move(tag.fault));
            }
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

} // namespace

bool CheckXmlText(std::string_view text, const XmlCheckRules& rules, XmlFault& fault) {
    auto fail = [&](std::size_t position, std::string message) {
        fault = FaultAt(text, position, std::move(message));
        return false;
    };
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        return fail(0, "a UTF-16 file, which is not read");
    }
    // Both parsers take a zero byte for the end of the text and would quietly read what comes before it;
    // no other control character but tab, line feed and carriage return is XML anywhere in a file.
    if (std::size_t at = FindDisallowedXmlByte(text); at != std::string_view::npos) {
        return fail(at, DisallowedXmlByteName(text[at]) + " in the file");
    }
    if (rules.parser != XmlParser::TinyXml) {
        return Scan(text, rules, Utf8From::Never, fault);
    }
    return Scan(text, rules, text.starts_with("\xEF\xBB\xBF") ? Utf8From::Start : Utf8From::FirstDeclaration,
                fault);
}
