#include "platform/win32/Edit.h"

#include "platform/win32/Clipboard.h"
#include "platform/win32/ControlSupport.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Keyboard.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

using platform::detail::StateOf;

struct EditState {
    std::string text;
    std::size_t anchor = 0; // the fixed end of the selection
    std::size_t caret = 0;  // the moving end
    std::size_t limit = kDefaultEditLimit;
    bool modified = false;
    int pendingLead = -1; // first byte of a double-byte character still waiting for its second
};

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Positions between characters: never inside a double-byte character.
std::size_t PreviousBoundary(const std::string& text, std::size_t position) {
    std::size_t previous = 0;
    for (std::size_t i = 0; i < position;) {
        previous = i;
        i += IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    }
    return previous;
}

std::size_t NextBoundary(const std::string& text, std::size_t position) {
    if (position >= text.size()) {
        return text.size();
    }
    bool pair = IsLeadByte(static_cast<unsigned char>(text[position])) && position + 1 < text.size();
    return position + (pair ? 2 : 1);
}

// The control characters that WM_CHAR brings for the editing keys.
constexpr unsigned char kCtrlA = 0x01;
constexpr unsigned char kCtrlC = 0x03;
constexpr unsigned char kCtrlV = 0x16;
constexpr unsigned char kCtrlX = 0x18;
constexpr unsigned char kDelete = 0x7F;
// The limit that EM_LIMITTEXT 0 sets: as much as a single-line control can hold.
constexpr std::size_t kLargestLimit = 0x7FFFFFFE;
// The bit of GetKeyState's answer that says the key is down.
constexpr SHORT kKeyDown = static_cast<SHORT>(0x8000);

std::size_t FitPrefix(const std::string& text, std::size_t room) {
    std::size_t length = 0;
    while (length < text.size()) {
        std::size_t next = NextBoundary(text, length);
        if (next > room) {
            break;
        }
        length = next;
    }
    return length;
}

class Edit {
public:
    Edit(HWND window, EditState& state) : m_window(window), m_state(state) {}

    std::size_t SelectionStart() const { return std::min(m_state.anchor, m_state.caret); }
    std::size_t SelectionEnd() const { return std::max(m_state.anchor, m_state.caret); }
    bool ReadOnly() const { return (GetWindowLongPtrA(m_window, GWL_STYLE) & ES_READONLY) != 0; }

    // The notifications come last: a handler may destroy the control and its state.
    void Changed(bool byPerson = true) {
        m_state.modified = byPerson;
        platform::detail::NotifyCommand(m_window, EN_UPDATE);
        platform::detail::NotifyCommand(m_window, EN_CHANGE);
    }

    // Replaces the selection with text, as far as the limit allows; false when nothing could go in.
    bool Replace(const std::string& text, bool wholeOrNothing) {
        std::size_t start = SelectionStart();
        std::size_t end = SelectionEnd();
        std::size_t kept = m_state.text.size() - (end - start);
        std::size_t room = m_state.limit > kept ? m_state.limit - kept : 0;
        std::string inserted = text;
        if (inserted.size() > room) {
            platform::detail::NotifyCommand(m_window, EN_MAXTEXT);
            if (wholeOrNothing) {
                return false;
            }
            inserted.resize(FitPrefix(inserted, room));
        }
        if (inserted.empty() && start == end) {
            return false;
        }
        m_state.text.replace(start, end - start, inserted);
        m_state.anchor = m_state.caret = start + inserted.size();
        Changed();
        return true;
    }

    void Type(std::string characters) {
        DWORD style = static_cast<DWORD>(GetWindowLongPtrA(m_window, GWL_STYLE));
        if ((style & ES_READONLY) != 0) {
            return;
        }
        if (characters.size() == 1) {
            auto byte = static_cast<unsigned char>(characters[0]);
            // ES_NUMBER refuses the character (a real control also shows a balloon tip).
            if ((style & ES_NUMBER) != 0 && !std::isdigit(byte)) {
                return;
            }
            if ((style & ES_UPPERCASE) != 0) {
                characters[0] = static_cast<char>(std::toupper(byte));
            } else if ((style & ES_LOWERCASE) != 0) {
                characters[0] = static_cast<char>(std::tolower(byte));
            }
        } else if ((style & ES_NUMBER) != 0) {
            return;
        }
        Replace(characters, true);
    }

