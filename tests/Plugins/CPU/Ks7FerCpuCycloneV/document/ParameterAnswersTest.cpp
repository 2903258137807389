#include "Plugins/CPU/Ks7FerCpuCycloneV/document/ParameterAnswers.h"

#include "support/AskerBuffer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::AskerBuffer;

// A layer over a list of names: one number key, one text key and one command, each indexed by the list.
struct NameList {
    std::vector<std::string> names;
    std::vector<ParamRequest> commands;
};

using Row = ParamRow<NameList>;

std::optional<std::int32_t> NameLength(NameList& list, int index) {
    const std::string* name = ListEntry(list.names, index);
    return name != nullptr ? std::optional<std::int32_t>(static_cast<std::int32_t>(name->size()))
                           : std::nullopt;
}

std::optional<std::string> Name(NameList& list, int index) {
    const std::string* name = ListEntry(list.names, index);
    return name != nullptr ? std::optional<std::string>(*name) : std::nullopt;
}

bool Remember(NameList& list, const ParamRequest& request) {
    list.commands.push_back(request);
    return true;
}

constexpr auto kRows = MakeParamTable<NameList>({
    {"CFG_NAME_LENGTH", Row::Number{NameLength}},
    {"CFG_NAME", Row::Text{Name}},
    {"CFG_REMEMBER", Row::Command{Remember}},
});

class ParamTableTest : public ::testing::Test {
protected:
    bool Ask(const char* name, int type, int index, void* out) {
        return AnswerFromTable(kRows, list, ParamRequest{name, type, index, 0, out});
    }
    NameList list{{"uart", std::string(300, 'x'), ""}, {}};
};

TEST_F(ParamTableTest, NumbersReachAnIntAsTheyAreAndATextBufferAsDecimalText) {
    int value = -1;
    EXPECT_TRUE(Ask("CFG_NAME_LENGTH", ZELKP_PARAM_INT, 1, &value));
    EXPECT_EQ(value, 300);

    AskerBuffer text;
    EXPECT_TRUE(Ask("CFG_NAME_LENGTH", ZELKP_PARAM_STRING, 0, text.data()));
    EXPECT_STREQ(text.data(), "4");
    EXPECT_TRUE(text.GuardsIntact());

    // A type that is neither form is taken as the smaller one.
    int other = -1;
    EXPECT_TRUE(Ask("CFG_NAME_LENGTH", 7, 2, &other));
    EXPECT_EQ(other, 0);
}

TEST_F(ParamTableTest, TextsAreCutTo254CharactersAndNeverReachAnInt) {
    AskerBuffer text;
    EXPECT_TRUE(Ask("CFG_NAME", ZELKP_PARAM_STRING, 1, text.data()));
    EXPECT_EQ(std::strlen(text.data()), kMaxAnswerText);
    EXPECT_EQ(std::string(text.data()), std::string(254, 'x'));
    EXPECT_EQ(text.bytes[255], AskerBuffer::kMarker); // the byte after the terminating zero is untouched
    EXPECT_TRUE(text.GuardsIntact());

    // An int asked for a text key: answered, and the int (with what lies beside it) untouched.
    struct {
        int value = 1234;
        int beside = 5678;
    } asker;
    EXPECT_TRUE(Ask("CFG_NAME", ZELKP_PARAM_INT, 1, &asker.value));
    EXPECT_EQ(asker.value, 1234);
    EXPECT_EQ(asker.beside, 5678);
}

TEST_F(ParamTableTest, OutsideTheListOrWithoutOutNothingIsAnsweredOrWritten) {
    for (int index : {3, -1, 1 << 16}) {
        SCOPED_TRACE(index);
        AskerBuffer text;
        EXPECT_FALSE(Ask("CFG_NAME", ZELKP_PARAM_STRING, index, text.data()));
        EXPECT_EQ(text.bytes[0], AskerBuffer::kMarker);
        int value = 99;
        EXPECT_FALSE(Ask("CFG_NAME_LENGTH", ZELKP_PARAM_INT, index, &value));
        EXPECT_EQ(value, 99);
    }
    EXPECT_FALSE(Ask("CFG_NAME", ZELKP_PARAM_STRING, 0, nullptr));
    EXPECT_FALSE(Ask("CFG_NAME_LENGTH", ZELKP_PARAM_INT, 0, nullptr));
    EXPECT_FALSE(Ask(nullptr, ZELKP_PARAM_INT, 0, nullptr));
}

