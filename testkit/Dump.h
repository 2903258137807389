// A text picture of a window tree for readable test failures: one line per window, children indented,
// with class, identifier, text (as UTF-8) and state.
#pragma once

#include "platform/win32/Window.h"

#include <string>

namespace testkit {

std::string Dump(HWND root);

} // namespace testkit
