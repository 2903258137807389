// Records the messages that the code under test sends to windows. Each watched window gets a label and a
// recording procedure in front of its own (a subclass, as a spy would install it); a message it receives
// while no watched window is handling one is logged as "label: MESSAGE arguments" and then passed on.
// Messages that watched windows send each other while handling one (an up-down control writing its
// buddy's text) are the controls' own doing and are left out. One log at a time.
#pragma once

#include "platform/win32/Controls.h"

#include <map>
#include <string>
#include <vector>

namespace testsupport {

// The message and its arguments as the log shows them; numbers are decimal, the signed ones signed.
inline std::string DescribeMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    auto number = [](auto value) { return std::to_string(value); };
    auto signedWord = [](WPARAM value) { return std::to_string(static_cast<int>(value)); };
    auto text = [](LPARAM value) {
        const auto* chars = reinterpret_cast<const char*>(value);
        return std::string(chars != nullptr ? chars : "(null)");
    };
    switch (message) {
    case WM_ENABLE:
        return "WM_ENABLE " + number(wParam);
    case WM_SETTEXT:
        return "WM_SETTEXT " + text(lParam);
    case WM_GETTEXT:
        return "WM_GETTEXT " + number(wParam);
    case WM_GETTEXTLENGTH:
        return "WM_GETTEXTLENGTH";
    case BM_SETCHECK:
        return "BM_SETCHECK " + number(wParam);
    case CB_RESETCONTENT:
        return "CB_RESETCONTENT";
    case CB_ADDSTRING:
        return "CB_ADDSTRING " + text(lParam);
    case CB_SETITEMDATA:
        return "CB_SETITEMDATA " + signedWord(wParam) + " " + number(static_cast<DWORD_PTR>(lParam));
    case CB_GETCOUNT:
        return "CB_GETCOUNT";
    case CB_SETCURSEL:
        return "CB_SETCURSEL " + signedWord(wParam);
    case UDM_SETRANGE32:
        return "UDM_SETRANGE32 " + signedWord(wParam) + " " + number(static_cast<int>(lParam));
    case UDM_SETACCEL: {
        std::string steps = "UDM_SETACCEL " + number(wParam);
        const auto* accel = reinterpret_cast<const UDACCEL*>(lParam);
        for (WPARAM i = 0; accel != nullptr && i < wParam; ++i) {
            steps += " {" + number(accel[i].nSec) + "," + number(accel[i].nInc) + "}";
        }
        return steps;
    }
    case UDM_SETBASE:
        return "UDM_SETBASE " + number(wParam);
    case UDM_SETPOS32:
        return "UDM_SETPOS32 " + number(wParam) + " " + number(static_cast<int>(lParam));
    case EM_LIMITTEXT:
        return "EM_LIMITTEXT " + number(wParam);
    default:
        return "message " + number(message);
    }
}

class MessageLog {
public:
    MessageLog() { Current() = this; }
    // Windows still alive get their own procedures back, unless another has been put in front since.
    ~MessageLog() {
        for (auto& [window, watched] : Watched()) {
            if (IsWindow(window) &&
                GetWindowLongPtrA(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Procedure)) {
                SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watched.next));
            }
        }
        Watched().clear();
        Current() = nullptr;
    }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    void Watch(HWND window, std::string label) {
        auto next = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
        Watched()[window] = {std::move(label), next};
    }

    const std::vector<std::string>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

private:
    struct WatchedWindow {
        std::string label;
        WNDPROC next;
    };

    static MessageLog*& Current() {
        static MessageLog* log = nullptr;
        return log;
    }
    static std::map<HWND, WatchedWindow>& Watched() {
        static std::map<HWND, WatchedWindow> windows;
        return windows;
    }
    static int& Depth() {
        static int depth = 0;
        return depth;
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto found = Watched().find(window);
        if (found == Watched().end()) {
            return DefWindowProcA(window, message, wParam, lParam);
        }
        WNDPROC next = found->second.next;
        if (Depth() == 0 && Current() != nullptr) {
            Current()->m_lines.push_back(found->second.label + ": " +
                                         DescribeMessage(message, wParam, lParam));
        }
        if (message == WM_NCDESTROY) {
            Watched().erase(found);
        }
        ++Depth();
        LRESULT result = CallWindowProcA(next, window, message, wParam, lParam);
        --Depth();
        return result;
    }

    std::vector<std::string> m_lines;
};

} // namespace testsupport
