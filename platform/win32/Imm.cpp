/*
 * Keeps a map from window to input context and a log of the calls that change it. Both associate
 * functions turn away a handle that is no window before they log, so the log holds accepted calls
 * only, in order.
 */
#include "platform/win32/Imm.h"

#include <map>

namespace {

struct InputContexts {
    std::map<HWND, HIMC> associated; // windows that do not have the default context
    std::vector<platform::InputContextCall> calls;
};

InputContexts& Contexts() {
    static auto* contexts = new InputContexts; // kept to the very end of the process
    return *contexts;
}

} // namespace

namespace platform {

HIMC DefaultInputContext() {
    // Only the address matters: it serves as a non-null handle that stays the same throughout the
    // process.
    static int defaultContext = 0;
    return reinterpret_cast<HIMC>(&defaultContext);
}

HIMC InputContextOf(HWND window) {
    auto& associated = Contexts().associated;
    auto found = associated.find(window);
    return found == associated.end() ? DefaultInputContext() : found->second;
}

const std::vector<InputContextCall>& InputContextCalls() {
    return Contexts().calls;
}

void ClearInputContextCalls() {
    Contexts().calls.clear();
}

} // namespace platform

HIMC ImmAssociateContext(HWND window, HIMC context) {
    if (!IsWindow(window)) {
        return nullptr;
    }
    Contexts().calls.push_back({window, false, context, 0});
    // Read before the map changes, or the new context would be returned as the old one.
    HIMC previous = platform::InputContextOf(window);
    // A null context is stored as an entry; erasing the entry instead would bring back the default
    // context.
    Contexts().associated[window] = context;
    return previous;
}

BOOL ImmAssociateContextEx(HWND window, HIMC context, DWORD flags) {
    if (!IsWindow(window)) {
        return FALSE;
    }
    Contexts().calls.push_back({window, true, context, flags});
    if ((flags & IACE_DEFAULT) != 0) {
        Contexts().associated.erase(window);
    } else {
        Contexts().associated[window] = context;
    }
    return TRUE;
}
