// The ids of a list of kernel-object records, in order, for expectations.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

template <typename Record>
std::vector<std::string> Ids(const std::vector<Record>& records) {
    std::vector<std::string> ids;
    for (const Record& record : records) {
        ids.push_back(record.id);
    }
    return ids;
}

} // namespace testsupport
