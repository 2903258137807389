// Numbers in the answers file and on ks7host's command line: what fits is read exactly, the rest refused.
#include "host/HostAnswers.h"
#include "host/HostNumbers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(HostNumbers, ReadsDecimalAndHexWithinTheRangeOnly) {
    struct Case {
        const char* text;
        long long lowest;
        long long highest;
        // An empty optional stands for a refusal, which keeps it apart from 0, a number that can
        // be read.
        std::optional<long long> expected;
    };
    // Both bounds belong to the range: 65535 is read where the highest is 65535. 66569 would land
    // in the range if it were cut to 16 bits, as 1033, so the check has to come before any
    // narrowing. "0x-5" and "+5" would be numbers between -10 and 10, so it is their form that is
    // refused.
    const Case cases[] = {
        {"0", 0, 10, 0},
        {"-1", -5, 5, -1},
        {"0x1F", 0, 100, 31},
        {"0X10", 0, 100, 16},
        {"65535", 0, 65535, 65535},
        {"66569", 0, 65535, std::nullopt},
        {"-1", 0, 65535, std::nullopt},
        {"0x-5", -10, 10, std::nullopt},
        {"0x+5", -10, 10, std::nullopt},
        {"+5", -10, 10, std::nullopt},
        {"0x", 0, 10, std::nullopt},
        {"", 0, 10, std::nullopt},
        {"12abc", 0, 100, std::nullopt},
        {" 1", 0, 10, std::nullopt},
        {"99999999999999999999", 0, 10, std::nullopt}, // beyond 64 bits
        {"4294967297", 0, 4294967295, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::ParseNumber(c.text, c.lowest, c.highest), c.expected) << c.text;
    }
}

TEST(HostAnswers, RefusesNumbersThatDoNotFitWithTheLine) {
    // The number that does not fit moves through the fields of both kinds of line. 4294967297 is 2
    // to the 32nd plus 1, which a cut to 32 bits would turn into a harmless-looking 1.
    const char* bad[] = {
        "param 1 CFG_A 99999999999 1\n",
        "param 4294967297 CFG_A 0 1\n",
        "param 1 CFG_A 0x-5 1\n",
        "param -1 CFG_A 0 1\n",
        "param 1 CFG_A 0 4294967296\n",
        "param 1 CFG_A 0 0x-5\n",
        "peripheral 4294967297 uart 0 1\n",
        "peripheral 1 uart 4294967296 1\n",
        "peripheral 1 uart 0 99999999999999999999\n",
        "peripheral 1 uart 0 1 2147483648\n",
    };
    for (const char* text : bad) {
        host::HostAnswers answers;
        std::string error;
        EXPECT_FALSE(answers.Parse(std::string("# first\n\n") + text, "a.txt", error)) << text;
        // A backward search from position 0 can match at the very start only, so this tests for a
        // prefix.
        EXPECT_EQ(error.rfind("a.txt:3: ", 0), 0u) << error;
    }
    host::HostAnswers answers;
    std::string error;
    // The outermost values that are taken: an index spans the signed 32-bit range, a parameter's
    // number runs from -2147483648 to 4294967295, and a peripheral's result may be the lowest
    // 64-bit value.
    ASSERT_TRUE(answers.Parse("param 1 CFG_A -2147483648 4294967295\nparam 1 CFG_B 0x7FFFFFFF -2147483648\n"
                              "peripheral 1 uart -1 -9223372036854775808 -2147483648\n",
                              "a.txt", error))
        << error;
    EXPECT_EQ(answers.FindParam(1, "CFG_A", std::numeric_limits<int>::min())->number, 4294967295LL);
    EXPECT_EQ(answers.FindParam(1, "CFG_B", std::numeric_limits<int>::max())->number, -2147483648LL);
    EXPECT_EQ(answers.FindPeripheral(1, "uart", -1)->result, std::numeric_limits<long long>::min());
}

TEST(HostAnswers, LoadsOnlyRegularFiles) {
    testsupport::TempFolder folder;
    std::string fifo = (folder.path / "pipe").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string missing = (folder.path / "missing.txt").string();
    for (const std::string& path : {folder.path.string(), fifo, missing}) {
        host::HostAnswers answers;
        std::string error;
        EXPECT_FALSE(answers.Load(path, error)) << path; // a FIFO would block here if it were opened
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    }
    folder.Write("answers.txt", "param 1 CFG_A * 7\n");
    host::HostAnswers answers;
    std::string error;
    ASSERT_TRUE(answers.Load((folder.path / "answers.txt").string(), error)) << error;
    // The line has * for its index, so a question with index 3 finds it.
    EXPECT_EQ(answers.FindParam(1, "CFG_A", 3)->number, 7);
}

} // namespace
