// Records described once, as a table of fields: each row names a data member, its key in the record's XML
// element, the value reading gives when the key is missing or does not convert, and how the row travels.
// The table drives the record's ReadXml, WriteXml and Assign, the host's copy of a record it receives by
// address and the tests' view of a record; it lists every data member of its part in declared order.
// Header-only: the host reads records through their tables without linking the model (it instantiates
// none of the XML functions).
#pragma once

#include "model/kernel/XmlValues.h"

#include <boost/property_tree/ptree.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Kernel {

enum class FieldForm {
    Value,    // read and written under key
    ReadOnly, // read under key; the caller writes it (a peripheral's name attribute)
    OwnWrite, // read under key; written by the record's own code (a symbolic form of an attribute word)
    Own,      // read and written by the record's own code (a packed word, a hexadecimal pattern)
    None,     // not in the element (copied only, or part of another row's key)
};

// True for the forms whose rows the table writes, each at its place.
constexpr bool IsWrittenForm(FieldForm form) {
    return form == FieldForm::Value || form == FieldForm::OwnWrite || form == FieldForm::Own;
}

// The read default of a member of type T: a text for a string, else a T.
template <typename T>
using FieldDefault = std::conditional_t<std::is_same_v<T, std::string>, const char*, T>;

template <typename Record, typename T>
struct RecordField {
    const char* label; // the member's name, as the host and the tests show it
    T Record::*member;
    const char* key = nullptr;
    FieldDefault<T> readDefault{};
    FieldForm form = FieldForm::None;
    int order = 0; // place in the written element, from 1; 0 when the table does not write it
};

template <typename Record, typename T>
constexpr RecordField<Record, T> Field(const char* label, T Record::*member, const char* key,
                                       std::type_identity_t<FieldDefault<T>> readDefault, FieldForm form,
                                       int order) {
    return {label, member, key, readDefault, form, order};
}

// A member with no XML form of its own.
template <typename Record, typename T>
constexpr RecordField<Record, T> Unkeyed(const char* label, T Record::*member) {
    return {label, member};
}

// A record's table, checked as the build makes it: FieldTable(std::tuple{Field(...), Unkeyed(...), ...}).
// The places of the rows that are written run from 1 to their number, each once, and every other row has
// place 0, so that no mistyped place leaves a field out of the written element or writes it twice; a row
// that is read or written has a key.
template <typename... Rows>
consteval std::tuple<Rows...> FieldTable(const std::tuple<Rows...>& table) {
    static_assert(sizeof...(Rows) > 0, "a table has rows");
    const auto [places, written, keyed] = std::apply(
        [](const auto&... rows) {
            return std::tuple{std::array{rows.order...}, std::array{IsWrittenForm(rows.form)...},
                              std::array{(rows.form == FieldForm::None || rows.key != nullptr)...}};
        },
        table);
    int count = 0;
    for (std::size_t row = 0; row < places.size(); ++row) {
        // A throw is not a constant expression: each of these stops the build at the table.
        if (!keyed[row]) {
            throw "a row that is read or written needs a key";
        }
        if (written[row] && places[row] < 1) {
            throw "a row that is written needs a place from 1";
        }
        if (!written[row] && places[row] != 0) {
            throw "a row that is not written has place 0";
        }
        count += written[row] ? 1 : 0;
    }
    for (int place = 1; place <= count; ++place) {
        int holders = 0;
        for (int held : places) {
            holders += held == place ? 1 : 0;
        }
        if (holders != 1) {
            throw "the places of the written rows run from 1 to their number, each once";
        }
    }
    return table;
}

template <typename T>
T ReadFieldValue(const boost::property_tree::ptree& node, const std::string& key, FieldDefault<T> def) {
    if constexpr (std::is_same_v<T, std::string>) {
        return ReadXmlText(node, key, def);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ReadXmlBool(node, key, def);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return ReadXmlInt32(node, key, def);
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return ReadXmlUInt32(node, key, def);
    } else {
        static_assert(std::is_same_v<T, std::uint64_t>, "no XML form for this member type");
        return ReadXmlUInt64(node, key, def);
    }
}

