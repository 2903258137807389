// Message maps: each class's table of the messages it handles, chained to its base class's table. An
// entry holds a small function made for its handler from the handler's own type, so a handler is always
// called with the arguments of its kind, on an object of its own class.
#pragma once

#include "platform/win32/Window.h"

#include <type_traits>

// Declared only, because CmdTarget.h includes this header. The casts in the templates below are
// compiled where a map uses them, and there the handler's class must be complete.
class CCmdTarget;

// What the entry's function passes on to the handler.
struct AFX_MSGARGS {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT* pResult; // notifications only
};

using AFX_PMSGCALL = LRESULT (*)(CCmdTarget& target, const AFX_MSGARGS& args);

// Registered messages have this number in nMessage; pnRegisteredMessage names the variable that holds
// the message's number, which is known only at run time.
inline constexpr UINT AFX_REGISTERED_MESSAGE = 0xC000;

// The macros below fill these fields by position, so a change in their order must be made in each
// macro too. Those macros store the same identifier as first and last, so each of their command
// and notification entries covers one control.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // a window message, WM_COMMAND, WM_NOTIFY or AFX_REGISTERED_MESSAGE; 0 ends the map
    UINT nCode;    // the control notification code
    UINT nID;      // first and last control identifier
    UINT nLastID;
    const UINT* pnRegisteredMessage;
    AFX_PMSGCALL pfnCall;
};

// The base map is reached through a function rather than a pointer to the map. Each map is a local
// static built on first use, so the chain does not depend on the order in which source files are
// initialised.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define afx_msg

