/*
 * Keeps window classes and windows in one process-wide registry and passes messages straight to
 * window procedures by direct call. RegisterClassA fills the class table, CreateWindowExA builds a
 * record from a class, links it to its parent or owner and sends the creation messages, and
 * DestroyWindow takes owned windows, children and the record away again. A procedure may create or
 * destroy windows while it runs, so code that needs a record after SendMessageA looks it up again
 * by handle. Styles, extra slots, text and properties live in the record and go with it.
 */
#include "platform/win32/Window.h"

#include "platform/win32/WindowRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace {

using platform::detail::WindowClassRecord;
using platform::detail::WindowRecord;

struct Registry {
    // Windows point straight at their class record, so a record must keep its address and outlive
    // them; UnregisterClassA refuses while a window still uses it.
    std::map<std::string, std::unique_ptr<WindowClassRecord>> classes; // by upper-case name
    // Every window is looked up by handle for nearly every call; a page set has thousands of them. Each
    // record lives in its node: a window costs one allocation for both, and a record stays where it is
    // until its window goes.
    std::unordered_map<HWND, WindowRecord> windows;
    // The live windows each owner owns, in the order they were made; kept apart from the owner's record
    // because a window may outlive its owner when it was made while the owner went.
    std::unordered_map<HWND, std::vector<HWND>> owned;
    // The handle the next window gets. It starts above zero and grows by 4 (0x10010, 0x10014, ...)
    // and is not lowered when a window goes, so a stale handle does not find a newer window.
    UINT_PTR nextHandle = 0x10010;
    platform::WindowCreatedHook created = nullptr;
    platform::WindowGoneHook gone = nullptr;
};

Registry& TheRegistry() {
    // Kept to the very end of the process: windows may still be destroyed while it ends.
    static auto* registry = new Registry;
    return *registry;
}

// Class names, property names and registered message names compare without regard to letter case.
std::string Folded(const char* name) {
    // A null name folds to the empty string, so callers that must tell the two apart check for
    // null first.
    std::string folded = name != nullptr ? name : "";
    for (char& ch : folded) {
        // The cast to unsigned char matters: toupper is undefined for negative values, which a
        // plain char above 0x7F may be.
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    return folded;
}

// True when the name folds to the folded one: Folded(name) == folded, without making the text.
bool SameFolded(std::string_view folded, const char* name) {
    std::size_t i = 0;
    for (; i < folded.size(); ++i) {
        // The end of name is tested before the comparison, so a shorter name is not read past its
        // terminator: "ABC" against "ab" stops at index 2.
        if (name[i] == '\0' ||
            folded[i] != static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])))) {
            return false;
        }
    }
    // All of folded matched; name must end here too, otherwise "ABC" would match "abcd".
    return name[i] == '\0';
}

const WindowClassRecord* FindClass(const char* name) {
    // Makes sure the system classes are there before the search, so a lookup by name finds them
    // even when nothing else has asked for them yet.
    platform::detail::EnsureSystemClasses();
    auto& classes = TheRegistry().classes;
    auto found = classes.find(Folded(name));
    return found == classes.end() ? nullptr : found->second.get();
}

// A handle is at most once in a list; a frame's pages go first to last, so the search ends early.
void Unlink(std::vector<HWND>& list, HWND handle) {
    auto found = std::find(list.begin(), list.end(), handle);
    if (found != list.end()) {
        list.erase(found);
    }
}

// Takes a window off its owner's list and drops the list once it is empty, so owners with no live
// windows leave no entry behind. An owner without an entry is accepted quietly.
void Disown(HWND owner, HWND handle) {
    auto& owned = TheRegistry().owned;
    auto found = owned.find(owner);
    if (found != owned.end()) {
        Unlink(found->second, handle);
        if (found->second.empty()) {
            owned.erase(found);
        }
    }
}

