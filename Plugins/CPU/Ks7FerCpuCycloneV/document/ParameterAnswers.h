// How the document's layers answer parameter questions: each layer holds tables of rows, a key and how its
// answer is made; the document finds a question's row among every layer's rows in one search of an index
// (ParamIndex), and the answer reaches the asker in the form that the asker holds.
//
// An asker holds either one int (ZELKP_PARAM_INT, and any type other than ZELKP_PARAM_STRING) or a text
// buffer of ZELKP_PARAM_STRING_SIZE bytes (ZELKP_PARAM_STRING). A number goes into an int as it is and into a
// text buffer as its decimal text; a text goes into a text buffer cut to 254 characters and terminated, and
// into an int not at all, since an int cannot hold it (the key still counts as answered).
#pragma once

#include "framework/host/ZELKpApi.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// A key's text and its hash, worked out once for a question and used by the index of every layer's rows.
struct ParamKey {
    // The key of name; a null name gives a key with null text, which no table holds.
    static constexpr ParamKey Of(const char* name) {
        if (name == nullptr) {
            return {};
        }
        return ParamKey(std::string_view(name));
    }
    constexpr ParamKey() = default;
    constexpr explicit ParamKey(std::string_view key) : text(key), hash(HashOf(key)) {}

    // A hash of the key's length and of its first, its middle and its last 8 characters (of all of it when
    // it is shorter), read little-endian whatever the machine: three reads and no loop for a key of any
    // length. Keys that differ only elsewhere get one hash, and the full compare tells them apart.
    static constexpr std::uint64_t HashOf(std::string_view key) {
        constexpr std::uint64_t kFirst = 0x9E3779B97F4A7C15u;
        constexpr std::uint64_t kMiddle = 0xD6E8FEB86659FD93u;
        constexpr std::uint64_t kLast = 0xC2B2AE3D27D4EB4Fu;
        const std::size_t size = key.size();
        const std::uint64_t first = Word(key, 0, size < 8 ? size : 8);
        const std::uint64_t middle = size < 8 ? 0 : Word(key, size / 2 - 4, 8);
        const std::uint64_t last = size < 8 ? 0 : Word(key, size - 8, 8);
        const std::uint64_t hash = first * kFirst ^ middle * kMiddle ^ (last ^ size) * kLast;
        return hash ^ (hash >> 29) ^ (hash >> 47);
    }

    std::string_view text{};
    std::uint64_t hash = 0;

private:
    static constexpr std::uint64_t Word(std::string_view key, std::size_t at, std::size_t count) {
        if (!std::is_constant_evaluated() && count == 8 && std::endian::native == std::endian::little) {
            std::uint64_t word = 0;
            std::memcpy(&word, key.data() + at, 8);
            return word;
        }
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < count; ++i) {
            word |= std::uint64_t{static_cast<unsigned char>(key[at + i])} << (8 * i);
        }
        return word;
    }
};

// The fields of a parameter question that the layers see.
struct ParamRequest {
    constexpr ParamRequest(const char* name, int type, int index, int mode, void* out)
        : name(name), type(type), index(index), mode(mode), out(out), key(ParamKey::Of(name)) {}

    const char* name;
    int type;
    int index;
    int mode;
    void* out;
    ParamKey key;
};

// The most characters of a text answer; the buffer also holds the terminating zero.
inline constexpr std::size_t kMaxAnswerText = ZELKP_PARAM_STRING_SIZE - 2;

// Writes value into out in the asker's form. out must not be null.
void WriteNumberAnswer(int type, void* out, std::int32_t value);
// The same for a value the record holds unsigned: an int asker gets its 32 bits, a text asker the unsigned
// decimal of them, the number they stand for.
void WriteUnsignedAnswer(int type, void* out, std::uint32_t value);
// Writes text into out in the asker's form: into a text buffer at most kMaxAnswerText characters and the
// terminating zero, into an int nothing. out must not be null.
void WriteTextAnswer(int type, void* out, std::string_view text);
// The number an asker put into out before asking: the int at out, or the first int of its text buffer.
std::int32_t ReadNumberQuestion(const void* out);
// The text of a ZELKP_PARAM_STRING_SIZE-byte buffer that another plug-in filled: up to its first zero byte,
// and never more than the buffer's size minus one, whether or not the buffer is terminated.
std::string ReadAnswerBuffer(const char* buffer);

