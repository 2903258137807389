// Whether a record's field tables name every data member, in declared order, read from where the rows'
// members lie in a record: a record's Assign copies the rows of its tables and its WriteXml writes them, so
// a member left out would silently be neither copied nor saved.
//
// The first member lies right after the virtual-table pointer (every record is polymorphic, with no base
// data before its tables' first row); each next one where the one before it ends, or at the next place its
// alignment allows; and the last ends where a class derived from the record puts its own first member (the
// record's size without the tail padding that derived classes reuse on this platform). A member missing
// from the tables shows as a gap and rows out of order as a step back; only a member small enough to fit
// into the alignment padding before the next one would go unseen.
#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>

namespace testsupport {

// Empty when the tables, in turn, name every member of Record in declared order; else the first fault.
template <typename Record, typename... Tables>
std::string TableLayoutFault(const Tables&... tables) {
    struct Probe : Record {
        char after = 0;
    };
    const Probe probe;
    const Record& record = probe;
    const char* start = reinterpret_cast<const char*>(&record);
    std::size_t end = sizeof(void*);
    std::string fault;
    auto row = [&](const char* label, const auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        const auto at = static_cast<std::size_t>(reinterpret_cast<const char*>(&member) - start);
        const std::size_t aligned = (end + alignof(T) - 1) / alignof(T) * alignof(T);
        if (fault.empty() && at != end && at != aligned) {
            fault = std::string(label) + " lies at " + std::to_string(at) + ", the row before it ends at " +
                    std::to_string(end);
        }
        end = at + sizeof(T);
    };
    (std::apply([&](const auto&... field) { (row(field.label, record.*field.member), ...); }, tables), ...);
    const auto dataEnd = static_cast<std::size_t>(reinterpret_cast<const char*>(&probe.after) - start);
    if (fault.empty() && end != dataEnd) {
        fault = "the last row ends at " + std::to_string(end) + ", the record's members at " +
                std::to_string(dataEnd);
    }
    return fault;
}

} // namespace testsupport