// Destroys one window with its children: WM_DESTROY goes to the parent before its children,
// WM_NCDESTROY after they are gone. The record can still be found during both messages, so a
// procedure can use its properties and extra slots to clean up. Owned windows are not handled
// here; DestroyWindow sees to them first.
void DestroyTree(HWND handle) {
    WindowRecord* window = platform::detail::FindWindowRecord(handle);
    if (window == nullptr || window->destroying) {
        return;
    }
    // Set before the first message, so that a procedure which calls DestroyWindow on the same
    // window from WM_DESTROY gets FALSE instead of starting a second round.
    window->destroying = true;
    SendMessageA(handle, WM_DESTROY, 0, 0);
    // The children list may change while the children go; take one at a time.
    while (true) {
        window = platform::detail::FindWindowRecord(handle);
        if (window == nullptr || window->children.empty()) {
            break;
        }
        HWND child = window->children.front();
        DestroyTree(child);
        window = platform::detail::FindWindowRecord(handle);
        if (window != nullptr) {
            // Normally the child has already unlinked itself. If it was being destroyed further up
            // the call stack, DestroyTree returned at once and the child is still first in the
            // list; without this the loop would pick it forever.
            Unlink(window->children, child);
        }
    }
    SendMessageA(handle, WM_NCDESTROY, 0, 0);
    window = platform::detail::FindWindowRecord(handle);
    if (window == nullptr) {
        return;
    }
    // The links to parent and owner are read from the record, so they have to be undone before it
    // is erased.
    if (WindowRecord* parent = platform::detail::FindWindowRecord(window->parent)) {
        Unlink(parent->children, handle);
    }
    if (window->owner != nullptr) {
        Disown(window->owner, handle);
    }
    TheRegistry().windows.erase(handle);
    platform::detail::DropPostedMessages(handle);
    // Runs last: by now IsWindow is false for the handle, so the hook can use it as a key but
    // cannot query the window.
    if (platform::WindowGoneHook gone = TheRegistry().gone) {
        gone(handle);
    }
}

// Turns a byte offset into a slot of the extra memory. With an 8-byte LONG_PTR, index 8 is slot 1,
// while index 4 is refused because it falls inside a slot. Negative indices are refused too.
LONG_PTR* ExtraSlot(WindowRecord& window, int index) {
    if (index < 0 || index % static_cast<int>(sizeof(LONG_PTR)) != 0) {
        return nullptr;
    }
    return window.extra.At(static_cast<std::size_t>(index) / sizeof(LONG_PTR));
}

// Changes the style or extended style around two messages and returns the value before. The handle
// must name a live window, which SetWindowLongPtrA has checked.
LONG_PTR ChangeStyle(HWND handle, int index, DWORD value) {
    WindowRecord* window = platform::detail::FindWindowRecord(handle);
    DWORD& field = index == GWL_STYLE ? window->style : window->exStyle;
    // The procedure gets a pointer to this struct and may alter styleNew during WM_STYLECHANGING;
    // whatever it leaves there is what gets stored.
    STYLESTRUCT change{field, value};
    SendMessageA(handle, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
    window = platform::detail::FindWindowRecord(handle);
    if (window == nullptr) {
        return 0;
    }
    DWORD& current = index == GWL_STYLE ? window->style : window->exStyle;
    // Read again rather than taken from the struct, since the procedure may have changed the style
    // itself during the first message. WM_STYLECHANGED and the caller then hear the value that was
    // really replaced.
    DWORD previous = current;
    current = change.styleNew;
    change.styleOld = previous;
    SendMessageA(handle, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
    return static_cast<LONG_PTR>(previous);
}

} // namespace

namespace platform::detail {

// The pointer stays good while other windows are added or removed, but dangles once its own window
// is destroyed. Do not hold it across a call that can run a window procedure.
WindowRecord* FindWindowRecord(HWND handle) {
    auto& windows = TheRegistry().windows;
    auto found = windows.find(handle);
    return found == windows.end() ? nullptr : &found->second;
}

// Searches the entries one by one, comparing without making a folded copy of the name. The name
// must not be null; the property functions below check that.
WindowProperties::Entries::iterator WindowProperties::Locate(const char* name) {
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [name](const Entries::value_type& entry) { return SameFolded(entry.first, name); });
}

HANDLE* WindowProperties::Find(const char* name) {
    auto entry = Locate(name);
    return entry != m_entries.end() ? &entry->second : nullptr;
}

// Overwrites the value of an existing name, so a name occurs once whatever its letter case; a new
// name is stored folded, as SameFolded requires.
void WindowProperties::Set(const char* name, HANDLE data) {
    if (HANDLE* held = Find(name)) {
        *held = data;
        return;
    }
    m_entries.emplace_back(Folded(name), data);
}

HANDLE WindowProperties::Remove(const char* name) {
    auto entry = Locate(name);
    if (entry == m_entries.end()) {
        return nullptr;
    }
    HANDLE data = entry->second;
    m_entries.erase(entry);
    return data;
}

} // namespace platform::detail

