// Walking the window tree: parents, owners, siblings in Z order and control identifiers.
#include "platform/win32/Window.h"

#include "platform/win32/WindowRegistry.h"

#include <algorithm>

using platform::detail::FindWindowRecord;
using platform::detail::WindowRecord;

// A recorded parent wins over the owner: a child gets its parent, a window without one gets its
// owner. The result is null when there is neither, and also when the handle has no record.
HWND GetParent(HWND handle) {
    WindowRecord* window = FindWindowRecord(handle);
    if (window == nullptr) {
        return nullptr;
    }
    return window->parent != nullptr ? window->parent : window->owner;
}

HWND GetAncestor(HWND handle, UINT flags) {
    WindowRecord* window = FindWindowRecord(handle);
    if (window == nullptr) {
        return nullptr;
    }
    switch (flags) {
    case GA_PARENT:
        return window->parent;
    case GA_ROOT:
        // Each parent handle on the way up must have a record, because the next loop test reads
        // the result of the lookup.
        while (window->parent != nullptr) {
            window = FindWindowRecord(window->parent);
        }
        return window->handle;
    // Climbs to the root, hops to that root's owner and climbs again until a root has no owner. If
    // dialog D is owned by C, a child of F, the steps are D, C, F and the result is F.
    case GA_ROOTOWNER: {
        HWND root = GetAncestor(handle, GA_ROOT);
        while (WindowRecord* top = FindWindowRecord(root)) {
            if (top->owner == nullptr) {
                break;
            }
            root = GetAncestor(top->owner, GA_ROOT);
        }
        return root;
    }
    default:
        return nullptr;
    }
}

HWND GetWindow(HWND handle, UINT command) {
    WindowRecord* window = FindWindowRecord(handle);
    if (window == nullptr) {
        return nullptr;
    }
    if (command == GW_CHILD) {
        return window->children.empty() ? nullptr : window->children.front();
    }
    if (command == GW_OWNER) {
        return window->owner;
    }
    WindowRecord* parent = FindWindowRecord(window->parent);
    if (parent == nullptr) {
        return nullptr; // the stand-in keeps no Z order among windows that are not children
    }
    const std::vector<HWND>& siblings = parent->children;
    // A handle missing from the list gives end(), so the next and previous cases test for that
    // before stepping. The first and last cases don't use the position.
    auto position = std::find(siblings.begin(), siblings.end(), handle);
    switch (command) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return position != siblings.end() && position + 1 != siblings.end() ? *(position + 1) : nullptr;
    case GW_HWNDPREV:
        return position != siblings.end() && position != siblings.begin() ? *(position - 1) : nullptr;
    default:
        return nullptr;
    }
}

// Follows parent links only, not owners, and starts one level up, so a window is not its own
// child.
BOOL IsChild(HWND parent, HWND handle) {
    WindowRecord* window = FindWindowRecord(handle);
    while (window != nullptr && window->parent != nullptr) {
        if (window->parent == parent) {
            return TRUE;
        }
        window = FindWindowRecord(window->parent);
    }
    return FALSE;
}

// Searches direct children only, in list order, so the first of several equal identifiers wins.
HWND GetDlgItem(HWND dialog, int id) {
    WindowRecord* window = FindWindowRecord(dialog);
    if (window == nullptr) {
        return nullptr;
    }
    for (HWND child : window->children) {
        if (FindWindowRecord(child)->id == id) {
            return child;
        }
    }
    return nullptr;
}

// Zero is returned for an unknown handle and for a window without a parent, so it can't be told
// from a child whose identifier is 0.
int GetDlgCtrlID(HWND handle) {
    WindowRecord* window = FindWindowRecord(handle);
    return window != nullptr && window->parent != nullptr ? static_cast<int>(window->id) : 0;
}
