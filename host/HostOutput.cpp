#include "host/HostOutput.h"

#include "platform/win32/CodePage.h"

#include <sstream>

namespace host {

namespace {

using json = nlohmann::ordered_json;

std::string Utf8(const std::string& cp932) {
    return platform::Cp932ToUtf8(cp932);
}

// A value as a person reads it: texts without quotes at the top, in quotes inside lists.
std::string Shown(const json& value, bool quoteText = false) {
    if (value.is_string()) {
        return quoteText ? "\"" + value.get<std::string>() + "\"" : value.get<std::string>();
    }
    if (value.is_array()) {
        std::string text;
        for (const json& item : value) {
            text += (text.empty() ? "" : " ") + Shown(item, true);
        }
        return text;
    }
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Heading(const json& action) {
    std::string text = action.value("action", "");
    for (const json& argument : action.value("args", json::array())) {
        std::string word = argument.get<std::string>();
        text += " " + (word.empty() || word.find(' ') != std::string::npos ? "\"" + word + "\"" : word);
    }
    return text;
}

// The record of a question to the host with the fields every question has; the caller appends its own.
json QuestionRecord(const char* record, const HostQuestion& question, const char* origin) {
    return json{
        {"record", record},      {"kind", question.kind},   {"name", Utf8(question.name)},
        {"type", question.type}, {"index", question.index}, {"mode", question.mode},
        {"origin", origin},
    };
}

} // namespace

std::string TreeLines(const json& node, int depth) {
    std::ostringstream line;
    line << std::string(static_cast<std::size_t>(depth) * 2, ' ') << node.value("class", "") << " #"
         << node.value("id", 0) << " \"" << node.value("text", "") << "\"";
    const json& rect = node["rect"];
    line << " (" << rect[0] << "," << rect[1] << ")-(" << rect[2] << "," << rect[3] << ")";
    if (!node.value("visible", true)) {
        line << " hidden";
    }
    if (!node.value("enabled", true)) {
        line << " disabled";
    }
    if (node.contains("check") && !node["check"].is_null()) {
        line << " " << node["check"].get<std::string>();
    }
    if (node.contains("selection") && !node["selection"].is_null()) {
        line << " selection=" << node["selection"];
    }
    if (node.contains("items") && node["items"].is_array()) {
        line << " items=" << node["items"].dump();
    }
    line << '\n';
    std::string text = line.str();
    for (const json& child : node.value("children", json::array())) {
        text += TreeLines(child, depth + 1);
    }
    return text;
}

void HostOutput::Write(const json& record) {
    Line(record.dump(-1, ' ', false, json::error_handler_t::replace));
}

void HostOutput::Line(const std::string& text) {
    std::fputs(text.c_str(), m_out);
    std::fputc('\n', m_out);
    std::fflush(m_out);
}

const char* HostOutput::OriginOf(const void* origin) {
    if (origin == nullptr) {
        return "null";
    }
    if (m_pluginInterface == nullptr) {
        m_pluginInterface = origin;
    }
    return origin == m_pluginInterface ? "plugin" : "other";
}

void HostOutput::Action(const json& action) {
    if (m_json) {
        Write(action);
        return;
    }
    std::string name = action.value("action", "");
    std::string heading = Heading(action);
    if (action.contains("error")) {
        Line(heading + ": not done: " + action["error"].get<std::string>());
        return;
    }
    if (name == "info") {
        static const char* const kLabels[] = {"display name",     "product name", "file version",
                                              "file description", "copyright",    "plug-in id"};
        Line(heading + ": plug-in code " + Shown(action["code"]));
        const json& info = action["info"];
        for (std::size_t i = 0; i < info.size() && i < std::size(kLabels); ++i) {
            Line(std::string("  ") + kLabels[i] + ": " + (info[i].is_null() ? "(null)" : Shown(info[i])));
        }
        Line("  icon id " + Shown(action["icon"]) + " (" + Shown(action["iconSize"]) + "), bitmap id " +
             Shown(action["bitmap"]) + " (" + Shown(action["bitmapSize"]) + ")");
        return;
    }
    if (name == "forms") {
        Line(heading + ": " + Shown(action["result"]) + " forms");
        for (const json& form : action["forms"]) {
            Line("  form " + Shown(form["index"]) + ": \"" + Shown(form["caption"]) + "\" image " +
                 Shown(form["image"]) + ", selected image " + Shown(form["selectedImage"]));
        }
        return;
    }
    if (action["result"].is_null()) {
        Line(heading + ": done");
        return;
    }
    std::string text = heading + ": result " + Shown(action["result"]);
    for (const auto& [key, value] : action.items()) {
        if (key != "action" && key != "args" && key != "result" && key != "tree") {
            text += ", " + key + " " + Shown(value, true);
        }
    }
    Line(text);
    if (action.contains("tree")) {
        for (const json& node : action["tree"]) {
            std::string lines = TreeLines(node, 1);
            if (!lines.empty() && lines.back() == '\n') {
                lines.pop_back();
            }
            Line(lines);
        }
    }
}

void HostOutput::Box(HWND owner, HWND frame, const char* text, const char* caption, UINT type) {
    const char* ownerName = owner == nullptr ? "null" : owner == frame ? "frame" : "other";
    std::string shownCaption = caption != nullptr ? Utf8(caption) : std::string();
    std::string shownText = text != nullptr ? Utf8(text) : std::string();
    if (m_json) {
        Write(json{{"record", "box"},
                   {"owner", ownerName},
                   {"caption", caption != nullptr ? json(shownCaption) : json(nullptr)},
                   {"type", type},
                   {"text", shownText}});
    } else {
        Line("box (owner " + std::string(ownerName) + ") [" + shownCaption + "]: " + shownText);
    }
}

void HostOutput::OnLog(const LogLine& line) {
    if (m_json) {
        Write(json{{"record", "log"},
                   {"level", line.level},
                   {"reserved", line.reserved},
                   {"length", line.length},
                   {"text", Utf8(line.text)}});
    } else {
        Line("log " + std::to_string(line.level) + ": " + Utf8(line.text));
    }
}

void HostOutput::OnObject(const ObjectMessage& object) {
    if (m_json) {
        json fields = json::object();
        for (const auto& [name, value] : object.record.fields) {
            fields[name] = Utf8(value);
        }
        Write(json{{"record", "object"},
                   {"message", object.Verb()},
                   {"wparam", object.wParam},
                   {"kind", object.Kind()},
                   {"fields", fields}});
        return;
    }
    std::string text = std::string("object ") + object.Verb() + " kind " + std::to_string(object.Kind());
    if (object.Kind() == ZELKP_OBJ_EXCEPTION) {
        text += " core " + std::to_string(object.Core());
    }
    const char* separator = ": ";
    for (const auto& [name, value] : object.record.fields) {
        text += separator + name + "=\"" + Utf8(value) + "\"";
        separator = " ";
    }
    Line(text);
}

void HostOutput::OnQuestion(const ParamQuestion& question) {
    const char* origin = OriginOf(question.origin);
    if (m_json) {
        json record = QuestionRecord("question", question, origin);
        record["answered"] = question.answered;
        Write(record);
    } else {
        Line("question to kind " + std::to_string(question.kind) + ": " + Utf8(question.name) + "[" +
             std::to_string(question.index) + "] type " + std::to_string(question.type) + " mode " +
             std::to_string(question.mode) + " from " + origin + ": " +
             (question.answered ? "answered" : "not answered"));
    }
}

void HostOutput::OnPeripheralQuestion(const PeripheralQuestion& question) {
    const char* origin = OriginOf(question.origin);
    if (m_json) {
        json record = QuestionRecord("periph-question", question, origin);
        record["peripheral"] = Utf8(question.peripheral);
        record["result"] = question.result;
        Write(record);
    } else {
        Line("peripheral question to kind " + std::to_string(question.kind) + ": " + Utf8(question.name) +
             " " + Utf8(question.peripheral) + " mode " + std::to_string(question.mode) + " from " + origin +
             ": result " + std::to_string(question.result));
    }
}

} // namespace host
