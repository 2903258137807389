#include "framework/util/TVKXmlReader.h"

#include "framework/util/XmlErrorBox.h"
#include "framework/util/XmlFileCheck.h"
#include "platform/win32/Path.h"

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {

namespace xml = boost::property_tree::xml_parser;

namespace rapidxml = boost::property_tree::detail::rapidxml;

using Tree = boost::property_tree::ptree;

// Turns the parsed document into the property tree that read_xml_node makes of it with no_comments: an
// element a child of its name, its attributes the children of "<xmlattr>" with their values as data, its
// texts and CDATA sections one after the other as its data. The tree has only a copying push_back, and
// read_xml_node makes two more copies of an empty tree for every element and attribute; here each new
// child is copied from one empty child of its name, made once for the file.
class TreeBuilder {
public:
    void Append(rapidxml::xml_node<char>* node, Tree& tree) {
        switch (node->type()) {
        case rapidxml::node_element: {
            Tree& element = tree.push_back(Empty({node->name(), node->name_size()}))->second;
            if (rapidxml::xml_attribute<char>* attribute = node->first_attribute()) {
                Tree& attributes = element.push_back(Empty(m_attributes))->second;
                for (; attribute != nullptr; attribute = attribute->next_attribute()) {
                    Tree& value =
                        attributes.push_back(Empty({attribute->name(), attribute->name_size()}))->second;
                    value.data().assign(attribute->value(), attribute->value_size());
                }
            }
            for (rapidxml::xml_node<char>* child = node->first_node(); child != nullptr;
                 child = child->next_sibling()) {
                Append(child, element);
            }
            break;
        }
        case rapidxml::node_data:
        case rapidxml::node_cdata:
            tree.data().append(node->value(), node->value_size());
            break;
        default:
            break;
        }
    }

private:
    const Tree::value_type& Empty(std::string_view name) {
        auto found = m_empty.find(name);
        if (found == m_empty.end()) {
            auto made = std::make_unique<Tree::value_type>(
                std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple());
            const std::string_view key = made->first;
            found = m_empty.emplace(key, std::move(made)).first;
        }
        return *found->second;
    }

    const std::string m_attributes = xml::xmlattr<std::string>();
    // By their names, which they hold.
    std::unordered_map<std::string_view, std::unique_ptr<Tree::value_type>> m_empty;
};

// What read_xml does after copying its stream into a buffer, done on the text that is already in memory:
// the copy through a stream's iterator cost more than the parse itself. With the parser's flags of
// read_xml's trim_whitespace | no_comments (Flags) or of its no_comments alone (0), the tree and the errors
// are read_xml's. The tree is handed over by swapping: a property tree has no move, and its copy costs as
// much as the parse.
template <int Flags>
void ParseXmlText(std::string& text, boost::property_tree::ptree& tree) {
    // The parser works in place on a zero-terminated buffer.
    text.push_back('\0');
    try {
        rapidxml::xml_document<char> document;
        document.parse<Flags>(text.data());
        boost::property_tree::ptree local;
        TreeBuilder builder;
        for (rapidxml::xml_node<char>* child = document.first_node(); child != nullptr;
             child = child->next_sibling()) {
            builder.Append(child, local);
        }
        tree.swap(local);
    } catch (const rapidxml::parse_error& error) {
        const char* where = error.where<char>();
        const char* begin = text.data();
        const long line = static_cast<long>(std::count(begin, where, '\n') + 1);
        throw xml::xml_parser_error(error.what(), "", static_cast<unsigned long>(line));
    }
}

constexpr int kTrimmed = rapidxml::parse_normalize_whitespace | rapidxml::parse_trim_whitespace;

bool HasChildElements(const boost::property_tree::ptree& node) {
    for (const auto& [key, child] : node) {
        if (key != xml::xmlattr<std::string>()) {
            return true;
        }
    }
    return false;
}

// Gives each element of trimmed without child elements the text of its twin in written, the same file read
// without trimming: the two trees hold the same elements and attributes in the same order.
void TakeWrittenTexts(boost::property_tree::ptree& trimmed, const boost::property_tree::ptree& written) {
    auto from = written.begin();
    for (auto& [key, child] : trimmed) {
        if (from == written.end() || from->first != key) {
            return;
        }
        if (key != xml::xmlattr<std::string>()) {
            if (HasChildElements(child)) {
                TakeWrittenTexts(child, from->second);
            } else {
                child.data() = from->second.data();
            }
        }
        ++from;
    }
}

// Parses text, which the parser overwrites.
void ParseXmlText(std::string& text, CTVKXmlReader::Texts texts, boost::property_tree::ptree& tree) {
    if (texts == CTVKXmlReader::Texts::Trimmed) {
        ParseXmlText<kTrimmed>(text, tree);
        return;
    }
    std::string copy = text;
    boost::property_tree::ptree trimmed;
    ParseXmlText<kTrimmed>(copy, trimmed);
    boost::property_tree::ptree written;
    ParseXmlText<0>(text, written);
    TakeWrittenTexts(trimmed, written);
    tree.swap(trimmed);
}

// The bytes of a file to read, kept with their capacity from one read to the next. Every open frees the
// trees of the project before it and then reads three files: a request for a large block right then makes
// the allocator first merge every small block just freed, a tenth of the open. A buffer grown past what
// a markup or project file of the usual size needs is given back after its read.
constexpr std::size_t kKeptBufferSize = std::size_t{1} << 20;

class ReadBuffer {
public:
    ReadBuffer() : m_text(Kept()) {}
    ~ReadBuffer() {
        if (m_text.capacity() > kKeptBufferSize) {
            std::string().swap(m_text);
        }
    }
    ReadBuffer(const ReadBuffer&) = delete;
    ReadBuffer& operator=(const ReadBuffer&) = delete;

    std::string& Text() { return m_text; }

private:
    static std::string& Kept() {
        thread_local std::string kept;
        return kept;
    }
    std::string& m_text;
};

} // namespace

CTVKXmlReader::CTVKXmlReader(const char* path) : path(path != nullptr ? path : "") {}

CTVKXmlReader::~CTVKXmlReader() = default;

bool CTVKXmlReader::Read(std::string& error, Texts texts) {
    ReadBuffer buffer;
    std::string& text = buffer.Text();
    XmlFault fault;
    unsigned long line = 0;
    std::string message;
    // Only a regular file opens: a folder cannot be opened as a file on the plug-in's home system either,
    // and a named pipe would block.
    switch (ReadXmlFileBytes(platform::ToNativePath(path), text, fault)) {
    case XmlFileRead::Read:
        if (!CheckXmlText(text, XmlCheckRules{}, fault)) {
            line = static_cast<unsigned long>(fault.line);
            message = fault.message;
        } else {
            try {
                ParseXmlText(text, texts, tree);
                return true;
            } catch (const xml::xml_parser_error& e) {
                line = e.line();
                message = e.message();
            }
        }
        break;
    case XmlFileRead::CannotOpen:
        message = "cannot open file";
        break;
    case XmlFileRead::ReadError:
        message = "read error";
        break;
    case XmlFileRead::TooLarge:
        message = fault.message;
        break;
    }
    ShowXmlError(error, path, line, message);
    return false;
}