namespace platform::msgmap {

// Left undefined on purpose: anything but a pointer to a non-const member function matches no
// specialisation and fails to compile.
template <class Handler>
struct HandlerClass;
template <class Class, class Result, class... Arguments>
struct HandlerClass<Result (Class::*)(Arguments...)> {
    using type = Class;
};

// This is the class that declares the handler, which may be a base of the class that owns the map.
// For example, &CDialogEx::OnOK has the type void (CDialog::*)(), so the result is CDialog.
template <auto Handler>
using ClassOf = typename HandlerClass<decltype(Handler)>::type;

// The map of a class only ever dispatches to objects of that class or a derived one, so the downcast
// below always names the object's real base.
template <auto Handler>
ClassOf<Handler>& Target(CCmdTarget& target) {
    // Nothing is checked at run time; the cast relies on a map being used only with objects of its
    // own class.
    return static_cast<ClassOf<Handler>&>(target);
}

// The handler is a template argument, so each one gets its own function with the plain
// AFX_PMSGCALL signature that an entry can store. A call through a member pointer still respects
// virtual functions: an entry naming &CDialog::OnOK runs the override of a derived dialog.
template <auto Handler>
LRESULT CallCommand(CCmdTarget& target, const AFX_MSGARGS&) {
    static_assert(std::is_same_v<decltype(Handler), void (ClassOf<Handler>::*)()>,
                  "a command handler takes no arguments and returns nothing");
    (Target<Handler>(target).*Handler)();
    return 0;
}

// The handler gives its answer through pResult, not through the return value, so whoever
// dispatches a notification must supply pResult. lParam points to the NMHDR that begins the
// notification's structure.
template <auto Handler>
LRESULT CallNotify(CCmdTarget& target, const AFX_MSGARGS& args) {
    static_assert(std::is_same_v<decltype(Handler), void (ClassOf<Handler>::*)(NMHDR*, LRESULT*)>,
                  "a notification handler takes (NMHDR*, LRESULT*) and returns nothing");
    (Target<Handler>(target).*Handler)(reinterpret_cast<NMHDR*>(args.lParam), args.pResult);
    return 0;
}

// Here the handler's return value becomes the result of the message; the other call functions
// return 0.
template <auto Handler>
LRESULT CallMessage(CCmdTarget& target, const AFX_MSGARGS& args) {
    static_assert(std::is_same_v<decltype(Handler), LRESULT (ClassOf<Handler>::*)(WPARAM, LPARAM)>,
                  "a message handler takes (WPARAM, LPARAM) and returns LRESULT");
    return (Target<Handler>(target).*Handler)(args.wParam, args.lParam);
}

// Serves window messages whose parameters the handler does not need, such as WM_DESTROY and
// WM_NCDESTROY.
template <auto Handler>
LRESULT CallVoid(CCmdTarget& target, const AFX_MSGARGS&) {
    static_assert(std::is_same_v<decltype(Handler), void (ClassOf<Handler>::*)()>,
                  "this handler takes no arguments and returns nothing");
    (Target<Handler>(target).*Handler)();
    return 0;
}

template <auto Handler>
LRESULT CallChar(CCmdTarget& target, const AFX_MSGARGS& args) {
    static_assert(std::is_same_v<decltype(Handler), void (ClassOf<Handler>::*)(UINT, UINT, UINT)>,
                  "OnChar takes (UINT character, UINT repeat count, UINT flags)");
    // The low word of lParam is the repeat count and the high word holds the flags: 0x001E0001
    // gives a count of 1 and flags of 0x001E.
    auto bits = static_cast<DWORD_PTR>(args.lParam);
    (Target<Handler>(target).*Handler)(static_cast<UINT>(args.wParam), LOWORD(bits), HIWORD(bits));
    return 0;
}

// The handler gets the message's own structure, not a copy, so what it changes during
// WM_WINDOWPOSCHANGING affects the move or resize about to happen.
template <auto Handler>
LRESULT CallWindowPos(CCmdTarget& target, const AFX_MSGARGS& args) {
    static_assert(std::is_same_v<decltype(Handler), void (ClassOf<Handler>::*)(WINDOWPOS*)>,
                  "this handler takes (WINDOWPOS*)");
    (Target<Handler>(target).*Handler)(reinterpret_cast<WINDOWPOS*>(args.lParam));
    return 0;
}

// The window objects these two pass are those of CWnd::FromHandle, reached through the handler's own
// class (a window class).
template <auto Handler>
LRESULT CallSetFocus(CCmdTarget& target, const AFX_MSGARGS& args) {
    using Window = ClassOf<Handler>;
    // wParam is the window losing the focus and can be null. Taking the type from FromHandle lets
    // the check below name the handler's parameter without this header knowing the window class.
    auto* other = Window::FromHandle(reinterpret_cast<HWND>(args.wParam));
    static_assert(std::is_same_v<decltype(Handler), void (Window::*)(decltype(other))>,
                  "OnSetFocus takes (CWnd* window that had the focus)");
    (Target<Handler>(target).*Handler)(other);
    return 0;
}

template <auto Handler>
LRESULT CallActivate(CCmdTarget& target, const AFX_MSGARGS& args) {
    using Window = ClassOf<Handler>;
    // WM_ACTIVATE carries the other window in lParam, unlike WM_SETFOCUS, which has it in wParam.
    auto* other = Window::FromHandle(reinterpret_cast<HWND>(args.lParam));
    static_assert(std::is_same_v<decltype(Handler), void (Window::*)(UINT, decltype(other), BOOL)>,
                  "OnActivate takes (UINT state, CWnd* other window, BOOL minimized)");
    // The low word is the activation state and a non-zero high word means minimized: 0x00010001
    // gives state 1 (WA_ACTIVE) and TRUE.
    auto bits = static_cast<DWORD_PTR>(args.wParam);
    (Target<Handler>(target).*Handler)(LOWORD(bits), other, HIWORD(bits) != 0 ? TRUE : FALSE);
    return 0;
}

} // namespace platform::msgmap

// Leaves the access at protected, so members declared after it need their own access specifier.
// The static function hides the one of the base class, while the virtual one lets code holding a
// base pointer reach the map of the object's real class.
#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;

