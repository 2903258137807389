// The host's view of a plug-in form: its window tree as ks7host prints it, and the controls a person acts on.
#pragma once

#include "platform/win32/Window.h"

#include <nlohmann/json.hpp>

namespace host {

// The window and its descendants in template order: id, class, text (UTF-8), check state, selection,
// enabled and visible flags and the rectangle in its parent's client coordinates, children in "children".
nlohmann::ordered_json WindowTree(HWND window);

// The first descendant in template order with that id that is visible, else the first at all; null when
// none has it.
HWND FindControl(HWND form, int id);
// The first visible descendant of that window class (compared without regard to case), else the first.
HWND FindControlOfClass(HWND form, const char* className);

} // namespace host
