/*
 * Backs a tooltip control that draws nothing and only records what it is told, so its state can be
 * queried later. WithState hands the window procedure the ToolTipState for the window, and each
 * message reads or changes that state. Tools are looked up by the pair of window and id, and a
 * missing tool or null tool record is tolerated rather than treated as an error. The two query
 * functions at platform level read the same state from outside the message path, after checking
 * that the window still exists.
 */
#include "platform/win32/ToolTip.h"

#include "platform/win32/ControlSupport.h"

#include <algorithm>
#include <string>

namespace {

using platform::detail::StateOf;

// One registered tool. The field order matters, because TTM_ADDTOOLA fills it by position.
struct Tool {
    UINT flags = 0;
    HWND window = nullptr;
    UINT_PTR id = 0;
    std::string text;
};

struct ToolTipState {
    std::vector<Tool> tools;
    bool active = true;
    // Message numbers only, in arrival order; the rest of each relayed MSG is dropped.
    std::vector<UINT> relayed;
    // Stays -1 until TTM_SETMAXTIPWIDTH stores another value.
    int maxWidth = -1;
};

// Both window and id must match, so id 1 in two different windows names two tools. Returns end()
// when there is none, which callers must test before dereferencing.
std::vector<Tool>::iterator FindTool(ToolTipState& state, const TTTOOLINFOA& info) {
    return std::find_if(state.tools.begin(), state.tools.end(),
                        [&](const Tool& tool) { return tool.window == info.hwnd && tool.id == info.uId; });
}

std::string ToolText(const TTTOOLINFOA& info) {
    // LPSTR_TEXTCALLBACKA leaves the text to the owner; no text is kept then.
    if (info.lpszText == nullptr || info.lpszText == LPSTR_TEXTCALLBACKA) {
        return {};
    }
    return info.lpszText;
}

} // namespace

namespace platform {

bool ToolTipActive(HWND toolTip) {
    // The IsWindow test comes first so that state is looked up only for a live handle; a dead or
    // null one counts as inactive.
    ToolTipState* state = IsWindow(toolTip) ? StateOf<ToolTipState>(toolTip) : nullptr;
    return state != nullptr && state->active;
}

std::vector<UINT> RelayedToolTipMessages(HWND toolTip) {
    ToolTipState* state = IsWindow(toolTip) ? StateOf<ToolTipState>(toolTip) : nullptr;
    return state != nullptr ? state->relayed : std::vector<UINT>();
}

} // namespace platform

namespace platform::detail {

LRESULT CALLBACK ToolTipProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return WithState<ToolTipState>(window, message, wParam, lParam, [&](ToolTipState* state) -> LRESULT {
        // The cast is made for every message, but only the tool messages use it, and they test it
        // for null before reading.
        auto* info = reinterpret_cast<TTTOOLINFOA*>(lParam);
        switch (message) {
        case WM_NCDESTROY:
            return 0; // the state goes after this
        case TTM_ACTIVATE:
            state->active = wParam != 0;
            return 0;
        case TTM_ADDTOOLA: {
            if (info == nullptr) {
                return FALSE;
            }
            // Adding a tool that is already there replaces its flags and text in place, so the
            // tool count stays the same and no duplicate pair can arise.
            auto found = FindTool(*state, *info);
            Tool tool{info->uFlags, info->hwnd, info->uId, ToolText(*info)};
            if (found != state->tools.end()) {
                *found = tool;
            } else {
                state->tools.push_back(tool);
            }
            return TRUE;
        }
        case TTM_DELTOOLA:
            if (info != nullptr) {
                auto found = FindTool(*state, *info);
                if (found != state->tools.end()) {
                    state->tools.erase(found);
                }
            }
            return 0;
        case TTM_UPDATETIPTEXTA:
            if (info != nullptr) {
                auto found = FindTool(*state, *info);
                if (found != state->tools.end()) {
                    found->text = ToolText(*info);
                }
            }
            return 0;
        case TTM_GETTEXTA:
            if (info != nullptr && info->lpszText != nullptr) {
                auto found = FindTool(*state, *info);
                // An unknown tool yields an empty text, which is still passed on to the caller's
                // buffer.
                std::string text = found != state->tools.end() ? found->text : std::string();
                // The caller's buffer holds wParam characters; 80 when it says nothing.
                CopyText(text, info->lpszText, wParam != 0 ? static_cast<std::size_t>(wParam) : 80);
            }
            return 0;
        case TTM_GETTOOLINFOA: {
            if (info == nullptr) {
                return FALSE;
            }
            auto found = FindTool(*state, *info);
            if (found == state->tools.end()) {
                return FALSE;
            }
            // Only the flags are written back; the caller's other fields keep what they held.
            info->uFlags = found->flags;
            return TRUE;
        }
        case TTM_GETTOOLCOUNT:
            return static_cast<LRESULT>(state->tools.size());
        case TTM_RELAYEVENT:
            if (const auto* relayed = reinterpret_cast<const MSG*>(lParam)) {
                state->relayed.push_back(relayed->message);
            }
            return 0;
        case TTM_SETMAXTIPWIDTH: {
            // The answer is the width before the change: setting 300 on a new control returns -1,
            // and setting 200 next returns 300.
            int previous = state->maxWidth;
            state->maxWidth = static_cast<int>(lParam);
            return previous;
        }
        case TTM_GETMAXTIPWIDTH:
            return state->maxWidth;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    });
}

} // namespace platform::detail