namespace platform {

// Replaces both hooks at once; null switches the one concerned off. Windows that already exist are
// not reported to the new hook.
void SetWindowHooks(WindowCreatedHook created, WindowGoneHook gone) {
    TheRegistry().created = created;
    TheRegistry().gone = gone;
}

} // namespace platform

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr) {
        return 0;
    }
    auto& classes = TheRegistry().classes;
    // try_emplace leaves an existing class untouched, so a second registration under the same
    // name, in any letter case, fails with 0 and the first stays in force.
    auto [entry, inserted] = classes.try_emplace(Folded(windowClass->lpszClassName));
    if (!inserted) {
        return 0;
    }
    entry->second = std::make_unique<WindowClassRecord>();
    // Keeps the spelling given here, which GetClassNameA reports; the folded form serves as the
    // key alone.
    entry->second->name = windowClass->lpszClassName;
    entry->second->procedure = windowClass->lpfnWndProc;
    entry->second->extraBytes = std::max(windowClass->cbWndExtra, 0);
    entry->second->style = windowClass->style;
    entry->second->instance = windowClass->hInstance;
    return static_cast<ATOM>(classes.size());
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    if (className == nullptr) {
        return FALSE;
    }
    Registry& registry = TheRegistry();
    auto found = registry.classes.find(Folded(className));
    if (found == registry.classes.end()) {
        return FALSE;
    }
    for (const auto& [handle, window] : registry.windows) {
        if (window.windowClass == found->second.get()) {
            return FALSE; // windows of the class still exist
        }
    }
    registry.classes.erase(found);
    return TRUE;
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* windowClass) {
    const WindowClassRecord* found = FindClass(className);
    if (found == nullptr || windowClass == nullptr) {
        return FALSE;
    }
    *windowClass = WNDCLASSA{};
    windowClass->style = found->style;
    windowClass->lpfnWndProc = found->procedure;
    windowClass->cbWndExtra = found->extraBytes;
    windowClass->hInstance = found->instance;
    // Points into the class record, not at a copy, so it is good until the class is unregistered.
    windowClass->lpszClassName = found->name.c_str();
    return TRUE;
}

