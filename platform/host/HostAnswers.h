// The host's answers to the plug-in's questions, standing in for the kernel plug-in (kind 1) and the network
// plug-in (kind 4). Read from a small text file:
//
//   # comment
//   param KIND NAME INDEX VALUE         INDEX is a number or * (any); VALUE a number or a "quoted text"
//   peripheral KIND NAME MODE RESULT [COUNT]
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

class HostAnswers {
public:
    // False with a message naming the file and line when the file cannot be read or a line is malformed.
    bool Load(const std::string& nativePath, std::string& error);
    // The same, from text.
    bool Parse(const std::string& text, const std::string& origin, std::string& error);

    void Add(ParamAnswer answer) { m_params.push_back(std::move(answer)); }
    void Add(PeripheralAnswer answer) { m_peripherals.push_back(std::move(answer)); }
    void Clear();

    const ParamAnswer* FindParam(int kind, const std::string& name, int index) const;
    const PeripheralAnswer* FindPeripheral(int kind, const std::string& peripheral, int mode) const;

private:
    std::vector<ParamAnswer> m_params;
    std::vector<PeripheralAnswer> m_peripherals;
};

} // namespace host
