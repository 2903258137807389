// The actions of ks7host, one table: the name, the arguments, the check that runs before the plug-in
// starts, and what the action does within the start. Each action fills the object that ks7host prints:
// {"action": NAME, "args": [...], "result": R} plus its own fields.
#pragma once

#include "host/HostOutput.h"
#include "host/HostSession.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class HostRun;

struct ActionSpec {
    const char* name;
    const char* arguments; // as the usage shows them
    std::size_t required;
    std::size_t optional;
    // Empty when the arguments are good, else why not; runs before the plug-in starts.
    std::string (*check)(const std::vector<std::string>& args);
    void (*run)(HostRun& run, const std::vector<std::string>& args, nlohmann::ordered_json& out);
};

struct ActionCall {
    const ActionSpec* spec = nullptr;
    std::vector<std::string> args;
};

const ActionSpec* FindAction(std::string_view name);
// One line per action: name and arguments.
std::string ActionUsage();

// Splits the words after the options into actions. An optional argument is taken when the next word names
// no action. False with a message for an unknown action, a missing argument or a malformed one.
bool ParseActions(const std::vector<std::string>& words, std::vector<ActionCall>& calls, std::string& error);

// An action that could not be done: the host could not do its part, or a person could not do it.
struct ActionFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The actions of one start of the plug-in, with what they share: the form that `show` showed last.
class HostRun {
public:
    HostRun(HostSession& session, HostOutput& output) : m_session(session), m_output(output) {}

    // Runs the calls in order and prints each; stops at the first that could not be done. False then.
    bool RunAll(const std::vector<ActionCall>& calls);

    HostSession& Session() { return m_session; }
    ZELKP_API_TABLE& Api() { return m_session.Api(); }
    int Command(UINT code, WPARAM wParam, LPARAM lParam) { return Api().HostCommand(code, wParam, lParam); }

    HWND shownForm = nullptr;
    int shownIndex = -1;

private:
    HostSession& m_session;
    HostOutput& m_output;
};

// The Windows form of a native path, absolute, as the plug-in takes paths.
std::string WindowsForm(const std::string& nativePath);

} // namespace host
