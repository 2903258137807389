/*
 * Turns a line-based text of prepared answers into lists, one for each kind of answer, and looks
 * answers up in them. Parse splits a line into words, checks them and only then appends one
 * record, so the lists keep the order of the text. Load and Parse add to what is already held, and
 * a malformed line ends the reading with the answers of the earlier lines kept. The lookups return
 * pointers into the lists, which stay valid only until answers are added or cleared.
 */
#include "platform/host/HostAnswers.h"

#include "platform/win32/CodePage.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace host {

namespace {

// The whole text has to be the number: from_chars must succeed and stop exactly at the end, so
// "12a", "+5" and a value too large for long long all fail. "0x1F" skips two characters and reads
// "1F" in base 16, giving 31. A bare "0x" is too short for that branch, is read in base 10, stops
// at the x and fails. After a failure value may still have been written, as with the 12 of "12a".
bool ParseInteger(const std::string& text, long long& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        first += 2;
        base = 16;
    }
    auto [end, error] = std::from_chars(first, last, value, base);
    return error == std::errc() && end == last && first != last;
}

// Splits a line into words; a double-quoted word may hold blanks and ends at the next double quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // Outside quotes a # ends the line even directly behind a word, because the search for a
        // word's end stops at it too: 12#note gives the one word 12.
        if (line[i] == '#') {
            break;
        }
        if (line[i] == '"') {
            std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                return false;
            }
            words.push_back(line.substr(i + 1, end - i - 1));
            // The quotes are gone from the word, so this flag is what lets Parse tell the text "5"
            // from the number 5.
            quoted.push_back(true);
            i = end + 1;
            continue;
        }
        // A quote inside an unquoted word is an ordinary character: ab"c is one word. The
        // character at i is no separator here, so the word has at least one character and the loop
        // moves on.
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
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::vector<std::string> words;
        std::vector<bool> quoted;
        auto fail = [&](const char* why) {
            error = origin + ":" + std::to_string(number) + ": " + why;
            return false;
        };
        if (!SplitWords(line, words, quoted)) {
            return fail("unterminated text");
        }
        if (words.empty()) {
            // Blank and comment lines still count in number, so that a message names the line as
            // an editor shows it.
            continue;
        }
        long long kind = 0;
        if (words[0] == "param") {
            ParamAnswer answer;
            long long index = 0;
            if (words.size() != 5 || !ParseInteger(words[1], kind)) {
                return fail("expected: param KIND NAME INDEX VALUE");
            }
            answer.kind = static_cast<int>(kind);
            answer.name = words[2];
            // With * the index stays without a value, which FindParam takes as a match for any
            // index.
            if (words[3] != "*") {
                if (!ParseInteger(words[3], index)) {
                    return fail("the index is neither a number nor *");
                }
                answer.index = static_cast<int>(index);
            }
            if (quoted[4]) {
                answer.isText = true;
                answer.text = platform::Utf8ToCp932(words[4]);
            } else if (!ParseInteger(words[4], answer.number)) {
                return fail("the value is neither a number nor a quoted text");
            }
            m_params.push_back(std::move(answer));
        } else if (words[0] == "peripheral") {
            PeripheralAnswer answer;
            long long mode = 0;
            long long count = 0;
            if ((words.size() != 5 && words.size() != 6) || !ParseInteger(words[1], kind) ||
                !ParseInteger(words[3], mode) || !ParseInteger(words[4], answer.result) ||
                (words.size() == 6 && !ParseInteger(words[5], count))) {
                return fail("expected: peripheral KIND NAME MODE RESULT [COUNT]");
            }
            answer.kind = static_cast<int>(kind);
            answer.peripheral = words[2];
            answer.mode = static_cast<int>(mode);
            // Left without a value when the word is missing, so that no count differs from a count
            // of 0.
            if (words.size() == 6) {
                answer.count = static_cast<int>(count);
            }
            m_peripherals.push_back(std::move(answer));
        } else if (words[0] == "task") {
            TaskAnswer answer;
            long long priority = 0;
            long long stackSize = 0;
            // Both numbers are held to 0 through 0xFFFFFFFF, so that the casts to unsigned below
            // keep their value.
            if (words.size() != 5 || !ParseInteger(words[1], kind) || !ParseInteger(words[3], priority) ||
                !ParseInteger(words[4], stackSize) || priority < 0 || stackSize < 0 ||
                priority > 0xFFFFFFFFLL || stackSize > 0xFFFFFFFFLL) {
                return fail("expected: task KIND ID PRIORITY STACKSIZE");
            }
            answer.kind = static_cast<int>(kind);
            answer.id = platform::Utf8ToCp932(words[2]);
            answer.priority = static_cast<unsigned>(priority);
            answer.stackSize = static_cast<unsigned>(stackSize);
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
        // The first match wins, not the closest one: with "param 1 X * 5" ahead of "param 1 X 3
        // 7", index 3 gets 5. A line for one index therefore has to stand before the * line of the
        // same name.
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
