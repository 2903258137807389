// How window messages reach CWnd objects: the map from windows to their objects, AfxWndProc, the hook
// that attaches an object to the window it creates, and the look at posted messages before dispatch.
#include "platform/mfc/Exception.h"
#include "platform/mfc/Wnd.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/MessageQueue.h"

#include <unordered_map>

namespace {

// The maps live as long as the process: objects may still be destroyed while the process ends.
std::unordered_map<HWND, CWnd*>& Permanent() {
    static auto* map = new std::unordered_map<HWND, CWnd*>;
    return *map;
}

// This map owns its objects: FromHandle makes them and WindowGone deletes them. The objects in
// Permanent() belong to whoever created them.
std::unordered_map<HWND, CWnd*>& Temporary() {
    static auto* map = new std::unordered_map<HWND, CWnd*>;
    return *map;
}

// The message a handler is working on, kept so that Default() can pass it on without being given
// it.
struct CurrentMessage {
    HWND window = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

CurrentMessage& Current() {
    static CurrentMessage current;
    return current;
}

// Holds one object at a time: a second hook before the window is created replaces the first.
CWnd*& WindowBeingCreated() {
    static CWnd* window = nullptr;
    return window;
}

// An MFC exception that a handler lets out ends at the window procedure: it is reported to the person.
LRESULT ReportHandlerException(CException* exception, UINT message) {
    exception->ReportError(MB_ICONEXCLAMATION);
    exception->Delete();
    // A result of -1 from WM_CREATE makes the window's creation fail; for other messages 0 is
    // returned.
    return message == WM_CREATE ? -1 : 0;
}

LRESULT CallObject(CWnd* object, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler may send messages that come through here again. The destructor puts the outer
    // message back on a return as well as on an exception, so a handler that sends WM_SETTEXT and
    // then calls Default() still passes on its own message.
    struct Restore {
        CurrentMessage saved;
        ~Restore() { Current() = saved; }
    } restore{Current()};
    Current() = CurrentMessage{window, message, wParam, lParam};
    try {
        return object->WindowProc(message, wParam, lParam);
    } catch (CException* exception) {
        return ReportHandlerException(exception, message);
    }
}

void WindowCreated(HWND window) {
    CWnd* object = WindowBeingCreated();
    if (object == nullptr) {
        return;
    }
    // Cleared before the object is called, so that a window created inside PreSubclassWindow is
    // not given to the same object. The empty slot also tells AfxUnhookWindowCreate that the
    // window came into being.
    WindowBeingCreated() = nullptr;
    object->Attach(window);
    object->PreSubclassWindow();
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // AfxWndProc is not stored as the former procedure: DefWindowProc would call it and come back
    // here without end.
    if (previous != &AfxWndProc) {
        object->m_pfnSuper = previous;
    }
}

void WindowGone(HWND window) {
    auto& temporary = Temporary();
    if (auto found = temporary.find(window); found != temporary.end()) {
        // The handle is cleared first, because a CWnd that is still attached destroys its window
        // when it is deleted, and this one is already going.
        found->second->m_hWnd = nullptr;
        delete found->second;
        temporary.erase(found);
    }
    auto& permanent = Permanent();
    if (auto found = permanent.find(window); found != permanent.end()) {
        found->second->m_hWnd = nullptr; // attached without taking the window's messages
        permanent.erase(found);
    }
}

// PreTranslateMessage of the target's object, then of each parent's (or owner's) up to the top.
BOOL PreTranslate(MSG* message) {
    // A window without a permanent object is passed over and the walk goes on; the first TRUE ends
    // it. The permanent lookup keeps the walk from making temporary objects. A message with no
    // window gives FALSE at once.
    for (HWND window = message->hwnd; window != nullptr; window = GetParent(window)) {
        CWnd* object = CWnd::FromHandlePermanent(window);
        if (object != nullptr && object->PreTranslateMessage(message)) {
            return TRUE;
        }
    }
    return FALSE;
}

// Constructed with the other static objects, so the hooks and the message filter are registered
// without a call from elsewhere.
struct Installer {
    Installer() {
        platform::SetWindowHooks(&WindowCreated, &WindowGone);
        platform::SetMessageFilter(&PreTranslate);
    }
};
const Installer installer;

} // namespace

LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = CWnd::FromHandlePermanent(window);
    // Detach leaves AfxWndProc installed, so a window can arrive here with no object; it then gets
    // the system's default handling.
    if (object == nullptr || object->m_hWnd != window) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    return CallObject(object, window, message, wParam, lParam);
}

