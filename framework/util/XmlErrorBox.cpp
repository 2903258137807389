/*
 * Formats one XML failure for both caller and user.
 */
#include "framework/util/XmlErrorBox.h"

#include "platform/win32/MessageBox.h"

void ShowXmlError(std::string& text, const std::string& path, unsigned long line,
                  const std::string& message) {
    // The whole string is built before the assignment, so message may alias text.
    text = "XMLException Error at file \"" + path + "\", line " + std::to_string(line) +
           "\n  Message: " + message;
    MessageBoxA(nullptr, text.c_str(), nullptr, MB_ICONERROR);
}