    void Backspace() {
        if (ReadOnly()) {
            return;
        }
        if (SelectionStart() == SelectionEnd()) {
            if (m_state.caret == 0) {
                return;
            }
            m_state.anchor = PreviousBoundary(m_state.text, m_state.caret);
        }
        Replace("", false);
    }

    void DeleteForward() {
        if (ReadOnly()) {
            return;
        }
        if (SelectionStart() == SelectionEnd()) {
            if (m_state.caret >= m_state.text.size()) {
                return;
            }
            m_state.anchor = NextBoundary(m_state.text, m_state.caret);
        }
        Replace("", false);
    }

    void Copy() const {
        if (SelectionStart() != SelectionEnd()) {
            platform::SetClipboardText(
                m_state.text.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
        }
    }

    void Paste() {
        if (ReadOnly()) {
            return;
        }
        std::string text = platform::ClipboardText();
        // A single line takes the clipboard's first line only.
        text = text.substr(0, text.find_first_of("\r\n"));
        Replace(text, false);
    }

    // WM_CUT: the selection to the clipboard and out of the text, unless read-only.
    void Cut() {
        if (!ReadOnly()) {
            Copy();
            Replace("", false);
        }
    }

    // WM_CLEAR: the selection out of the text, unless read-only.
    void Clear() {
        if (!ReadOnly()) {
            Replace("", false);
        }
    }

    // WM_SETTEXT: text set by the program is not held to the limit, and always counts as a change.
    LRESULT SetText(std::string text) {
        m_state.text = std::move(text);
        m_state.anchor = m_state.caret = 0;
        m_state.pendingLead = -1;
        Changed(false);
        return TRUE;
    }

    // EM_GETSEL: both ends into the places given (either may be null), and both as one LRESULT.
    LRESULT GetSelection(DWORD* startOut, DWORD* endOut) const {
        auto start = static_cast<DWORD>(SelectionStart());
        auto end = static_cast<DWORD>(SelectionEnd());
        if (startOut != nullptr) {
            *startOut = start;
        }
        if (endOut != nullptr) {
            *endOut = end;
        }
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
    }

    // EM_LIMITTEXT: 0 sets the largest limit. Text already there stays.
    void SetLimit(std::size_t limit) { m_state.limit = limit == 0 ? kLargestLimit : limit; }

    // EM_SETREADONLY: the ES_READONLY style bit.
    LRESULT SetReadOnly(bool readOnly) {
        LONG_PTR style = GetWindowLongPtrA(m_window, GWL_STYLE);
        style = readOnly ? (style | ES_READONLY) : (style & ~static_cast<LONG_PTR>(ES_READONLY));
        SetWindowLongPtrA(m_window, GWL_STYLE, style);
        return TRUE;
    }

    // WM_LBUTTONDOWN: the focus, then the caret after the last character (where exactly a click lands is
    // not modelled). Taking the focus may destroy the control.
    LRESULT OnButtonDown() {
        if (GetFocus() != m_window) {
            SetFocus(m_window);
        }
        if (IsWindow(m_window)) {
            MoveCaret(m_state.text.size(), false);
        }
        return 0;
    }

    // WM_KILLFOCUS: a lead byte still waiting is dropped; the parent hears EN_KILLFOCUS.
    LRESULT OnKillFocus() {
        m_state.pendingLead = -1;
        platform::detail::NotifyCommand(m_window, EN_KILLFOCUS);
        return 0;
    }

    void MoveCaret(std::size_t position, bool extend) {
        m_state.caret = std::min(position, m_state.text.size());
        if (!extend) {
            m_state.anchor = m_state.caret;
        }
    }

    void SetSelection(long start, long end) {
        std::size_t length = m_state.text.size();
        if (start < 0) {
            m_state.anchor = m_state.caret; // -1 only removes the selection
            return;
        }
        auto clamp = [length](long value) {
            return value < 0 ? length : std::min(static_cast<std::size_t>(value), length);
        };
        m_state.anchor = clamp(start);
        m_state.caret = clamp(end);
    }

    LRESULT OnChar(unsigned char byte) {
        if (m_state.pendingLead >= 0) {
            std::string pair{static_cast<char>(m_state.pendingLead), static_cast<char>(byte)};
            m_state.pendingLead = -1;
            Type(pair);
            return 0;
        }
        if (IsLeadByte(byte)) {
            m_state.pendingLead = byte;
            return 0;
        }
        switch (byte) {
        case '\b':
            Backspace();
            break;
        case kCtrlA:
            SetSelection(0, -1);
            break;
        case kCtrlC:
            Copy();
            break;
        case kCtrlV:
            Paste();
            break;
        case kCtrlX:
            Cut();
            break;
        default:
            if (byte >= 0x20 && byte != kDelete) {
                Type(std::string(1, static_cast<char>(byte)));
            }
            break;
        }
        return 0;
    }

    LRESULT OnKeyDown(int key) {
        bool shift = (GetKeyState(VK_SHIFT) & kKeyDown) != 0;
        bool control = (GetKeyState(VK_CONTROL) & kKeyDown) != 0;
        switch (key) {
        case VK_LEFT:
            MoveCaret(PreviousBoundary(m_state.text, m_state.caret), shift);
            break;
        case VK_RIGHT:
            MoveCaret(NextBoundary(m_state.text, m_state.caret), shift);
            break;
        case VK_HOME:
            MoveCaret(0, shift);
            break;
        case VK_END:
            MoveCaret(m_state.text.size(), shift);
            break;
        case VK_DELETE:
            if (shift) {
                Copy();
            }
            DeleteForward();
            break;
        case VK_INSERT:
            if (shift) {
                Paste();
            } else if (control) {
                Copy();
            }
            break;
        default:
            break;
        }
        return 0;
    }

private:
    HWND m_window;
    EditState& m_state;
};

} // namespace

