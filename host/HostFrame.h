// The host's main frame window, an MFC frame in which the plug-in's views live: it takes every message the
// plug-in sends to the host (every message from WM_APP up), keeps a copy of it made while the message is
// processed, and answers the plug-in's questions from its answer table.
#pragma once

#include "framework/host/ZELKpApi.h"
#include "host/HostAnswers.h"
#include "host/ObjectRecords.h"
#include "platform/mfc/FrameWnd.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace host {

struct LogLine {
    int level = 0;
    int reserved = 0;
    int length = 0;
    std::string text; // code page 932, as sent
};

struct ObjectMessage {
    UINT message = 0; // ZELKP_MSG_ADD_OBJECT, ZELKP_MSG_REMOVE_OBJECT or ZELKP_MSG_UPDATE_OBJECT
    WPARAM wParam = 0;
    int Kind() const { return static_cast<int>(wParam & 0xFFFF); }
    int Core() const { return static_cast<int>((wParam >> 16) & 0xFFFF); }
    // "add", "remove" or "update", as the trace and the output name the message.
    const char* Verb() const;
    ObjectCopy record; // the record as the host's describer read it during the message
};

// What the frame keeps of every question to the host: the plug-in kind it is for and the query's fields.
struct HostQuestion {
    WPARAM kind = 0;
    std::string name;
    int type = 0;
    int index = 0;
    int mode = 0;
    const void* origin = nullptr;
};

struct ParamQuestion : HostQuestion {
    bool answered = false;
};

struct PeripheralQuestion : HostQuestion {
    std::string peripheral;
    LRESULT result = 0;
};

// Told of every record as the frame keeps it, while the message is processed.
class HostRecordSink {
public:
    virtual ~HostRecordSink() = default;
    virtual void OnLog(const LogLine&) {}
    virtual void OnObject(const ObjectMessage&) {}
    virtual void OnQuestion(const ParamQuestion&) {}
    virtual void OnPeripheralQuestion(const PeripheralQuestion&) {}
};

class HostFrame : public CFrameWnd {
public:
    HostFrame();
    ~HostFrame() override;

    using CFrameWnd::Create;
    // Creates the frame's window, shown, 800 x 600 pixels; false when it could not be made.
    bool Create();

    HostAnswers answers;
    std::vector<UINT> messages; // every message, in arrival order
    std::vector<LogLine> logLines;
    std::vector<ObjectMessage> objects;
    std::vector<ParamQuestion> paramQuestions;
    std::vector<PeripheralQuestion> peripheralQuestions;

    // Called for every message before the frame handles it; a test may call back into the plug-in here.
    std::function<void(UINT message, WPARAM wParam, LPARAM lParam)> onMessage;
    // Copies an object record while the message is processed (CopyObjectRecord unless replaced); without
    // one, no record is kept.
    std::function<ObjectCopy(WPARAM kind, LPARAM record)> describeObject = CopyObjectRecord;
    // When set, every message is printed here as it arrives (UTF-8).
    std::ostream* trace = nullptr;
    // When set, told of every record as it is kept.
    HostRecordSink* sink = nullptr;

    void ClearRecords();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The frame belongs to its session or test, not to its window.
    void PostNcDestroy() override;

private:
    LRESULT OnPluginMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A log line (0x8001), and an object's add, remove or update (0x8003 to 0x8005), kept and traced.
    LRESULT KeepLog(const ZELKP_LOG_RECORD& record);
    LRESULT KeepObject(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT AnswerParam(WPARAM kind, ZELKP_PARAM_QUERY& query);
    LRESULT AnswerPeripheral(WPARAM kind, ZELKP_PERIPH_QUERY& query);
};

} // namespace host
