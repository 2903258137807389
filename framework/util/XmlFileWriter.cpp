#include "framework/util/XmlFileWriter.h"

#include "framework/util/XmlFileCheck.h"
#include "framework/util/XmlFileText.h"
#include "platform/win32/FileContents.h"
#include "platform/win32/Path.h"

#include <string_view>
#include <utility>

namespace {

// Why the plug-in's own readers would refuse the text; empty when they take it.
std::string RefusalOf(std::string_view text) {
    if (const std::size_t at = FindDisallowedXmlByte(text); at != std::string_view::npos) {
        return "the text to save holds " + DisallowedXmlByteName(text[at]) + ", which XML does not allow";
    }
    if (text.size() > kXmlMaxFileSize) {
        return "the file would be larger than " + std::to_string(kXmlMaxFileSize / (1024u * 1024u)) +
               " MiB, which the plug-in does not read";
    }
    // The readers' own check last, so that no limit of theirs (nesting, attributes on an element) is left
    // to how the tree was made.
    if (XmlFault fault; !CheckXmlText(text, XmlCheckRules{}, fault)) {
        return "the text to save holds " + fault.message + ", which the plug-in does not read";
    }
    return std::string();
}

} // namespace

bool WriteXmlFile(const char* path, const boost::property_tree::ptree& tree, std::string& message,
                  std::span<const boost::property_tree::ptree* const> exactTexts) {
    // The whole text is made and checked before the file is touched.
    const std::string text = XmlFileText(tree, exactTexts);
    if (std::string refusal = RefusalOf(text); !refusal.empty()) {
        message = std::move(refusal);
        return false;
    }

    switch (platform::ReplaceFileContents(platform::ToNativePath(path != nullptr ? path : ""), text)) {
    case platform::FileReplace::Replaced:
        return true;
    case platform::FileReplace::CannotOpen:
        message = "cannot open file";
        return false;
    case platform::FileReplace::WriteError:
        break;
    }
    message = "write error";
    return false;
}
