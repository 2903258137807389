// CWnd's answers to the accessibility queries: the window and its direct child windows.
#include "platform/mfc/Wnd.h"

#include <string>

namespace {

// The window a child number names: the window itself for CHILDID_SELF, else its n-th direct child in Z
// order; NULL when there is no such child.
HWND Named(HWND window, const VARIANT& child) {
    // Anything but a VT_I4 of 0 or more names no window, which the callers below turn into
    // E_INVALIDARG.
    if (child.vt != VT_I4 || child.lVal < CHILDID_SELF) {
        return nullptr;
    }
    if (child.lVal == CHILDID_SELF) {
        return window;
    }
    HWND found = GetWindow(window, GW_CHILD);
    // The first child is number 1, so an lVal of 3 takes two steps. Running out of siblings ends
    // the loop early with NULL.
    for (LONG number = 1; found != nullptr && number < child.lVal; ++number) {
        found = GetWindow(found, GW_HWNDNEXT);
    }
    return found;
}

bool Contains(const RECT& rect, LONG x, LONG y) {
    // The right and bottom edges lie outside: a span of 10 to 20 holds 19 but not 20, so of two
    // adjoining windows only one claims a border point.
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

} // namespace

HRESULT CWnd::accHitTest(LONG left, LONG top, VARIANT* child) {
    if (child == nullptr) {
        return E_POINTER;
    }
    // Set before the test, so that a miss hands back a well-formed empty VARIANT.
    child->vt = VT_EMPTY;
    RECT rect{};
    if (!::GetWindowRect(m_hWnd, &rect) || !Contains(rect, left, top)) {
        return S_FALSE;
    }
    child->vt = VT_I4;
    child->lVal = CHILDID_SELF;
    LONG number = 1;
    // A hidden child is skipped but still counted, which keeps the number in step with Named: when
    // the first child is hidden and the second is hit, the answer is 2.
    for (HWND found = ::GetWindow(m_hWnd, GW_CHILD); found != nullptr;
         found = ::GetWindow(found, GW_HWNDNEXT), ++number) {
        if (::IsWindowVisible(found) && ::GetWindowRect(found, &rect) && Contains(rect, left, top)) {
            child->lVal = number; // the topmost child under the point
            break;
        }
    }
    return S_OK;
}

HRESULT CWnd::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
        return E_POINTER;
    }
    // On failure the four outputs keep the values they came with.
    HWND window = Named(m_hWnd, child);
    RECT rect{};
    if (window == nullptr || !::GetWindowRect(window, &rect)) {
        return E_INVALIDARG;
    }
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

HRESULT CWnd::get_accName(VARIANT child, BSTR* name) {
    if (name == nullptr) {
        return E_POINTER;
    }
    *name = nullptr;
    HWND window = Named(m_hWnd, child);
    if (window == nullptr) {
        return E_INVALIDARG;
    }
    // A window without text leaves the name NULL; otherwise the BSTR belongs to the caller, who
    // frees it.
    if (::GetWindowTextLengthA(window) <= 0) {
        return S_FALSE; // no name
    }
    *name = platform::Cp932ToBstr(platform::WindowText(window));
    return S_OK;
}

HRESULT CWnd::get_accChild(VARIANT child, IDispatch** dispatch) {
    if (dispatch == nullptr) {
        return E_POINTER;
    }
    *dispatch = nullptr;
    return Named(m_hWnd, child) != nullptr ? S_FALSE : E_INVALIDARG;
}

HRESULT CWnd::get_accChildCount(LONG* count) {
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = 0;
    // Hidden children count too, so the result is the highest number that Named accepts.
    for (HWND found = ::GetWindow(m_hWnd, GW_CHILD); found != nullptr;
         found = ::GetWindow(found, GW_HWNDNEXT)) {
        ++*count;
    }
    return S_OK;
}
