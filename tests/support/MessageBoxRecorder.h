// Records the message boxes shown while it lives and answers each with IDOK.
#pragma once

#include "platform/win32/MessageBox.h"

#include <string>
#include <vector>

namespace testsupport {

struct ShownBox {
    HWND owner;
    std::string text;
    bool hasCaption;
    std::string caption;
    UINT type;
};

class MessageBoxRecorder {
public:
    MessageBoxRecorder()
        : previous(platform::SetMessageBoxHandler(
              [this](HWND owner, const char* text, const char* caption, UINT type) {
                  // A null text and an empty one both become "", while hasCaption keeps a null
                  // caption apart from an empty one.
                  boxes.push_back({owner, text != nullptr ? text : "", caption != nullptr,
                                   caption != nullptr ? caption : "", type});
                  return IDOK;
              })) {}
    // Puts back the handler the constructor displaced, so nested recorders must end in reverse
    // order of creation.
    ~MessageBoxRecorder() { platform::SetMessageBoxHandler(std::move(previous)); }

    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // Declared before previous so that it already exists when the constructor installs the handler
    // that fills it.
    std::vector<ShownBox> boxes;

private:
    platform::MessageBoxHandler previous;
};

} // namespace testsupport
