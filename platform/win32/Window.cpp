#include "platform/win32/Window.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct WindowClass {
    WNDPROC procedure = nullptr;
};

struct Window {
    HWND handle = nullptr;
    std::string className;
    std::string text;
    WNDPROC procedure = nullptr;
    HWND parent = nullptr;
    std::vector<HWND> children;
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    bool destroying = false;
};

struct Registry {
    std::map<std::string, WindowClass> classes;
    std::map<HWND, std::unique_ptr<Window>> windows;
    UINT_PTR nextHandle = 0x10010;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

Window* Find(HWND handle) {
    auto& windows = TheRegistry().windows;
    auto found = windows.find(handle);
    return found == windows.end() ? nullptr : found->second.get();
}

void DestroyTree(HWND handle) {
    Window* window = Find(handle);
    if (window == nullptr || window->destroying) {
        return;
    }
    window->destroying = true;
    SendMessageA(handle, WM_DESTROY, 0, 0);
    // The children list may change while the children go; take one at a time.
    while (true) {
        window = Find(handle);
        if (window == nullptr || window->children.empty()) {
            break;
        }
        HWND child = window->children.front();
        DestroyTree(child);
        window = Find(handle);
        if (window != nullptr) {
            auto& children = window->children;
            children.erase(std::remove(children.begin(), children.end(), child), children.end());
        }
    }
    SendMessageA(handle, WM_NCDESTROY, 0, 0);
    window = Find(handle);
    if (window == nullptr) {
        return;
    }
    if (Window* parent = Find(window->parent)) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
    }
    TheRegistry().windows.erase(handle);
}

} // namespace

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr) {
        return 0;
    }
    auto& classes = TheRegistry().classes;
    auto [entry, inserted] = classes.try_emplace(windowClass->lpszClassName);
    if (!inserted) {
        return 0;
    }
    entry->second.procedure = windowClass->lpfnWndProc;
    return static_cast<ATOM>(classes.size());
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    return className != nullptr && TheRegistry().classes.erase(className) > 0 ? TRUE : FALSE;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    Registry& registry = TheRegistry();
    if (className == nullptr) {
        return nullptr;
    }
    auto windowClass = registry.classes.find(className);
    if (windowClass == registry.classes.end()) {
        return nullptr;
    }
    if (parent != nullptr && Find(parent) == nullptr) {
        return nullptr;
    }
    auto window = std::make_unique<Window>();
    HWND handle = reinterpret_cast<HWND>(registry.nextHandle);
    registry.nextHandle += 4;
    window->handle = handle;
    window->className = className;
    window->text = windowName != nullptr ? windowName : "";
    window->procedure = windowClass->second.procedure;
    window->parent = parent;
    window->style = style;
    window->exStyle = exStyle;
    window->id = (style & WS_CHILD) != 0 ? reinterpret_cast<LONG_PTR>(menuOrId) : 0;
    registry.windows.emplace(handle, std::move(window));
    if (Window* parentWindow = Find(parent)) {
        parentWindow->children.push_back(handle);
    }

    CREATESTRUCTA create{
        param,      instance,  menuOrId, parent, height, width, y, x, static_cast<LONG>(style),
        windowName, className, exStyle};
    if (SendMessageA(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) == 0 ||
        SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    return IsWindow(handle) ? handle : nullptr;
}

BOOL DestroyWindow(HWND window) {
    if (Find(window) == nullptr) {
        return FALSE;
    }
    DestroyTree(window);
    return TRUE;
}

BOOL IsWindow(HWND window) {
    return window != nullptr && Find(window) != nullptr ? TRUE : FALSE;
}

HWND GetParent(HWND handle) {
    Window* window = Find(handle);
    return window != nullptr ? window->parent : nullptr;
}

LRESULT SendMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = Find(handle);
    if (window == nullptr) {
        return 0;
    }
    WNDPROC procedure = window->procedure;
    return procedure != nullptr ? procedure(handle, message, wParam, lParam)
                                : DefWindowProcA(handle, message, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return procedure != nullptr ? procedure(window, message, wParam, lParam)
                                : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT DefWindowProcA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = Find(handle);
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_SETTEXT:
        if (window == nullptr) {
            return FALSE;
        }
        window->text = lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "";
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<LPSTR>(lParam);
        if (window == nullptr || buffer == nullptr || wParam == 0) {
            return 0;
        }
        std::size_t copied = std::min<std::size_t>(window->text.size(), wParam - 1);
        std::copy_n(window->text.data(), copied, buffer);
        buffer[copied] = '\0';
        return static_cast<LRESULT>(copied);
    }
    case WM_GETTEXTLENGTH:
        return window != nullptr ? static_cast<LRESULT>(window->text.size()) : 0;
    default:
        return 0;
    }
}

BOOL EnableWindow(HWND handle, BOOL enable) {
    Window* window = Find(handle);
    if (window == nullptr) {
        return FALSE;
    }
    bool wasDisabled = (window->style & WS_DISABLED) != 0;
    if (wasDisabled == (enable == FALSE)) {
        return wasDisabled ? TRUE : FALSE;
    }
    window->style = enable != FALSE ? window->style & ~WS_DISABLED : window->style | WS_DISABLED;
    SendMessageA(handle, WM_ENABLE, enable != FALSE ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND handle) {
    Window* window = Find(handle);
    return window != nullptr && (window->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
    return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

int GetWindowTextA(HWND window, LPSTR buffer, int bufferSize) {
    if (buffer == nullptr || bufferSize <= 0) {
        return 0;
    }
    buffer[0] = '\0';
    return static_cast<int>(
        SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(bufferSize), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND window) {
    return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
}

LONG_PTR GetWindowLongPtrA(HWND handle, int index) {
    Window* window = Find(handle);
    if (window == nullptr) {
        return 0;
    }
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window->procedure);
    case GWLP_USERDATA:
        return window->userData;
    case GWL_STYLE:
        return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(window->exStyle);
    case GWLP_ID:
        return window->id;
    default:
        return 0;
    }
}

LONG_PTR SetWindowLongPtrA(HWND handle, int index, LONG_PTR value) {
    Window* window = Find(handle);
    if (window == nullptr) {
        return 0;
    }
    LONG_PTR previous = GetWindowLongPtrA(handle, index);
    switch (index) {
    case GWLP_WNDPROC:
        window->procedure = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_USERDATA:
        window->userData = value;
        break;
    case GWL_STYLE:
        window->style = static_cast<DWORD>(value);
        break;
    case GWL_EXSTYLE:
        window->exStyle = static_cast<DWORD>(value);
        break;
    case GWLP_ID:
        window->id = value;
        break;
    default:
        return 0;
    }
    return previous;
}