// Opens a function and an array that END_MESSAGE_MAP closes, so only entry macros may stand
// between the two. ThisClass serves the ON_WM_ macros and TheBaseClass the end macro. The entries
// are written inside a member function, which lets them name protected and private handlers of the
// class.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                                      \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                        \
        using ThisClass [[maybe_unused]] = theClass;                                                         \
        using TheBaseClass [[maybe_unused]] = baseClass;                                                     \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

// Adds the entry with nMessage 0 that stops a search, then links to the base map. When the base
// class declares no map, as with CListCtrl, the name finds the nearest ancestor's function and the
// chain skips the class without one.
#define END_MESSAGE_MAP()                                                                                    \
    { 0, 0, 0, 0, nullptr, nullptr }                                                                         \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]};             \
    return &messageMap;                                                                                      \
    }

// The code 0 is the value of CN_COMMAND.
#define ON_COMMAND(id, memberFxn)                                                                            \
    {WM_COMMAND,                                                                                             \
     0,                                                                                                      \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(id),                                                                                  \
     nullptr,                                                                                                \
     &::platform::msgmap::CallCommand<memberFxn>},
// Differs from ON_COMMAND only in the code, so its handlers take no arguments either.
#define ON_CONTROL(code, id, memberFxn)                                                                      \
    {WM_COMMAND,                                                                                             \
     static_cast<UINT>(code),                                                                                \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(id),                                                                                  \
     nullptr,                                                                                                \
     &::platform::msgmap::CallCommand<memberFxn>},
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
// BN_CLICKED is 0, so this builds the same entry as ON_COMMAND for the same identifier. If a map
// has both, the earlier one is found first.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
// Common control codes are negative, so the cast stores them as large unsigned values: NM_CLICK
// (-2) becomes 0xFFFFFFFE.
#define ON_NOTIFY(code, id, memberFxn)                                                                       \
    {WM_NOTIFY,                                                                                              \
     static_cast<UINT>(code),                                                                                \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(id),                                                                                  \
     nullptr,                                                                                                \
     &::platform::msgmap::CallNotify<memberFxn>},
#define ON_MESSAGE(message, memberFxn)                                                                       \
    {static_cast<UINT>(message), 0, 0, 0, nullptr, &::platform::msgmap::CallMessage<memberFxn>},
// Stores the address of the variable, not its value, so the number may be assigned after the map
// is built. The variable must live as long as the map.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                   \
    {AFX_REGISTERED_MESSAGE, 0, 0, 0, &(nMessageVariable), &::platform::msgmap::CallMessage<memberFxn>},
// The ON_WM_ macros take no handler name: the class must have, or inherit, a member with exactly
// the name used here, and its signature is checked at compile time.
#define ON_WM_CHAR() {WM_CHAR, 0, 0, 0, nullptr, &::platform::msgmap::CallChar<&ThisClass::OnChar>},
#define ON_WM_SETFOCUS()                                                                                     \
    {WM_SETFOCUS, 0, 0, 0, nullptr, &::platform::msgmap::CallSetFocus<&ThisClass::OnSetFocus>},
#define ON_WM_ACTIVATE()                                                                                     \
    {WM_ACTIVATE, 0, 0, 0, nullptr, &::platform::msgmap::CallActivate<&ThisClass::OnActivate>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, nullptr, &::platform::msgmap::CallVoid<&ThisClass::OnDestroy>},
#define ON_WM_NCDESTROY()                                                                                    \
    {WM_NCDESTROY, 0, 0, 0, nullptr, &::platform::msgmap::CallVoid<&ThisClass::OnNcDestroy>},
#define ON_WM_WINDOWPOSCHANGING()                                                                            \
    {WM_WINDOWPOSCHANGING,                                                                                   \
     0,                                                                                                      \
     0,                                                                                                      \
     0,                                                                                                      \
     nullptr,                                                                                                \
     &::platform::msgmap::CallWindowPos<&ThisClass::OnWindowPosChanging>},