// One key of a layer and how the layer answers it:
// - Number, Unsigned, Text, TextView: the value for the question's index, written in the asker's form; no
//   value (an index outside its list, a category that the settings lack) leaves the key unanswered.
//   Unsigned is a number that the record holds unsigned or in 64 bits (of which the answer is the low 32).
//   A TextView is a text that the document holds, valid until the answer is written; a Text one made for
//   the question.
// - Command: the row does all itself, out included, and says whether it answered.
// Number, Unsigned and text rows are unanswered when out is null; Command rows decide for themselves.
template <class Document>
struct ParamRow {
    using Number = std::optional<std::int32_t> (*)(Document& document, int index);
    using Unsigned = std::optional<std::uint32_t> (*)(Document& document, int index);
    using Text = std::optional<std::string> (*)(Document& document, int index);
    using TextView = std::optional<std::string_view> (*)(Document& document, int index);
    using Command = bool (*)(Document& document, const ParamRequest& request);

    std::string_view key;
    std::variant<Number, Unsigned, Text, TextView, Command> answer;
};

// A row of a layer's table as the documents derived from the layer's document see it: its key, and the
// answer of that one row through the layer's document, made for it (ParamEntries) so that a question goes
// straight to it. Base is the class every layer's document derives from; the documents' index of every
// layer's rows (ParamIndex) holds these.
template <class Base>
struct ParamEntry {
    std::string_view key;
    std::uint64_t hash = 0;
    bool (*answer)(Base& document, const ParamRequest& request) = nullptr;
};

// A layer's table: its rows with their keys' hashes, worked out with them (at compile time), for the index
// of every layer's rows (ParamEntries, ParamIndex). Every key appears once.
template <class Document, std::size_t N>
class ParamTable {
public:
    using Row = ParamRow<Document>;
    using DocumentType = Document;
    static constexpr std::size_t kRowCount = N;

    consteval explicit ParamTable(const Row (&rows)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            m_rows[i] = rows[i];
            m_hashes[i] = ParamKey::HashOf(rows[i].key);
            for (std::size_t j = 0; j < i; ++j) {
                if (rows[j].key == rows[i].key) {
                    throw "a key appears twice in one table"; // not a constant expression: the build fails
                }
            }
        }
    }

    // The row at position i, and its key's hash.
    constexpr const Row& RowAt(std::size_t i) const { return m_rows[i]; }
    constexpr std::uint64_t HashAt(std::size_t i) const { return m_hashes[i]; }

private:
    std::array<Row, N> m_rows{};
    std::array<std::uint64_t, N> m_hashes{};
};

// The table of a layer's rows: MakeParamTable<Document>({{"CFG_KEY", Row::Number{...}}, ...}).
template <class Document, std::size_t N>
consteval ParamTable<Document, N> MakeParamTable(const ParamRow<Document> (&rows)[N]) {
    return ParamTable<Document, N>(rows);
}

// The table of rows made elsewhere (from a record's field table) followed by a layer's own rows.
template <class Document, std::size_t M, std::size_t N>
consteval ParamTable<Document, M + N> MakeParamTable(const std::array<ParamRow<Document>, M>& made,
                                                     const ParamRow<Document> (&rows)[N]) {
    ParamRow<Document> all[M + N]{};
    for (std::size_t i = 0; i < M; ++i) {
        all[i] = made[i];
    }
    for (std::size_t i = 0; i < N; ++i) {
        all[M + i] = rows[i];
    }
    return ParamTable<Document, M + N>(all);
}

// The entries of several tables one after the other.
template <class Base, std::size_t... N>
consteval std::array<ParamEntry<Base>, (N + ... + 0)>
JoinEntries(const std::array<ParamEntry<Base>, N>&... parts) {
    std::array<ParamEntry<Base>, (N + ... + 0)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
    return all;
}

// Writes a value of a Number, Unsigned or text row in the asker's form.
inline void WriteAnswer(int type, void* out, std::int32_t value) {
    WriteNumberAnswer(type, out, value);
}
inline void WriteAnswer(int type, void* out, std::uint32_t value) {
    WriteUnsignedAnswer(type, out, value);
}
inline void WriteAnswer(int type, void* out, std::string_view text) {
    WriteTextAnswer(type, out, text);
}

// Answers the request with the answer of a row, of any kind; true when it answered.
template <class Document, class Answer>
bool AnswerWith(Answer answer, Document& document, const ParamRequest& request) {
    if constexpr (std::is_same_v<Answer, typename ParamRow<Document>::Command>) {
        return answer(document, request);
    } else {
        if (request.out == nullptr) {
            return false;
        }
        const auto value = answer(document, request.index);
        if (!value) {
            return false;
        }
        WriteAnswer(request.type, request.out, *value);
        return true;
    }
}

