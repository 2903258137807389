/*
 * Gives window tests a real parent window and two sets of resources to load from. Messages to the
 * parent run through one window procedure, which offers them to the test's answer and then adds
 * commands, notifications and scrolls to a shared list that tests read back. The answer and the
 * list are static, so they belong to the latest parent made, and a second one alive at the same
 * time takes both over. The dialog and string tables below feed resource lookups, with a second
 * module registered on first request.
 */
#include "support/WindowSupport.h"

#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Module.h"

#include <optional>

namespace testsupport {

namespace {

constexpr const char* kParentClass = "Ks7TestParent";

Answer& CurrentAnswer() {
    static Answer answer;
    return answer;
}

// Brings three message layouts into one Note; other messages leave no trace.
void Record(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        // WM_COMMAND packs the code in the high word and the identifier in the low one. The cast
        // to SHORT restores the sign: a control made with -1 arrives as 65535 and is noted as -1.
        Notes().push_back(
            {message, HIWORD(wParam), static_cast<SHORT>(LOWORD(wParam)), reinterpret_cast<HWND>(lParam)});
    } else if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        Notes().push_back({message, header->code, static_cast<int>(header->idFrom), header->hwndFrom});
    } else if (message == WM_VSCROLL || message == WM_HSCROLL) {
        auto from = reinterpret_cast<HWND>(lParam);
        // Scroll messages carry only the control's handle, so the identifier has to be asked from
        // the window.
        Notes().push_back({message, LOWORD(wParam), GetDlgCtrlID(from), from});
    }
}

