// What ks7host prints: the result of every action and every record the host receives, in the order they
// happen, as readable lines or as JSON Lines (one object per line). Texts are UTF-8.
#pragma once

#include "host/HostFrame.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace host {

class HostOutput : public HostRecordSink {
public:
    HostOutput(std::FILE* out, bool json) : m_out(out), m_json(json) {}

    bool Json() const { return m_json; }

    // {"action": NAME, "args": [...], "result": R, ...}: printed as it is, or as readable lines.
    void Action(const nlohmann::ordered_json& action);
    // A message box that the host answered for the person.
    void Box(HWND owner, HWND frame, const char* text, const char* caption, UINT type);

    void OnLog(const LogLine& line) override;
    void OnObject(const ObjectMessage& object) override;
    void OnQuestion(const ParamQuestion& question) override;
    void OnPeripheralQuestion(const PeripheralQuestion& question) override;

    // "null" for a question asked directly, "plugin" for one that the plug-in forwarded with its host
    // interface, "other" for any other origin. The plug-in's host interface is the origin of the first
    // forwarded question: ks7host loads one plug-in, so no other can forward.
    const char* OriginOf(const void* origin);

private:
    void Write(const nlohmann::ordered_json& record);
    void Line(const std::string& text);

    std::FILE* m_out;
    bool m_json;
    const void* m_pluginInterface = nullptr;
};

// The readable lines of a window tree as `show` prints it (one node of the "tree" array and its children).
std::string TreeLines(const nlohmann::ordered_json& node, int depth = 0);

} // namespace host
