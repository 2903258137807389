// The message box that tells the user a project or markup file could not be read or written.
#pragma once

#include <string>

// Builds "XMLException Error at file \"<path>\", line <line>\n  Message: <message>" into text and shows it
// in a message box with no owner, the default caption and the error icon. text holds it already when the
// box is shown. path is the file as the plug-in knows it (Windows form), not the native file name.
void ShowXmlError(std::string& text, const std::string& path, unsigned long line, const std::string& message);
