// Inside the control classes: per-window state kept in the first extra slot, notifications to the
// parent, and the class procedures that SystemClasses.cpp registers.
#pragma once

#include "platform/win32/Window.h"

#include <string>

namespace platform::detail {

// The state lives from WM_NCCREATE to WM_NCDESTROY; messages outside that span find none.
template <class State>
State* StateOf(HWND window) {
    return reinterpret_cast<State*>(GetWindowLongPtrA(window, 0));
}

template <class State>
State* CreateState(HWND window) {
    auto* state = new State;
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(state));
    return state;
}

template <class State>
void DeleteState(HWND window) {
    delete StateOf<State>(window);
    SetWindowLongPtrA(window, 0, 0);
}

// The procedure of a control with state: the state is made at WM_NCCREATE, handle(state) answers every later
// message, and after it has seen WM_NCDESTROY the state goes. Messages when there is no state go to
// DefWindowProcA.
template <class State, class Handle>
LRESULT WithState(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Handle handle) {
    if (message == WM_NCCREATE) {
        CreateState<State>(window);
        return TRUE;
    }
    State* state = StateOf<State>(window);
    if (state == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    LRESULT result = handle(state);
    if (message == WM_NCDESTROY) {
        DeleteState<State>(window);
    }
    return result;
}

// WM_COMMAND with the control's identifier and the code, to the parent.
void NotifyCommand(HWND control, WORD code);
// WM_NOTIFY to the parent, with the header filled in; the parent's answer.
LRESULT NotifyParent(HWND control, NMHDR& header, UINT code);

POINT PointOf(LPARAM lParam);
std::string TextOf(LPARAM lParam);
// Copies text into a caller's buffer of bufferMax characters; the number copied.
LRESULT CopyText(const std::string& text, char* buffer, std::size_t bufferMax);
// Letter case ignored, as the lists of the system compare their items.
int CompareNoCase(const std::string& a, const std::string& b);

LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StaticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ComboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK UpDownProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ListViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK HeaderProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TabControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolTipProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace platform::detail
