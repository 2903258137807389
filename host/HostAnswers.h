// The host's answers to the plug-in's questions, standing in for the kernel plug-in (kind 1) and the network
// plug-in (kind 4). Read from a small text file:
//
//   # comment
//   param KIND NAME INDEX VALUE         INDEX is a number or * (any); VALUE a number or a "quoted text"
//   peripheral KIND NAME MODE RESULT [COUNT]
//   task KIND ID PRIORITY STACKSIZE     one task of the kernel plug-in's table, in table order
//
// The task table answers CFG_TSK_COUNT (unless a param line does) and CFG_TSK_OBJECT, whose answer fills
// the asker's task record.
//
// Numbers are decimal with an optional minus sign or "0x" and hexadecimal digits, and must fit: KIND 0 to
// 2147483647, INDEX, MODE and COUNT an int, VALUE an int of either sign (up to 4294967295), RESULT a
// message result. Texts in the file are UTF-8; the plug-in receives them as code page 932.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct ParamAnswer {
    int kind = 0;
    std::string name;
    std::optional<int> index; // none: any index
    bool isText = false;
    long long number = 0;
    std::string text; // code page 932
};

struct PeripheralAnswer {
    int kind = 0;
    std::string peripheral;
    int mode = 0;
    long long result = 0;
    std::optional<int> count;
};

struct TaskAnswer {
    int kind = 0;
    std::string id; // code page 932
    unsigned priority = 0;
    unsigned stackSize = 0;
};

class HostAnswers {
public:
    // False with a message naming the file and line when the file cannot be read or a line is malformed.
    bool Load(const std::string& nativePath, std::string& error);
    // The same, from text.
    bool Parse(const std::string& text, const std::string& origin, std::string& error);

    void Add(ParamAnswer answer) { m_params.push_back(std::move(answer)); }
    void Add(PeripheralAnswer answer) { m_peripherals.push_back(std::move(answer)); }
    void Add(TaskAnswer answer) { m_tasks.push_back(std::move(answer)); }
    void Clear();

    const ParamAnswer* FindParam(int kind, const std::string& name, int index) const;
    const PeripheralAnswer* FindPeripheral(int kind, const std::string& peripheral, int mode) const;
    // The tasks of that kind's table, in order.
    std::vector<const TaskAnswer*> Tasks(int kind) const;

private:
    std::vector<ParamAnswer> m_params;
    std::vector<PeripheralAnswer> m_peripherals;
    std::vector<TaskAnswer> m_tasks;
};

} // namespace host