LRESULT CALLBACK ParentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (CurrentAnswer()) {
        // An engaged optional counts even when it holds 0; only an empty one falls through to
        // DefWindowProcA. As recording follows the answer, notes caused by what the answer itself
        // does come before the note of the message it is handling.
        if (std::optional<LRESULT> answer = CurrentAnswer()(window, message, wParam, lParam)) {
            Record(message, wParam, lParam);
            return *answer;
        }
    }
    Record(message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

// Order matters here: UDS_AUTOBUDDY makes the up-down take the window created just before it as
// its buddy, so edit 1011 must stay directly ahead of 1012. Check box 1014 alone lacks WS_VISIBLE
// and starts hidden.
const platform::DialogControl kFormControls[] = {
    {"Button", -1, "割込みコントローラ", 7, 7, 404, 256, BS_GROUPBOX | WS_VISIBLE},
    {"Static", -1, "割込みレベル", 16, 42, 61, 8, SS_LEFT | WS_GROUP | WS_VISIBLE},
    {"Edit", 1011, nullptr, 100, 40, 39, 14,
     ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"msctls_updown32", 1012, nullptr, 139, 39, 10, 14,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_HOTTRACK |
         WS_VISIBLE},
    {"Edit", 1013, nullptr, 100, 59, 40, 14,
     ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"Button", 1014, "Check1", 19, 101, 38, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
    {"ComboBox", 1015, nullptr, 100, 80, 71, 72, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {"Button", 1016, "初期設定に戻す", 204, 29, 78, 18, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"Edit", 1017, nullptr, 100, 120, 40, 14, ES_AUTOHSCROLL | WS_BORDER | WS_VISIBLE},
};

// Identifiers 1 and 2 are IDOK and IDCANCEL, which the dialog manager also sends for Enter and
// Escape. Array order is tab order, so 1006 comes first.
const platform::DialogControl kModalControls[] = {
    {"Edit", 1006, nullptr, 80, 53, 139, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"Button", 1, "OK", 139, 86, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"Button", 2, "キャンセル", 192, 86, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"Static", -1, "ハンドラ番号", 7, 9, 64, 8, WS_VISIBLE},
    {"Edit", 1004, nullptr, 80, 7, 139, 14, ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_VISIBLE},
};

// WS_EX_CONTROLPARENT lets Tab go into the children of 2002, between the edit and the button.
const platform::DialogControl kNestedControls[] = {
    {"Edit", 2001, nullptr, 10, 10, 50, 14, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"Static", 2002, nullptr, 10, 30, 100, 40, WS_VISIBLE, WS_EX_CONTROLPARENT},
    {"Button", 2003, "Go", 10, 80, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};

const platform::DialogTemplate kDialogs[] = {
    {kFormTemplate, DS_CONTROL | DS_SETFONT | WS_CHILD, 0, 0, 0, 418, 270, "MS UI Gothic", 9, nullptr,
     kFormControls, std::size(kFormControls)},
    {kModalTemplate, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 249, 107,
     "MS UI Gothic", 9, "例外ハンドラ", kModalControls, std::size(kModalControls)},
    {kNestedTemplate, DS_CONTROL | DS_SETFONT | WS_CHILD | WS_VISIBLE, 0, 0, 0, 200, 100, "MS Shell Dlg", 9,
     nullptr, kNestedControls, std::size(kNestedControls)},
};

const platform::StringResource kStrings[] = {{kStringInFirst, "first"}};

const platform::ModuleResources kResources{.strings = kStrings,
                                           .stringCount = std::size(kStrings),
                                           .dialogs = kDialogs,
                                           .dialogCount = std::size(kDialogs)};

const platform::DialogControl kChainControls[] = {
    {"Edit", 3001, "from the second module", 5, 5, 100, 14, WS_TABSTOP | WS_VISIBLE},
};
const platform::DialogTemplate kSecondDialogs[] = {
    {kChainTemplate, WS_POPUP | DS_SETFONT, 0, 0, 0, 120, 40, "MS UI Gothic", 9, "chain", kChainControls,
     std::size(kChainControls)},
};
// Identifier kStringInFirst is in both modules with different texts, so the result shows which
// table answered; 501 is found only here.
const platform::StringResource kSecondStrings[] = {{kStringInFirst, "second"}, {501, "only second"}};
const platform::ModuleResources kSecondResources{.strings = kSecondStrings,
                                                 .stringCount = std::size(kSecondStrings),
                                                 .dialogs = kSecondDialogs,
                                                 .dialogCount = std::size(kSecondDialogs)};

} // namespace

KS7_MODULE_RESOURCES(kResources)

std::vector<Note>& Notes() {
    static std::vector<Note> notes;
    return notes;
}

std::vector<UINT> CodesFrom(int id, UINT message) {
    std::vector<UINT> codes;
    for (const Note& note : Notes()) {
        if (note.id == id && note.message == message) {
            codes.push_back(note.code);
        }
    }
    return codes;
}

Parent::Parent(Answer answer) {
    static bool registered = false;
    // The class outlives each Parent, and registering the same name again would fail, hence once
    // per process.
    if (!registered) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &ParentProcedure;
        windowClass.lpszClassName = kParentClass;
        RegisterClassA(&windowClass);
        registered = true;
    }
    Notes().clear();
    // Set before the window is created, so the answer also sees creation messages, at a time when
    // m_handle is still null.
    CurrentAnswer() = std::move(answer);
    m_handle = CreateWindowExA(0, kParentClass, "parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                               nullptr, TestModule(), nullptr);
}

Parent::~Parent() {
    // The answer is still installed while the window goes down, so whatever it captures must
    // outlive the Parent. The notes stay readable until the next Parent clears them.
    DestroyWindow(m_handle);
    CurrentAnswer() = nullptr;
}

HWND Parent::Add(const char* className, int id, DWORD style, const char* text, int width, int height) {
    static int top = 0;
    // The position carries on across parents and wraps to stay inside the window: 24, 48, up to
    // 384, then 408 % 400 = 8.
    top = (top + 24) % 400;
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, 10, top, width, height,
                           m_handle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), TestModule(),
                           nullptr);
}

HINSTANCE TestModule() {
    return platform::ModuleHandleOf(reinterpret_cast<const void*>(&TestModule));
}

HINSTANCE SecondModule() {
    // The initialiser runs on the first call only, so the table is registered once and later calls
    // return the same handle. The address of a static serves as a unique value; no loaded library
    // stands behind it.
    static HINSTANCE module = [] {
        static int anchor = 0;
        auto* handle = reinterpret_cast<HINSTANCE>(&anchor);
        platform::RegisterModuleResources(handle, &kSecondResources);
        return handle;
    }();
    return module;
}

std::string Text(HWND window) {
    return platform::WindowText(window);
}

} // namespace testsupport