void AfxHookWindowCreate(CWnd* window) {
    WindowBeingCreated() = window;
}

BOOL AfxUnhookWindowCreate() {
    if (WindowBeingCreated() != nullptr) {
        // Emptied so that a later, unrelated window is not attached to an object whose own
        // creation failed.
        WindowBeingCreated() = nullptr;
        return FALSE;
    }
    return TRUE;
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
    auto& permanent = Permanent();
    auto found = permanent.find(window);
    return found == permanent.end() ? nullptr : found->second;
}

CWnd* CWnd::FromHandle(HWND window) {
    if (window == nullptr) {
        return nullptr;
    }
    if (CWnd* object = FromHandlePermanent(window)) {
        return object;
    }
    auto& temporary = Temporary();
    if (auto found = temporary.find(window); found != temporary.end()) {
        return found->second;
    }
    // A temporary object is deleted only when its window goes, so one made for a dead handle would
    // stay in the map.
    if (!IsWindow(window)) {
        return nullptr;
    }
    auto* object = new CWnd;
    // Set directly and not through Attach, which would enter the object as permanent. The window
    // is not subclassed, so its messages do not pass through this object.
    object->m_hWnd = window;
    temporary.emplace(window, object);
    return object;
}

BOOL CWnd::Attach(HWND window) {
    // Keeps the pairing one to one: neither an attached object nor a window with a permanent
    // object is taken again. A temporary object is no obstacle, and FromHandle prefers the
    // permanent one from then on.
    if (window == nullptr || m_hWnd != nullptr || FromHandlePermanent(window) != nullptr) {
        return FALSE;
    }
    Permanent().emplace(window, this);
    m_hWnd = window;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND window = m_hWnd;
    if (window != nullptr) {
        auto& permanent = Permanent();
        // A temporary object is not in this map, and the comparison with this keeps it from
        // removing another object's entry.
        if (auto found = permanent.find(window); found != permanent.end() && found->second == this) {
            permanent.erase(found);
        }
    }
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::SubclassWindow(HWND window) {
    if (!Attach(window)) {
        return FALSE;
    }
    // Runs with the object attached but the old procedure still in place, so messages sent from
    // here do not reach the object's handlers yet.
    PreSubclassWindow();
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // A former procedure that is already set is kept.
    if (previous != &AfxWndProc && m_pfnSuper == nullptr) {
        m_pfnSuper = previous;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    HWND control = parent != nullptr ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
    return control != nullptr ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    // Done before Detach, which clears the handle needed here. With no former procedure,
    // AfxWndProc stays and answers for the window with DefWindowProcA.
    if (m_hWnd != nullptr && m_pfnSuper != nullptr) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    m_pfnSuper = nullptr;
    return Detach();
}

LRESULT CWnd::Default() {
    const CurrentMessage& current = Current();
    // Uses the values the message arrived with; a handler that changed its own copies must call
    // DefWindowProc itself to pass them on.
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // When the object was detached while handling a message, the window of that message stands in
    // for the lost handle.
    HWND window = m_hWnd != nullptr ? m_hWnd : Current().window;
    if (m_pfnSuper != nullptr) {
        return CallWindowProcA(m_pfnSuper, window, message, wParam, lParam);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void CWnd::OnNcDestroy() {
    HWND window = m_hWnd;
    Default();
    // The window's own procedure comes back for whatever may still reach the handle.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) == &AfxWndProc &&
        m_pfnSuper != nullptr) {
        // Written only while AfxWndProc is still installed, so a procedure that was put on top
        // later is not thrown out.
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    // Comes before PostNcDestroy, so that an object deleting itself there no longer holds a window
    // to destroy.
    Detach();
    // May delete the object: nothing of it is touched after this.
    PostNcDestroy();
}