namespace platform::detail {

LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        EditState* state = CreateState<EditState>(window);
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        state->text = create != nullptr && create->lpszName != nullptr ? create->lpszName : "";
        return TRUE;
    }
    EditState* state = StateOf<EditState>(window);
    if (state == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    Edit edit(window, *state);
    switch (message) {
    case WM_NCDESTROY:
        DeleteState<EditState>(window);
        return 0;
    case WM_SETTEXT:
        return edit.SetText(TextOf(lParam));
    case WM_GETTEXT:
        return CopyText(state->text, reinterpret_cast<char*>(lParam), wParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(state->text.size());
    case WM_CHAR:
        return edit.OnChar(static_cast<unsigned char>(wParam));
    case WM_KEYDOWN:
        return edit.OnKeyDown(static_cast<int>(wParam));
    case WM_PASTE:
        edit.Paste();
        return 0;
    case WM_COPY:
        edit.Copy();
        return 0;
    case WM_CUT:
        edit.Cut();
        return 0;
    case WM_CLEAR:
        edit.Clear();
        return 0;
    case EM_REPLACESEL:
        edit.Replace(TextOf(lParam), false);
        return 0;
    case EM_SETSEL:
        edit.SetSelection(static_cast<long>(static_cast<INT_PTR>(wParam)), static_cast<long>(lParam));
        return 0;
    case EM_GETSEL:
        return edit.GetSelection(reinterpret_cast<DWORD*>(wParam), reinterpret_cast<DWORD*>(lParam));
    case EM_LIMITTEXT:
        edit.SetLimit(static_cast<std::size_t>(wParam));
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(state->limit);
    case EM_SETREADONLY:
        return edit.SetReadOnly(wParam != 0);
    case EM_GETMODIFY:
        return state->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        state->modified = wParam != 0;
        return 0;
    case EM_SCROLLCARET:
        return TRUE; // the caret is always in view
    case EM_CANUNDO:
    case EM_UNDO:
        return FALSE; // there is no undo
    case WM_LBUTTONDOWN:
        return edit.OnButtonDown();
    case WM_SETFOCUS:
        NotifyCommand(window, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        return edit.OnKillFocus();
    case WM_GETDLGCODE:
        return DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace platform::detail
