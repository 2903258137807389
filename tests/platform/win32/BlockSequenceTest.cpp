#include "platform/win32/BlockSequence.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::detail::BlockSequence;

// The sequence holds what a vector given the same insertions and removals holds, read by position, in
// order and by its partition point.
void ExpectSame(const BlockSequence<int>& sequence, const std::vector<int>& expected) {
    ASSERT_EQ(sequence.size(), expected.size());
    EXPECT_EQ(sequence.empty(), expected.empty());
    std::vector<int> visited;
    sequence.ForEach([&](int value) { visited.push_back(value); });
    ASSERT_EQ(visited, expected);
    for (std::size_t i = 0; i < expected.size(); i += 1 + expected.size() / 997) {
        ASSERT_EQ(sequence[i], expected[i]) << "at " << i;
    }
}

enum class Where { Front, Back, Anywhere, Sorted };

std::size_t PlaceFor(Where where, const BlockSequence<int>& sequence, int value, std::mt19937& random) {
    switch (where) {
    case Where::Front:
        return 0;
    case Where::Back:
        return sequence.size();
    case Where::Anywhere:
        return std::uniform_int_distribution<std::size_t>(0, sequence.size())(random);
    case Where::Sorted:
        return sequence.PartitionPoint([&](int other) { return other <= value; });
    }
    return 0;
}

// Insertions at the front, at the back, anywhere and in sorted order, each followed by removals at random
// places (down to none left in some), reads between: many blocks are cut in two and many go.
TEST(BlockSequence, InsertsErasesAndReadsAsAVectorDoes) {
    const struct {
        const char* what;
        Where where;
        std::size_t inserts;
        std::size_t erases;
    } cases[] = {
        {"one value", Where::Back, 1, 1},
        {"a block's worth at the front", Where::Front, 511, 0},
        {"just past a block at the front", Where::Front, 513, 0},
        {"many at the front, most erased", Where::Front, 20000, 19000},
        {"many at the back, all erased", Where::Back, 20000, 20000},
        {"many anywhere, half erased", Where::Anywhere, 30000, 15000},
        {"many in sorted order, a third erased", Where::Sorted, 30000, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::mt19937 random(7);
        BlockSequence<int> sequence;
        std::vector<int> expected;
        // Two rounds: the second fills a sequence whose blocks came and went in the first.
        for (int round = 0; round < 2; ++round) {
            for (std::size_t n = 0; n < c.inserts; ++n) {
                const int value = std::uniform_int_distribution<int>(0, 999)(random);
                const std::size_t at = PlaceFor(c.where, sequence, value, random);
                ASSERT_LE(at, expected.size());
                sequence.insert(at, value);
                expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), value);
                if (n % 4099 == 0) {
                    ExpectSame(sequence, expected);
                }
            }
            ExpectSame(sequence, expected);
            if (c.where == Where::Sorted) {
                EXPECT_TRUE(std::is_sorted(expected.begin(), expected.end()));
                for (int value : {-1, 0, 500, 999, 1000}) {
                    const auto point = std::upper_bound(expected.begin(), expected.end(), value);
                    EXPECT_EQ(sequence.PartitionPoint([&](int other) { return other <= value; }),
                              static_cast<std::size_t>(point - expected.begin()));
                }
            }
            for (std::size_t n = 0; n < c.erases; ++n) {
                const std::size_t at =
                    std::uniform_int_distribution<std::size_t>(0, expected.size() - 1)(random);
                sequence.erase(at);
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
                if (n % 4099 == 0) {
                    ExpectSame(sequence, expected);
                }
            }
            ExpectSame(sequence, expected);
        }
        // A value written through a position is read back there.
        if (!expected.empty()) {
            sequence[expected.size() / 2] = -5;
            expected[expected.size() / 2] = -5;
            ExpectSame(sequence, expected);
        }
        sequence.clear();
        expected.clear();
        ExpectSame(sequence, expected);
        EXPECT_EQ(sequence.PartitionPoint([](int) { return true; }), 0u);
        sequence.insert(0, 3);
        EXPECT_EQ(sequence[0], 3);
    }
}

// Values that can only be moved stay whole through the cuts and removals of blocks.
TEST(BlockSequence, HoldsValuesThatCanOnlyBeMoved) {
    BlockSequence<std::unique_ptr<std::string>> sequence;
    std::vector<std::string> expected;
    for (int i = 0; i < 2000; ++i) {
        sequence.insert(static_cast<std::size_t>(i / 2), std::make_unique<std::string>(std::to_string(i)));
        expected.insert(expected.begin() + i / 2, std::to_string(i));
    }
    for (int i = 0; i < 1000; ++i) {
        sequence.erase(static_cast<std::size_t>(i));
        expected.erase(expected.begin() + i);
    }
    std::vector<std::string> texts;
    sequence.ForEach([&](const std::unique_ptr<std::string>& text) { texts.push_back(*text); });
    EXPECT_EQ(texts, expected);
}

} // namespace