TEST_F(ParamTableTest, KeysMatchExactlyAndInFull) {
    int value = 99;
    for (const char* name :
         {"cfg_name_length", "CFG_NAME_LENGTH ", "CFG_NAME_LENGT", "", "CFG_NAME_LENGTHS"}) {
        EXPECT_FALSE(Ask(name, ZELKP_PARAM_INT, 0, &value)) << name;
    }
    EXPECT_EQ(value, 99);
}

TEST_F(ParamTableTest, CommandsSeeTheWholeQuestionEvenWithoutOut) {
    EXPECT_TRUE(Ask("CFG_REMEMBER", ZELKP_PARAM_STRING, 0x20003, nullptr));
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].index, 0x20003);
    EXPECT_EQ(list.commands[0].type, ZELKP_PARAM_STRING);
    EXPECT_EQ(list.commands[0].out, nullptr);
}

// The position in the list written by the row that answered; the rows are given in no particular order,
// with keys of one length, keys that are prefixes of others, keys that fill whole 8-byte words and long
// keys. A key found at all shows that its hash at run time is the one the table was made with.
template <int Position>
std::optional<std::int32_t> RowPosition(NameList&, int) {
    return Position;
}

constexpr auto kManyRows = MakeParamTable<NameList>({
    {"CFG_B", Row::Number{RowPosition<0>}},
    {"CFG_A", Row::Number{RowPosition<1>}},
    {"CFG_AB", Row::Number{RowPosition<2>}},
    {"CFG_C", Row::Number{RowPosition<3>}},
    {"CFG_", Row::Number{RowPosition<4>}},
    {"CFG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_KEY1", Row::Number{RowPosition<5>}},
    {"CFG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_KEY", Row::Number{RowPosition<6>}},
    {"CFG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_KEY", Row::Number{RowPosition<7>}},
    {"CFG_AA", Row::Number{RowPosition<8>}},
    {"CFG_SIXTEEN_KEYS", Row::Number{RowPosition<9>}},
});

TEST(ParamTableLookupTest, EveryKeyFindsItsOwnRowAndNoOtherKeyFindsOne) {
    NameList list;
    const std::pair<const char*, int> found[] = {
        {"CFG_B", 0},
        {"CFG_A", 1},
        {"CFG_AB", 2},
        {"CFG_C", 3},
        {"CFG_", 4},
        {"CFG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_KEY1", 5},
        {"CFG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_KEY", 6},
        {"CFG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_KEY", 7},
        {"CFG_AA", 8},
        {"CFG_SIXTEEN_KEYS", 9},
    };
    for (const auto& [name, position] : found) {
        int value = -1;
        EXPECT_TRUE(AnswerFromTable(kManyRows, list, ParamRequest{name, ZELKP_PARAM_INT, 0, 0, &value}))
            << name;
        EXPECT_EQ(value, position) << name;
    }
    for (const char* name :
         {"CFG_D", "CFG_0", "CFG_ABC", "CFG", "", "cfg_a", "CFG_AC", "CFG_BA", "CFG_Z", "CFG_SIXTEEN_KEY",
          "CFG_SIXTEEN_KEYZ", "CFG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_KEY2",
          "CFG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_KEY"}) {
        int value = -1;
        EXPECT_FALSE(AnswerFromTable(kManyRows, list, ParamRequest{name, ZELKP_PARAM_INT, 0, 0, &value}))
            << name;
        EXPECT_EQ(value, -1) << name;
    }
}

TEST(AnswerBufferTest, AnotherPluginsTextIsReadUpToItsZeroAndAtMost255Bytes) {
    std::array<char, ZELKP_PARAM_STRING_SIZE> buffer{};
    std::memcpy(buffer.data(), "eth0", 4);
    EXPECT_EQ(ReadAnswerBuffer(buffer.data()), "eth0");
    buffer.fill('e'); // unterminated
    EXPECT_EQ(ReadAnswerBuffer(buffer.data()), std::string(255, 'e'));
    buffer.fill('\0');
    EXPECT_EQ(ReadAnswerBuffer(buffer.data()), "");
}

} // namespace
