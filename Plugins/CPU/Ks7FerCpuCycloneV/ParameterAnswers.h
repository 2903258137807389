// How the document's layers answer parameter questions: each layer holds one table of rows, a key and how
// its answer is made, and the answer reaches the asker in the form that the asker holds.
//
// An asker holds either one int (ZELKP_PARAM_INT, and any type other than ZELKP_PARAM_STRING) or a text
// buffer of ZELKP_PARAM_STRING_SIZE bytes (ZELKP_PARAM_STRING). A number goes into an int as it is and into a
// text buffer as its decimal text; a text goes into a text buffer cut to 254 characters and terminated, and
// into an int not at all, since an int cannot hold it (the key still counts as answered).
#pragma once

#include "framework/host/ZELKpApi.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The fields of a parameter question that the layers see.
struct ParamRequest {
    const char* name;
    int type;
    int index;
    int mode;
    void* out;
};

// The most characters of a text answer; the buffer also holds the terminating zero.
inline constexpr std::size_t kMaxAnswerText = ZELKP_PARAM_STRING_SIZE - 2;

// Writes value into out in the asker's form. out must not be null.
void WriteNumberAnswer(int type, void* out, std::int32_t value);
// Writes text into out in the asker's form: into a text buffer at most kMaxAnswerText characters and the
// terminating zero, into an int nothing. out must not be null.
void WriteTextAnswer(int type, void* out, std::string_view text);
// The number an asker put into out before asking: the int at out, or the first int of its text buffer.
std::int32_t ReadNumberQuestion(const void* out);
// The text of a ZELKP_PARAM_STRING_SIZE-byte buffer that another plug-in filled: up to its first zero byte,
// and never more than the buffer's size minus one, whether or not the buffer is terminated.
std::string ReadAnswerBuffer(const char* buffer);

// One key of a layer and how the layer answers it:
// - Number, Text: the value for the question's index, written in the asker's form; no value (an index
//   outside its list, a category that the settings lack) leaves the key unanswered.
// - Command: the row does all itself, out included, and says whether it answered.
// Number and Text rows are unanswered when out is null; Command rows decide for themselves.
template <class Document>
struct ParamRow {
    using Number = std::optional<std::int32_t> (*)(Document& document, int index);
    using Text = std::optional<std::string> (*)(Document& document, int index);
    using Command = bool (*)(Document& document, const ParamRequest& request);

    std::string_view key;
    std::variant<Number, Text, Command> answer;
};

// A layer's table: its rows, put in order of key length and then key text when the table is made (at
// compile time), so that a key is found by a binary search. A mask of the lengths that its keys have turns
// most questions for other layers away before any comparison. Every key appears once.
template <class Document, std::size_t N>
class ParamTable {
public:
    using Row = ParamRow<Document>;

    consteval explicit ParamTable(const Row (&rows)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            Row row = rows[i];
            std::size_t at = i;
            for (; at > 0 && Before(row, m_rows[at - 1]); --at) {
                m_rows[at] = m_rows[at - 1];
            }
            m_rows[at] = row;
            m_lengths |= LengthBit(row.key.size());
        }
        for (std::size_t i = 1; i < N; ++i) {
            if (m_rows[i - 1].key == m_rows[i].key) {
                throw "a key appears twice in one table"; // not a constant expression: the build fails
            }
        }
    }

    // The row of exactly that key (compared in full, case-sensitively), or null.
    const Row* Find(const char* name) const {
        if (name == nullptr) {
            return nullptr;
        }
        const std::string_view key(name);
        if ((m_lengths & LengthBit(key.size())) == 0) {
            return nullptr;
        }
        std::size_t low = 0;
        std::size_t high = N;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (Before(m_rows[middle].key, key)) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low < N && m_rows[low].key == key ? &m_rows[low] : nullptr;
    }

private:
    // Bit n for a length n below 63; all longer keys share the top bit.
    static constexpr std::uint64_t LengthBit(std::size_t length) {
        return std::uint64_t{1} << (length < 63 ? length : 63);
    }
    static constexpr bool Before(std::string_view a, std::string_view b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
    static constexpr bool Before(const Row& a, const Row& b) { return Before(a.key, b.key); }

    std::array<Row, N> m_rows{};
    std::uint64_t m_lengths = 0;
};

// The table of a layer's rows: MakeParamTable<Document>({{"CFG_KEY", Row::Number{...}}, ...}).
template <class Document, std::size_t N>
consteval ParamTable<Document, N> MakeParamTable(const ParamRow<Document> (&rows)[N]) {
    return ParamTable<Document, N>(rows);
}

// Answers the request from the table; true when a row answered.
template <class Document, std::size_t N>
bool AnswerFromTable(const ParamTable<Document, N>& table, Document& document, const ParamRequest& request) {
    const ParamRow<Document>* row = table.Find(request.name);
    if (row == nullptr) {
        return false;
    }
    using Row = ParamRow<Document>;
    if (const auto* command = std::get_if<typename Row::Command>(&row->answer)) {
        return (*command)(document, request);
    }
    if (request.out == nullptr) {
        return false;
    }
    if (const auto* number = std::get_if<typename Row::Number>(&row->answer)) {
        std::optional<std::int32_t> value = (*number)(document, request.index);
        if (value) {
            WriteNumberAnswer(request.type, request.out, *value);
        }
        return value.has_value();
    }
    std::optional<std::string> text = std::get<typename Row::Text>(row->answer)(document, request.index);
    if (text) {
        WriteTextAnswer(request.type, request.out, *text);
    }
    return text.has_value();
}

// The host interface of the plug-in object: the origin of the questions that this plug-in passes on, and
// the mark by which it knows them when they come back. Null without a plug-in object.
const void* OwnHostInterface();
// Sends a question record to the host through the plug-in object and returns the host's result; 0 without
// a plug-in object.
LRESULT AskHost(UINT message, int kind, const void* record);

// The network plug-in's answer to CFG_WIRL5_SNMP_USE: true exactly when it answers 1.
bool IsSnmpUsed();

// The element at index of a list, or null when index lies outside it (negative indexes too).
template <class List>
auto ListEntry(List& list, int index) -> decltype(&list[0]) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}
