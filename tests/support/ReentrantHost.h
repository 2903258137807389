// A host that calls the plug-in back from inside one of the plug-in's own messages to it, as a real host
// may from a modal dialog that its message handler shows. Armed with a trigger and an entry, it makes the
// entry once, at the first message the trigger accepts, before it looks at what the message carries. A
// message box that the plug-in shows counts as a message too: the trigger sees it as message 0.
#pragma once

#include "host/HostSession.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Window.h"

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// What the host does from inside the message.
enum class Reentry {
    OpenOther,       // opens another project
    OpenWithoutChip, // opens a project file without a CPU section: the plug-in is left without markup
    NewProject,      // creates a new project
    CloseAndOpen,    // destroys every page's window, as a host that shows one project at a time does, then
                     // opens another project
};

inline const char* ReentryName(Reentry reentry) {
    switch (reentry) {
    case Reentry::OpenOther:
        return "OpenOther";
    case Reentry::OpenWithoutChip:
        return "OpenWithoutChip";
    case Reentry::NewProject:
        return "NewProject";
    case Reentry::CloseAndOpen:
        return "CloseAndOpen";
    }
    return "?";
}

// Accepts a message by its number, its wparam and its lparam; message 0 is a message box.
using ReentryTrigger = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam)>;

inline constexpr UINT kMessageBoxShown = 0;

// An object message (add, remove or update) of that kind of kernel object.
inline ReentryTrigger OnObject(int kind) {
    return [kind](UINT message, WPARAM wParam, LPARAM) {
        return (message == ZELKP_MSG_ADD_OBJECT || message == ZELKP_MSG_REMOVE_OBJECT ||
                message == ZELKP_MSG_UPDATE_OBJECT) &&
               static_cast<int>(wParam & 0xFFFF) == kind;
    };
}

// A parameter question of that key, to any plug-in kind.
inline ReentryTrigger OnQuestion(const char* key) {
    return [key](UINT message, WPARAM, LPARAM lParam) {
        const auto* query = reinterpret_cast<const ZELKP_PARAM_QUERY*>(lParam);
        return message == ZELKP_MSG_QUERY_PARAM && query->name != nullptr &&
               std::strcmp(query->name, key) == 0;
    };
}

inline ReentryTrigger OnMessage(UINT wanted) {
    return [wanted](UINT message, WPARAM, LPARAM) { return message == wanted; };
}

class ReentrantHost {
public:
    // The projects the entries open, in Windows form.
    ReentrantHost(host::HostSession& session, std::string otherProject, std::string projectWithoutChip)
        : m_session(session), m_otherProject(std::move(otherProject)),
          m_projectWithoutChip(std::move(projectWithoutChip)) {
        m_session.Frame().onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
            Consider(message, wParam, lParam);
        };
        m_previousBoxes = platform::SetMessageBoxHandler([this](HWND, const char* text, const char*, UINT) {
            boxes.push_back(text != nullptr ? text : "");
            Consider(kMessageBoxShown, 0, 0);
            return IDOK;
        });
    }
    ~ReentrantHost() {
        m_session.Frame().onMessage = nullptr;
        platform::SetMessageBoxHandler(std::move(m_previousBoxes));
    }
    ReentrantHost(const ReentrantHost&) = delete;
    ReentrantHost& operator=(const ReentrantHost&) = delete;

    void Arm(ReentryTrigger trigger, Reentry reentry) {
        m_trigger = std::move(trigger);
        m_reentry = reentry;
        m_fired = false;
    }
    void Disarm() { m_trigger = nullptr; }

    // The entry was made, and what it answered.
    bool Fired() const { return m_fired; }
    int Answer() const { return m_answer; }

    // The texts of the message boxes shown while the host lives.
    std::vector<std::string> boxes;

private:
    void Consider(UINT message, WPARAM wParam, LPARAM lParam) {
        if (m_fired || !m_trigger || !m_trigger(message, wParam, lParam)) {
            return;
        }
        m_fired = true;
        ZELKP_API_TABLE& api = m_session.Api();
        switch (m_reentry) {
        case Reentry::OpenOther:
            m_answer = api.OpenProject(m_otherProject.c_str());
            break;
        case Reentry::OpenWithoutChip:
            m_answer = api.OpenProject(m_projectWithoutChip.c_str());
            break;
        case Reentry::NewProject:
            m_answer = api.NewProject(0);
            break;
        case Reentry::CloseAndOpen:
            for (HWND window : PageWindows()) {
                ::DestroyWindow(window);
            }
            m_answer = api.OpenProject(m_otherProject.c_str());
            break;
        }
    }

    std::vector<HWND> PageWindows() {
        ZELKP_API_TABLE& api = m_session.Api();
        int count = 0;
        api.HostCommand(ZELKP_CMD_GET_FORM_COUNT, 0, reinterpret_cast<LPARAM>(&count));
        std::vector<HWND> windows;
        for (int form = 0; form < count; ++form) {
            ZELKP_FORM_INFO info{nullptr, nullptr, 0, 0, 0};
            if (api.HostCommand(ZELKP_CMD_GET_FORM_INFO, static_cast<WPARAM>(form),
                                reinterpret_cast<LPARAM>(&info)) == 1 &&
                info.window != nullptr) {
                windows.push_back(info.window);
            }
        }
        return windows;
    }

    host::HostSession& m_session;
    std::string m_otherProject;
    std::string m_projectWithoutChip;
    platform::MessageBoxHandler m_previousBoxes;
    ReentryTrigger m_trigger;
    Reentry m_reentry = Reentry::OpenOther;
    bool m_fired = false;
    int m_answer = -1;
};

} // namespace testsupport