template <typename T>
void PutFieldValue(boost::property_tree::ptree& node, const std::string& key, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        PutXmlText(node, key, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        PutXmlBool(node, key, value);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        PutXmlInt32(node, key, value);
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        PutXmlUInt32(node, key, value);
    } else {
        static_assert(std::is_same_v<T, std::uint64_t>, "no XML form for this member type");
        PutXmlUInt64(node, key, value);
    }
}

// A member's value as the host and the tests show it: texts as they are, numbers in decimal, booleans
// "true"/"false".
template <typename T>
std::string FieldText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else {
        return std::to_string(value);
    }
}

// Reads every Value, ReadOnly and OwnWrite row in table order, then hands the key of each Own row to
// readOwn.
template <typename Record, typename Fields, typename ReadOwn>
void ReadFields(Record& record, const boost::property_tree::ptree& node, const Fields& fields,
                ReadOwn readOwn) {
    std::apply(
        [&](const auto&... field) {
            auto one = [&](const auto& f) {
                if (f.form == FieldForm::Value || f.form == FieldForm::ReadOnly ||
                    f.form == FieldForm::OwnWrite) {
                    using T = std::remove_cvref_t<decltype(record.*f.member)>;
                    record.*f.member = ReadFieldValue<T>(node, f.key, f.readDefault);
                } else if (f.form == FieldForm::Own) {
                    readOwn(std::string_view(f.key));
                }
            };
            (one(field), ...);
        },
        fields);
}

template <typename Record, typename Fields>
void ReadFields(Record& record, const boost::property_tree::ptree& node, const Fields& fields) {
    ReadFields(record, node, fields, [](std::string_view) {});
}

// Writes the rows with an order in that order: Value rows under their key, and for OwnWrite and Own rows
// hands the key to writeOwn at their place.
template <typename Record, typename Fields, typename WriteOwn>
void WriteFields(const Record& record, boost::property_tree::ptree& node, const Fields& fields,
                 WriteOwn writeOwn) {
    constexpr int rows = static_cast<int>(std::tuple_size_v<Fields>);
    for (int place = 1; place <= rows; ++place) {
        std::apply(
            [&](const auto&... field) {
                auto one = [&](const auto& f) {
                    if (f.order != place) {
                        return;
                    }
                    if (f.form == FieldForm::Value) {
                        PutFieldValue(node, f.key, record.*f.member);
                    } else if (f.form == FieldForm::OwnWrite || f.form == FieldForm::Own) {
                        writeOwn(std::string_view(f.key));
                    }
                };
                (one(field), ...);
            },
            fields);
    }
}

template <typename Record, typename Fields>
void WriteFields(const Record& record, boost::property_tree::ptree& node, const Fields& fields) {
    WriteFields(record, node, fields, [](std::string_view) {});
}

// Copies the member of every row from other into record: a whole part of a record when its table lists the
// part's members.
template <typename Record, typename Fields>
void AssignFields(Record& record, const Record& other, const Fields& fields) {
    std::apply([&](const auto&... field) { ((record.*field.member = other.*field.member), ...); }, fields);
}

// Calls visit(label, text) for every row in table order.
template <typename Record, typename Fields, typename Visit>
void VisitFields(const Record& record, const Fields& fields, Visit visit) {
    std::apply([&](const auto&... field) { (visit(field.label, FieldText(record.*field.member)), ...); },
               fields);
}

// The rows as one text, "label=value" separated by blanks.
template <typename Record, typename Fields>
std::string FieldsText(const Record& record, const Fields& fields) {
    std::string text;
    VisitFields(record, fields, [&](const char* label, const std::string& value) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::string(label) + "=" + value;
    });
    return text;
}

} // namespace Kernel
