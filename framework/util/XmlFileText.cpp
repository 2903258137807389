#include "framework/util/XmlFileText.h"

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <span>
#include <string_view>

namespace {

using boost::property_tree::ptree;

constexpr int kIndent = 2;

bool IsWhite(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

// Whether the reader gives the text back as it is: no white space at either end, and no white space inside
// but single blanks.
bool ReadsBackAsItIs(std::string_view text) {
    if (text.empty()) {
        return true;
    }
    if (IsWhite(text.front()) || IsWhite(text.back())) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsWhite(text[i]) && (text[i] != ' ' || IsWhite(text[i + 1]))) {
            return false;
        }
    }
    return true;
}

// A CDATA section cannot hold "]]>": such a text goes into one section after another, split between "]]"
// and ">".
void AppendCData(std::string& out, std::string_view text) {
    out += "<![CDATA[";
    for (std::size_t end = text.find("]]>"); end != std::string_view::npos; end = text.find("]]>")) {
        out += text.substr(0, end + 2);
        out += "]]><![CDATA[";
        text.remove_prefix(end + 2);
    }
    out += text;
    out += "]]>";
}

void AppendIndent(std::string& out, int level) {
    out.append(static_cast<std::size_t>(level * kIndent), ' ');
}

// An element's text: inline, or on a line of its own beside child elements; as CDATA when it must read back
// exactly and the reader would change it.
void AppendText(std::string& out, const std::string& text, int level, bool ownLine, bool exact) {
    if (ownLine) {
        AppendIndent(out, level);
    }
    if (!exact || ReadsBackAsItIs(text)) {
        out += boost::property_tree::xml_parser::encode_char_entities(text);
    } else {
        AppendCData(out, text);
    }
    if (ownLine) {
        out += '\n';
    }
}

// The element of that name at the level; the tree's root (level -1) is no element, only its children are.
// exact when the element lies in one of the subtrees whose texts must read back as they are.
void AppendElement(std::string& out, const std::string& name, const ptree& node, int level,
                   std::span<const ptree* const> exactTexts, bool exact) {
    namespace xml = boost::property_tree::xml_parser;
    exact = exact || std::find(exactTexts.begin(), exactTexts.end(), &node) != exactTexts.end();
    const std::string& attributes = xml::xmlattr<std::string>();
    bool hasElements = false;
    bool attributesOnly = node.data().empty();
    for (const auto& [key, child] : node) {
        if (key != attributes) {
            attributesOnly = false;
            if (key != xml::xmltext<std::string>()) {
                hasElements = true;
                break;
            }
        }
    }
    if (node.data().empty() && node.empty()) {
        if (level >= 0) {
            AppendIndent(out, level);
            out += '<' + name + "/>\n";
        }
        return;
    }
    if (level >= 0) {
        AppendIndent(out, level);
        out += '<' + name;
        if (const auto attributeList = node.get_child_optional(attributes)) {
            for (const auto& [key, value] : *attributeList) {
                out += ' ' + key + "=\"" + xml::encode_char_entities(value.data()) + '"';
            }
        }
        out += attributesOnly ? "/>\n" : (hasElements ? ">\n" : ">");
    }
    if (!node.data().empty()) {
        AppendText(out, node.data(), level + 1, hasElements, exact);
    }
    for (const auto& [key, child] : node) {
        if (key == attributes) {
            continue;
        }
        if (key == xml::xmlcomment<std::string>()) {
            AppendIndent(out, level + 1);
            out += "<!--" + child.data() + "-->\n";
        } else if (key == xml::xmltext<std::string>()) {
            AppendText(out, child.data(), level + 1, hasElements, exact);
        } else {
            AppendElement(out, key, child, level + 1, exactTexts, exact);
        }
    }
    if (level >= 0 && !attributesOnly) {
        if (hasElements) {
            AppendIndent(out, level);
        }
        out += "</" + name + ">\n";
    }
}

} // namespace

std::string XmlFileText(const ptree& tree, std::span<const ptree* const> exactTexts) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    AppendElement(out, std::string(), tree, -1, exactTexts, false);
    return out;
}
