#include "host/HostAnswers.h"

#include "host/HostNumbers.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Types.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace host {

namespace {

// The ranges of what the numbers become: kinds and modes are ints of the question, an index an int (a
// packed pair for some keys), an int answer 32 bits of either sign, a result the message's LRESULT.
constexpr long long kIntMin = std::numeric_limits<int>::min();
constexpr long long kIntMax = std::numeric_limits<int>::max();
constexpr long long kUintMax = std::numeric_limits<unsigned>::max();
constexpr long long kResultMin = std::numeric_limits<LRESULT>::min();
constexpr long long kResultMax = std::numeric_limits<LRESULT>::max();

// Splits a line into words; a double-quoted word may hold blanks and ends at the next double quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        if (line[i] == '#') {
            break;
        }
        if (line[i] == '"') {
            std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                return false;
            }
            words.push_back(line.substr(i + 1, end - i - 1));
            quoted.push_back(true);
            i = end + 1;
            continue;
        }
        std::size_t end = line.find_first_of(" \t\r#", i);
        if (end == std::string::npos) {
            end = line.size();
        }
        words.push_back(line.substr(i, end - i));
        quoted.push_back(false);
        i = end;
    }
    return true;
}

} // namespace

bool HostAnswers::Load(const std::string& nativePath, std::string& error) {
    // Opening a named pipe would wait for a writer, and a folder reads as nothing: only a regular file.
    std::error_code status;
    if (!std::filesystem::is_regular_file(nativePath, status)) {
        error = nativePath + (std::filesystem::exists(nativePath, status)
                                  ? ": the answers file is not a regular file"
                                  : ": cannot open the answers file");
        return false;
    }
    std::ifstream file(nativePath);
    if (!file) {
        error = nativePath + ": cannot open the answers file";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), nativePath, error);
}

bool HostAnswers::Parse(const std::string& text, const std::string& origin, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::vector<std::string> words;
        std::vector<bool> quoted;
        auto fail = [&](const char* why) {
            error = origin + ":" + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        if (!SplitWords(line, words, quoted)) {
            return fail("unterminated text");
        }
        if (words.empty()) {
            continue;
        }
        if (words[0] == "param") {
            if (words.size() != 5) {
                return fail("expected: param KIND NAME INDEX VALUE");
            }
            ParamAnswer answer;
            std::optional<long long> kind = ParseNumber(words[1], 0, kIntMax);
            if (!kind) {
                return fail("the kind is not a number from 0 to 2147483647");
            }
            answer.kind = static_cast<int>(*kind);
            answer.name = words[2];
            if (words[3] != "*") {
                std::optional<long long> index = ParseNumber(words[3], kIntMin, kIntMax);
                if (!index) {
                    return fail("the index is neither * nor a number from -2147483648 to 2147483647");
                }
                answer.index = static_cast<int>(*index);
            }
            if (quoted[4]) {
                answer.isText = true;
                answer.text = platform::Utf8ToCp932(words[4]);
            } else if (std::optional<long long> value = ParseNumber(words[4], kIntMin, kUintMax)) {
                answer.number = *value;
            } else {
                return fail("the value is neither a quoted text nor a number from -2147483648 to 4294967295");
            }
            m_params.push_back(std::move(answer));
        } else if (words[0] == "peripheral") {
            if (words.size() != 5 && words.size() != 6) {
                return fail("expected: peripheral KIND NAME MODE RESULT [COUNT]");
            }
            PeripheralAnswer answer;
            std::optional<long long> kind = ParseNumber(words[1], 0, kIntMax);
            std::optional<long long> mode = ParseNumber(words[3], kIntMin, kIntMax);
            std::optional<long long> result = ParseNumber(words[4], kResultMin, kResultMax);
            if (!kind) {
                return fail("the kind is not a number from 0 to 2147483647");
            }
            if (!mode) {
                return fail("the mode is not a number from -2147483648 to 2147483647");
            }
            if (!result) {
                return fail("the result is not a number that fits a message result");
            }
            answer.kind = static_cast<int>(*kind);
            answer.peripheral = words[2];
            answer.mode = static_cast<int>(*mode);
            answer.result = *result;
            if (words.size() == 6) {
                std::optional<long long> count = ParseNumber(words[5], kIntMin, kIntMax);
                if (!count) {
                    return fail("the count is not a number from -2147483648 to 2147483647");
                }
                answer.count = static_cast<int>(*count);
            }
            m_peripherals.push_back(std::move(answer));
        } else if (words[0] == "task") {
            if (words.size() != 5) {
                return fail("expected: task KIND ID PRIORITY STACKSIZE");
            }
            TaskAnswer answer;
            std::optional<long long> kind = ParseNumber(words[1], 0, kIntMax);
            std::optional<long long> priority = ParseNumber(words[3], 0, kUintMax);
            std::optional<long long> stackSize = ParseNumber(words[4], 0, kUintMax);
            if (!kind) {
                return fail("the kind is not a number from 0 to 2147483647");
            }
            if (!priority) {
                return fail("the priority is not a number from 0 to 4294967295");
            }
            if (!stackSize) {
                return fail("the stack size is not a number from 0 to 4294967295");
            }
            answer.kind = static_cast<int>(*kind);
            answer.id = platform::Utf8ToCp932(words[2]);
            answer.priority = static_cast<unsigned>(*priority);
            answer.stackSize = static_cast<unsigned>(*stackSize);
            m_tasks.push_back(std::move(answer));
        } else {
            return fail("a line begins with param, peripheral or task");
        }
    }
    return true;
}

void HostAnswers::Clear() {
    m_params.clear();
    m_peripherals.clear();
    m_tasks.clear();
}

std::vector<const TaskAnswer*> HostAnswers::Tasks(int kind) const {
    std::vector<const TaskAnswer*> tasks;
    for (const TaskAnswer& task : m_tasks) {
        if (task.kind == kind) {
            tasks.push_back(&task);
        }
    }
    return tasks;
}

const ParamAnswer* HostAnswers::FindParam(int kind, const std::string& name, int index) const {
    for (const ParamAnswer& answer : m_params) {
        if (answer.kind == kind && answer.name == name && (!answer.index || *answer.index == index)) {
            return &answer;
        }
    }
    return nullptr;
}

const PeripheralAnswer* HostAnswers::FindPeripheral(int kind, const std::string& peripheral, int mode) const {
    for (const PeripheralAnswer& answer : m_peripherals) {
        if (answer.kind == kind && answer.peripheral == peripheral && answer.mode == mode) {
            return &answer;
        }
    }
    return nullptr;
}

} // namespace host
