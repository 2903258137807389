#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/PageEditText.h"

#include "support/NumberReadingCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(PageEditText, LeadingDigitsReadAsUnsigned32BitNumbers) {
    const struct {
        const char* text;
        std::uint32_t value;
    } cases[] = {
        {"", 0},
        {"7", 7},
        {"0042", 42},
        {"12abc", 12},
        {"abc", 0},
        {"+5", 0},
        {"-5", 0},
        {" 5", 0},
        {"4294967295", 4294967295u},
        {"4294967296", 0},
        {"99999999999999999999", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DigitsToUInt32(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(PageEditText, EditNumbersReadByTheirRowOfTheReadingsTable) {
    testsupport::ExpectReadsByItsRow(
        NumberReadings::kEditDigits, false, [](std::string_view t) { return DigitsToUInt32(t); }, 0);
}

TEST(PageEditText, BlanksGoFromBothEndsOnly) {
    EXPECT_EQ(TrimBlanks(" \t my handler \r\n"), "my handler");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks(""), "");
    EXPECT_EQ(TrimBlanks("x"), "x");
}

} // namespace