// The answer of the row at position I of Table (a ParamTable that lives as long as the program), asked of
// a Base that is the table's document: the row's answer is known here, so it is called directly.
template <class Base, const auto& Table, std::size_t I>
bool AnswerTableRow(Base& document, const ParamRequest& request) {
    using Document = typename std::remove_cvref_t<decltype(Table)>::DocumentType;
    constexpr auto answer = std::get<Table.RowAt(I).answer.index()>(Table.RowAt(I).answer);
    return AnswerWith(answer, static_cast<Document&>(document), request);
}

// The rows of Table as the entries of an index over the rows of several layers, for documents whose common
// base is Base.
template <class Base, const auto& Table>
consteval auto ParamEntries() {
    constexpr std::size_t kRows = std::remove_cvref_t<decltype(Table)>::kRowCount;
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<ParamEntry<Base>, kRows>{
            ParamEntry<Base>{Table.RowAt(I).key, Table.HashAt(I), &AnswerTableRow<Base, Table, I>}...};
    }
    (std::make_index_sequence<kRows>{});
}

// The rows of every layer of a document in one hash table, made once from the layers' entries: a question's
// key is found in one search, and a key that no layer holds is known without asking any. The layers are
// given the lowest first; of two entries of one key, the one given first answers first, and the other only
// when it does not answer. What a search reads lies close together (the slots, the keys with their hashes,
// the keys' texts), so that it stays in the cache between the questions of a script.
template <class Base>
class ParamIndex {
public:
    using Entry = ParamEntry<Base>;

    ParamIndex(std::initializer_list<std::span<const Entry>> layers) {
        std::vector<const Entry*> given;
        for (std::span<const Entry> layer : layers) {
            for (const Entry& entry : layer) {
                given.push_back(&entry);
            }
        }
        // The answers of one key side by side, in the order given.
        std::vector<bool> taken(given.size(), false);
        for (std::size_t i = 0; i < given.size(); ++i) {
            if (taken[i]) {
                continue;
            }
            const Entry& entry = *given[i];
            Key key{entry.hash, static_cast<std::uint32_t>(m_texts.size()),
                    static_cast<std::uint32_t>(entry.key.size()),
                    static_cast<std::uint32_t>(m_answers.size()), 0};
            m_texts += entry.key;
            for (std::size_t j = i; j < given.size(); ++j) {
                if (!taken[j] && given[j]->hash == entry.hash && given[j]->key == entry.key) {
                    m_answers.push_back(given[j]->answer);
                    taken[j] = true;
                    ++key.count;
                }
            }
            m_keys.push_back(key);
        }
        m_slots.assign(std::bit_ceil(2 * m_keys.size() + 1), 0);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            std::size_t slot = m_keys[i].hash & mask;
            while (m_slots[slot] != 0) {
                slot = (slot + 1) & mask;
            }
            m_slots[slot] = static_cast<std::uint32_t>(i + 1);
        }
    }

    // Answers the request from the entries of its key in turn; false when none answered, or no layer holds
    // the key.
    bool Answer(Base& document, const ParamRequest& request) const {
        const Key* key = Find(request.key);
        if (key == nullptr) {
            return false;
        }
        for (std::uint32_t i = key->first; i < key->first + key->count; ++i) {
            if (m_answers[i](document, request)) {
                return true;
            }
        }
        return false;
    }

    // True when some layer holds exactly that key.
    bool Holds(const ParamKey& key) const { return Find(key) != nullptr; }

private:
    struct Key {
        std::uint64_t hash;
        std::uint32_t textAt; // its text in m_texts
        std::uint32_t size;
        std::uint32_t first; // its first answer in m_answers
        std::uint32_t count; // its answers
    };

    const Key* Find(const ParamKey& key) const {
        if (key.text.data() == nullptr) {
            return nullptr;
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = key.hash & mask;; at = (at + 1) & mask) {
            const std::size_t slot = m_slots[at];
            if (slot == 0) {
                return nullptr;
            }
            const Key& held = m_keys[slot - 1];
            if (held.hash == key.hash && held.size == key.text.size() &&
                std::memcmp(m_texts.data() + held.textAt, key.text.data(), held.size) == 0) {
                return &held;
            }
        }
    }

    // A key's position plus one, 0 for an empty slot; at least twice as many as keys, so that a search
    // ends soon.
    std::vector<std::uint32_t> m_slots;
    std::vector<Key> m_keys;
    std::string m_texts; // every key's text, one after the other
    std::vector<decltype(Entry::answer)> m_answers;
};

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