int GetClassNameA(HWND handle, LPSTR buffer, int bufferMax) {
    WindowRecord* window = platform::detail::FindWindowRecord(handle);
    if (window == nullptr || buffer == nullptr || bufferMax <= 0) {
        return 0;
    }
    const std::string& name = window->windowClass->name;
    // Leaves room for the terminator: "Edit" with a bufferMax of 3 gives "Ed" and returns 2.
    std::size_t length = std::min(name.size(), static_cast<std::size_t>(bufferMax - 1));
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    Registry& registry = TheRegistry();
    const WindowClassRecord* windowClass = className != nullptr ? FindClass(className) : nullptr;
    if (windowClass == nullptr) {
        return nullptr;
    }
    bool child = (style & WS_CHILD) != 0;
    // A child needs a live parent, so a null one is refused as well; any other window may have no
    // parent, but one that is given must exist.
    if ((parent != nullptr || child) && platform::detail::FindWindowRecord(parent) == nullptr) {
        return nullptr;
    }
    HWND handle = reinterpret_cast<HWND>(registry.nextHandle);
    registry.nextHandle += 4;
    WindowRecord* window = &registry.windows.try_emplace(handle).first->second;
    window->handle = handle;
    window->windowClass = windowClass;
    window->text = windowName != nullptr ? windowName : "";
    window->procedure = windowClass->procedure;
    window->style = style;
    window->exStyle = exStyle;
    window->instance = instance;
    // For a child the menu argument carries its identifier; for other windows it is not kept in
    // the record, though CREATESTRUCTA still passes it on.
    window->id = child ? reinterpret_cast<LONG_PTR>(menuOrId) : 0;
    auto coordinate = [](int value) { return value == CW_USEDEFAULT ? 0 : value; };
    // Default coordinates become 0 and negative sizes are cut to 0, so the rectangle is not
    // inverted: x 10 with width -5 gives left 10 and right 10.
    window->rect = RECT{coordinate(x), coordinate(y), coordinate(x) + std::max(coordinate(width), 0),
                        coordinate(y) + std::max(coordinate(height), 0)};
    // Rounds the bytes up to whole slots: with an 8-byte LONG_PTR, 12 extra bytes give (12 + 7) /
    // 8 = 2 slots.
    window->extra.Assign((static_cast<std::size_t>(windowClass->extraBytes) + sizeof(LONG_PTR) - 1) /
                         sizeof(LONG_PTR));
    if (child) {
        window->parent = parent;
    } else if (parent != nullptr) {
        // A window named as owner that is itself a child hands the ownership to its top-level window.
        window->owner = GetAncestor(parent, GA_ROOT);
    }
    const HWND owner = window->owner;
    if (child) {
        platform::detail::FindWindowRecord(parent)->children.push_back(handle);
    } else if (owner != nullptr) {
        registry.owned[owner].push_back(handle);
    }
    // The window is fully linked by now, and the hook hears of it before its procedure gets any
    // message.
    if (registry.created != nullptr) {
        registry.created(handle);
    }

    // Carries the caller's arguments as given, so CW_USEDEFAULT is still visible here. The record
    // is already filled in, and changes a procedure makes to this struct are not copied back.
    CREATESTRUCTA create{
        param,      instance,  menuOrId, parent, height, width, y, x, static_cast<LONG>(style),
        windowName, className, exStyle};
    // A 0 from WM_NCCREATE or a -1 from WM_CREATE refuses the window. It is then destroyed in the
    // usual way, so its procedure can get WM_DESTROY without ever having seen WM_CREATE.
    if (SendMessageA(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) == 0 ||
        SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    // The procedure may have destroyed the window and still reported success, so the handle is
    // checked once more.
    return IsWindow(handle) ? handle : nullptr;
}

BOOL DestroyWindow(HWND handle) {
    WindowRecord* window = platform::detail::FindWindowRecord(handle);
    if (window == nullptr || window->destroying) {
        return FALSE;
    }
    platform::detail::RemoveFocusFrom(handle);
    // Owned windows go before their owner, oldest first; those made while they go stay.
    const auto found = TheRegistry().owned.find(handle);
    // A copy, because each owned window that goes removes itself from the registry's list during
    // the loop.
    const std::vector<HWND> owned = found != TheRegistry().owned.end() ? found->second : std::vector<HWND>();
    for (HWND other : owned) {
        DestroyWindow(other);
    }
    // Looks the handle up afresh, so nothing happens here if destroying the owned windows has
    // already led to this one's end.
    DestroyTree(handle);
    return TRUE;
}

BOOL IsWindow(HWND handle) {
    return handle != nullptr && platform::detail::FindWindowRecord(handle) != nullptr ? TRUE : FALSE;
}

LRESULT SendMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* window = platform::detail::FindWindowRecord(handle);
    if (window == nullptr) {
        return 0;
    }
    // Taken from the record on every message, so a procedure set through SetWindowLongPtrA gets
    // the next one. The record is not touched after the call, which may have destroyed the window.
    WNDPROC procedure = window->procedure;
    return procedure != nullptr ? procedure(handle, message, wParam, lParam)
                                : DefWindowProcA(handle, message, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null procedure means default handling, which BuddyProcedure relies on when it has no
    // earlier procedure stored for a window.
    return procedure != nullptr ? procedure(window, message, wParam, lParam)
                                : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT DefWindowProcA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* window = platform::detail::FindWindowRecord(handle);
    switch (message) {
    case WM_NCCREATE:
        // CreateWindowExA takes 0 as a refusal, so a procedure that leaves this message to the
        // default must get TRUE back.
        return TRUE;
    case WM_SETTEXT:
        if (window != nullptr) {
            window->text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
        }
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (window == nullptr || buffer == nullptr || wParam == 0) {
            return 0;
        }
        // wParam counts the terminator: for the text "Hello" and a wParam of 4 the buffer gets
        // "Hel" and the answer is 3.
        std::size_t length = std::min(window->text.size(), static_cast<std::size_t>(wParam - 1));
        std::memcpy(buffer, window->text.data(), length);
        buffer[length] = '\0';
        return static_cast<LRESULT>(length);
    }
    case WM_GETTEXTLENGTH:
        return window != nullptr ? static_cast<LRESULT>(window->text.size()) : 0;
    case WM_CLOSE:
        DestroyWindow(handle);
        return 0;
    // WM_MOVE and WM_SIZE arise from this message, so a procedure that handles it without passing
    // it on does not get them from here. Coordinates are packed into 16 bits: an x of -1 travels
    // as 0xFFFF and must be read back as signed.
    case WM_WINDOWPOSCHANGED: {
        const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (position != nullptr && (position->flags & SWP_NOMOVE) == 0) {
            SendMessageA(handle, WM_MOVE, 0,
                         MAKELPARAM(static_cast<WORD>(position->x), static_cast<WORD>(position->y)));
        }
        if (position != nullptr && (position->flags & SWP_NOSIZE) == 0) {
            SendMessageA(handle, WM_SIZE, 0,
                         MAKELPARAM(static_cast<WORD>(position->cx), static_cast<WORD>(position->cy)));
        }
        return 0;
    }
    default:
        return 0;
    }
}

