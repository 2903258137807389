#include "framework/util/TinyXmlFile.h"

#include "platform/win32/Path.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>

bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& windowsPath) {
    std::string native = platform::ToNativePath(windowsPath);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(native.c_str(), "rb"), &std::fclose);
    struct stat status {};
    if (file == nullptr || fstat(fileno(file.get()), &status) != 0 || S_ISDIR(status.st_mode)) {
        // The library's own state and text for a file it could not open.
        document.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    return document.LoadFile(file.get());
}

std::string TinyXmlErrorText(const TiXmlDocument& document, const std::string& path) {
    return "XMLException Error at file \"" + path + "\", line " + std::to_string(document.ErrorRow()) +
           ", column " + std::to_string(document.ErrorCol()) + "\n   Message: " + document.ErrorDesc();
}

std::string TinyXmlElementText(const TiXmlElement* element) {
    const char* text = element != nullptr ? element->GetText() : nullptr;
    return text != nullptr ? text : "";
}
