// How the document's layers answer parameter questions: each layer holds one table of rows, a key and how
// its answer is made, and the answer reaches the asker in the form that the asker holds.
//
// An asker holds either one int (ZELKP_PARAM_INT, and any type other than ZELKP_PARAM_STRING) or a text
// buffer of ZELKP_PARAM_STRING_SIZE bytes (ZELKP_PARAM_STRING). A number goes into an int as it is and into a
// text buffer as its decimal text; a text goes into a text buffer cut to 254 characters and terminated, and
// into an int not at all, since an int cannot hold it (the key still counts as answered).
#pragma once

#include "framework/host/ZELKpApi.h"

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

// The row of exactly that key (compared in full, case-sensitively), or null.
template <class Document, std::size_t N>
const ParamRow<Document>* FindParamRow(const ParamRow<Document> (&table)[N], const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    const std::string_view key(name);
    for (const ParamRow<Document>& row : table) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

// Answers the request from the table; true when a row answered.
template <class Document, std::size_t N>
bool AnswerFromTable(const ParamRow<Document> (&table)[N], Document& document, const ParamRequest& request) {
    const ParamRow<Document>* row = FindParamRow(table, request.name);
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