LONG_PTR GetWindowLongPtrA(HWND handle, int index) {
    WindowRecord* window = platform::detail::FindWindowRecord(handle);
    if (window == nullptr) {
        return 0;
    }
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window->procedure);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(window->instance);
    case GWLP_HWNDPARENT:
        // A child answers with its parent, any other window with its owner, or null when it has
        // neither.
        return reinterpret_cast<LONG_PTR>(window->parent != nullptr ? window->parent : window->owner);
    case GWLP_USERDATA:
        return window->userData;
    case GWL_STYLE:
        return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(window->exStyle);
    case GWLP_ID:
        return window->id;
    default: {
        LONG_PTR* slot = ExtraSlot(*window, index);
        return slot != nullptr ? *slot : 0;
    }
    }
}

LONG_PTR SetWindowLongPtrA(HWND handle, int index, LONG_PTR value) {
    WindowRecord* window = platform::detail::FindWindowRecord(handle);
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
    case GWL_EXSTYLE:
        // Returns at once because ChangeStyle runs the window procedure, after which the window
        // pointer held here may no longer be valid.
        return ChangeStyle(handle, index, static_cast<DWORD>(value));
    case GWLP_ID:
        window->id = value;
        break;
    default: {
        // Indices without a case of their own, such as GWLP_HWNDPARENT, end up here; negative ones
        // get no slot, so nothing changes and the answer is 0.
        LONG_PTR* slot = ExtraSlot(*window, index);
        if (slot == nullptr) {
            return 0;
        }
        *slot = value;
        break;
    }
    }
    return previous;
}

LONG GetWindowLongA(HWND window, int index) {
    return static_cast<LONG>(GetWindowLongPtrA(window, index));
}

LONG SetWindowLongA(HWND window, int index, LONG value) {
    // Style bits widen without a sign: a LONG with just the top bit set becomes 0x80000000, not a
    // negative 64-bit number. Other values keep their sign, so -1 stays -1.
    LONG_PTR wide = index == GWL_STYLE || index == GWL_EXSTYLE
                        ? static_cast<LONG_PTR>(static_cast<DWORD>(value))
                        : static_cast<LONG_PTR>(value);
    return static_cast<LONG>(SetWindowLongPtrA(window, index, wide));
}

BOOL SetPropA(HWND handle, LPCSTR name, HANDLE data) {
    WindowRecord* window = platform::detail::FindWindowRecord(handle);
    if (window == nullptr || name == nullptr) {
        return FALSE;
    }
    window->properties.Set(name, data);
    return TRUE;
}

HANDLE GetPropA(HWND handle, LPCSTR name) {
    WindowRecord* window = platform::detail::FindWindowRecord(handle);
    if (window == nullptr || name == nullptr) {
        return nullptr;
    }
    HANDLE* data = window->properties.Find(name);
    // A property stored as null and one that was never set give the same answer.
    return data != nullptr ? *data : nullptr;
}

HANDLE RemovePropA(HWND handle, LPCSTR name) {
    WindowRecord* window = platform::detail::FindWindowRecord(handle);
    if (window == nullptr || name == nullptr) {
        return nullptr;
    }
    return window->properties.Remove(name);
}

UINT RegisterWindowMessageA(LPCSTR name) {
    static auto* registered = new std::map<std::string, UINT>;
    if (name == nullptr || name[0] == '\0') {
        return 0;
    }
    // Names are not removed, so the size serves as the next free number: the first name gets
    // 0xC000, the second 0xC001. A known name, in any letter case, gets its earlier number back.
    auto [entry, inserted] =
        registered->try_emplace(Folded(name), static_cast<UINT>(0xC000 + registered->size()));
    return entry->second;
}
