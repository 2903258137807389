// Holds a number reading to the row of the readings table it names: a set of texts that tell a sign,
// white space, a hexadecimal form and trailing characters apart, each with what a reading by the row's
// rules gives for it.
#pragma once

#include "framework/util/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace testsupport {

// read: the reading under test, its result widened; noNumber: what it gives where it reads no number (0
// for a leading reading, the default the test hands a whole one).
inline void ExpectReadsByItsRow(const NumberReading& row, bool signedResult,
                                const std::function<std::int64_t(std::string_view)>& read,
                                std::int64_t noNumber) {
    using Expected = std::optional<std::int64_t>;
    const Expected none;
    const Expected leadingZero = row.whole ? none : Expected(0);
    const struct {
        std::string_view text;
        Expected value; // none: no number
    } probes[] = {
        {"5", 5},
        {"+5", row.sign ? Expected(5) : none},
        {"-5", row.sign && signedResult ? Expected(-5) : none},
        {" 5", row.blanks ? Expected(5) : none},
        {"\t+5", row.blanks && row.sign ? Expected(5) : none},
        {"5 ", !row.whole || row.blanks ? Expected(5) : none},
        {"5x", row.whole ? none : Expected(5)},
        {"0x1F", row.hex ? Expected(31) : leadingZero},
        {"0x1f", row.hex ? Expected(31) : leadingZero},
        {"0X1F", leadingZero},
        {" 0x1F", row.blanks ? leadingZero : none},
        {"", none},
        {"+", none},
        {"+-5", none},
        {"- 5", none},
        {"x5", none},
    };
    for (const auto& probe : probes) {
        EXPECT_EQ(read(probe.text), probe.value.value_or(noNumber)) << '"' << probe.text << '"';
    }
}

} // namespace testsupport
