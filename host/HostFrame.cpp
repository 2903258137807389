#include "host/HostFrame.h"

#include "platform/win32/CodePage.h"

#include <algorithm>
#include <cstring>

namespace host {

namespace {

// The fields that a parameter and a peripheral query share.
template <class Query>
HostQuestion QuestionOf(WPARAM kind, const Query& query) {
    return {kind, query.name != nullptr ? query.name : "", query.type, query.index, query.mode, query.origin};
}

} // namespace

const char* ObjectMessage::Verb() const {
    switch (message) {
    case ZELKP_MSG_ADD_OBJECT:
        return "add";
    case ZELKP_MSG_REMOVE_OBJECT:
        return "remove";
    default:
        return "update";
    }
}

HostFrame::HostFrame() = default;

HostFrame::~HostFrame() {
    // While the frame is still a HostFrame: the views' last messages may reach it.
    if (m_hWnd != nullptr) {
        DestroyWindow();
    }
}

bool HostFrame::Create() {
    return CFrameWnd::Create(nullptr, "ks7host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 800, 600}) !=
           FALSE;
}

void HostFrame::PostNcDestroy() {}

void HostFrame::ClearRecords() {
    messages.clear();
    logLines.clear();
    objects.clear();
    paramQuestions.clear();
    peripheralQuestions.clear();
}

LRESULT HostFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_APP) {
        return OnPluginMessage(message, wParam, lParam);
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

LRESULT HostFrame::OnPluginMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    messages.push_back(message);
    if (onMessage) {
        onMessage(message, wParam, lParam);
    }
    switch (message) {
    case ZELKP_MSG_LOG:
        return KeepLog(*reinterpret_cast<const ZELKP_LOG_RECORD*>(lParam));
    case ZELKP_MSG_ADD_OBJECT:
    case ZELKP_MSG_REMOVE_OBJECT:
    case ZELKP_MSG_UPDATE_OBJECT:
        return KeepObject(message, wParam, lParam);
    case ZELKP_MSG_QUERY_PARAM:
        return AnswerParam(wParam, *reinterpret_cast<ZELKP_PARAM_QUERY*>(lParam));
    case ZELKP_MSG_QUERY_PERIPHERAL:
        return AnswerPeripheral(wParam, *reinterpret_cast<ZELKP_PERIPH_QUERY*>(lParam));
    default:
        return 0;
    }
}

LRESULT HostFrame::KeepLog(const ZELKP_LOG_RECORD& record) {
    LogLine line{record.level, record.reserved, record.length, record.text != nullptr ? record.text : ""};
    if (trace != nullptr) {
        *trace << "host: log " << line.level << ": " << platform::Cp932ToUtf8(line.text) << '\n';
    }
    logLines.push_back(std::move(line));
    if (sink != nullptr) {
        sink->OnLog(logLines.back());
    }
    return 0;
}

LRESULT HostFrame::KeepObject(UINT message, WPARAM wParam, LPARAM lParam) {
    ObjectMessage object{message, wParam, describeObject ? describeObject(wParam, lParam) : ObjectCopy()};
    if (trace != nullptr) {
        *trace << "host: " << object.Verb() << " object kind " << object.Kind();
        if (object.Kind() == ZELKP_OBJ_EXCEPTION) {
            *trace << " core " << object.Core();
        }
        if (!object.record.type.empty()) {
            *trace << ": " << platform::Cp932ToUtf8(object.record.Text());
        }
        *trace << '\n';
    }
    objects.push_back(std::move(object));
    if (sink != nullptr) {
        sink->OnObject(objects.back());
    }
    return 0;
}

LRESULT HostFrame::AnswerParam(WPARAM kind, ZELKP_PARAM_QUERY& query) {
    ParamQuestion question{QuestionOf(kind, query), false};
    const ParamAnswer* answer = answers.FindParam(static_cast<int>(kind), question.name, query.index);
    // The task table only for the two questions it answers: a generation passes on many others.
    if (answer == nullptr && query.out != nullptr && question.name == "CFG_TSK_COUNT") {
        const std::vector<const TaskAnswer*> tasks = answers.Tasks(static_cast<int>(kind));
        if (!tasks.empty()) {
            *static_cast<int*>(query.out) = static_cast<int>(tasks.size());
            question.answered = true;
        }
    } else if (answer == nullptr && query.out != nullptr && question.name == "CFG_TSK_OBJECT") {
        const std::vector<const TaskAnswer*> tasks = answers.Tasks(static_cast<int>(kind));
        if (query.index >= 0 && static_cast<std::size_t>(query.index) < tasks.size()) {
            const TaskAnswer& task = *tasks[static_cast<std::size_t>(query.index)];
            FillTaskRecord(query.out, task.id, task.priority, task.stackSize);
            question.answered = true;
        }
    } else if (answer != nullptr && query.out != nullptr) {
        if (query.type == ZELKP_PARAM_STRING) {
            std::string text = answer->isText ? answer->text : std::to_string(answer->number);
            std::size_t length = std::min<std::size_t>(text.size(), ZELKP_PARAM_STRING_SIZE - 2);
            std::memcpy(query.out, text.data(), length);
            static_cast<char*>(query.out)[length] = '\0';
        } else {
            *static_cast<int*>(query.out) =
                answer->isText ? std::atoi(answer->text.c_str()) : static_cast<int>(answer->number);
        }
        question.answered = true;
    }
    if (trace != nullptr) {
        *trace << "host: question to kind " << kind << ": " << question.name << "[" << question.index << "] "
               << (question.answered ? "answered" : "not answered") << '\n';
    }
    paramQuestions.push_back(std::move(question));
    if (sink != nullptr) {
        sink->OnQuestion(paramQuestions.back());
    }
    return paramQuestions.back().answered ? 1 : 0;
}

LRESULT HostFrame::AnswerPeripheral(WPARAM kind, ZELKP_PERIPH_QUERY& query) {
    PeripheralQuestion question{QuestionOf(kind, query), query.peripheral != nullptr ? query.peripheral : "",
                                0};
    const PeripheralAnswer* answer =
        answers.FindPeripheral(static_cast<int>(kind), question.peripheral, query.mode);
    if (answer != nullptr) {
        question.result = static_cast<LRESULT>(answer->result);
        if (query.mode == ZELKP_PERIPH_COUNT && query.out != nullptr) {
            *static_cast<int*>(query.out) = answer->count.value_or(static_cast<int>(answer->result));
        }
    }
    if (trace != nullptr) {
        *trace << "host: peripheral question to kind " << kind << ": " << question.peripheral << " mode "
               << question.mode << " -> " << question.result << '\n';
    }
    peripheralQuestions.push_back(std::move(question));
    if (sink != nullptr) {
        sink->OnPeripheralQuestion(peripheralQuestions.back());
    }
    return peripheralQuestions.back().result;
}

} // namespace host
