/*
 * Reads the tree from the live windows through ordinary window calls and messages, keeping nothing
 * between calls. Dump checks the root and opens one stream; DumpTree writes a window's line into
 * it, then recurses into the children in Z order. The class name found for a line also decides
 * which messages StateOf sends, since each control class answers its own set.
 */
#include "testkit/Dump.h"

#include "platform/win32/CodePage.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Focus.h"

#include <cctype>
#include <sstream>

namespace testkit {

namespace {

std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Ignores letter case, so "EDIT" matches "Edit". Comparing the lengths first keeps className[i]
// within its string.
bool Is(const std::string& name, const char* className) {
    if (name.size() != std::char_traits<char>::length(className)) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) !=
            std::tolower(static_cast<unsigned char>(className[i]))) {
            return false;
        }
    }
    return true;
}

std::string TextOf(HWND window) {
    return platform::Cp932ToUtf8(platform::WindowText(window));
}

// What a person sees of the control besides its text.
std::string StateOf(HWND window, const std::string& className) {
    std::ostringstream state;
    DWORD style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    if (Is(className, WC_BUTTONA)) {
        DWORD type = style & BS_TYPEMASK;
        // The button type is a number in the masked bits, not a set of flags. Push buttons and
        // group boxes have no check mark to report.
        if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX) {
            state << (SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED ? " checked" : " unchecked");
        }
    } else if (Is(className, WC_COMBOBOXA)) {
        state << " items=" << SendMessageA(window, CB_GETCOUNT, 0, 0)
              << " selected=" << SendMessageA(window, CB_GETCURSEL, 0, 0);
    } else if (Is(className, UPDOWN_CLASSA)) {
        int lower = 0;
        int upper = 0;
        SendMessageA(window, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                     reinterpret_cast<LPARAM>(&upper));
        state << " position=" << SendMessageA(window, UDM_GETPOS32, 0, 0) << " range=" << lower << ".."
              << upper;
    } else if (Is(className, WC_LISTVIEWA)) {
        // The search starts before the first row, so it gives the first selected row, or -1 when
        // none is selected.
        state << " rows=" << SendMessageA(window, LVM_GETITEMCOUNT, 0, 0) << " selected="
              << SendMessageA(window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    } else if (Is(className, WC_TABCONTROLA)) {
        state << " tabs=" << SendMessageA(window, TCM_GETITEMCOUNT, 0, 0)
              << " selected=" << SendMessageA(window, TCM_GETCURSEL, 0, 0);
    }
    // The class test must come first: style bits this low mean something different in each control
    // class.
    if (Is(className, WC_EDITA) && (style & ES_READONLY) != 0) {
        state << " read-only";
    }
    return state.str();
}

void DumpTree(HWND window, int depth, std::ostringstream& out) {
    std::string className = ClassOf(window);
    DWORD style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << className;
    if ((style & WS_CHILD) != 0) {
        out << " #" << GetDlgCtrlID(window);
    }
    out << " \"" << TextOf(window) << "\"";
    // Looks at the window's own bit, so a visible child of a hidden parent is not marked hidden
    // itself.
    if ((style & WS_VISIBLE) == 0) {
        out << " hidden";
    }
    if ((style & WS_DISABLED) != 0) {
        out << " disabled";
    }
    if (GetFocus() == window) {
        out << " focus";
    }
    out << StateOf(window, className) << '\n';
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        DumpTree(child, depth + 1, out);
    }
}

} // namespace

std::string Dump(HWND root) {
    std::ostringstream out;
    // A destroyed or null root gives a readable line, so a dump inside a failure message still
    // works.
    if (!IsWindow(root)) {
        out << "(no window)\n";
        return out.str();
    }
    DumpTree(root, 0, out);
    return out.str();
}

} // namespace testkit
