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

constexpr auto kEntries = ParamEntries<NameList, kRows>();

class ParamTableTest : public ::testing::Test {
protected:
    bool Ask(const char* name, int type, int index, void* out) {
        static const ParamIndex<NameList> rows{kEntries};
        return rows.Answer(list, ParamRequest{name, type, index, 0, out});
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
    // One length, and the same first, middle and last 8 characters: only the full compare tells them apart.
    {"CFG_SAME_ENDS_AND_MIDDLE_FIRST_A_KEY_ENDS", Row::Number{RowPosition<10>}},
    {"CFG_SAME_ENDS_AND_MIDDLE_FIRST_B_KEY_ENDS", Row::Number{RowPosition<11>}},
});

constexpr auto kManyEntries = ParamEntries<NameList, kManyRows>();

TEST(ParamTableLookupTest, EveryKeyFindsItsOwnRowAndNoOtherKeyFindsOne) {
    const ParamIndex<NameList> index{kManyEntries};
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
        {"CFG_SAME_ENDS_AND_MIDDLE_FIRST_A_KEY_ENDS", 10},
        {"CFG_SAME_ENDS_AND_MIDDLE_FIRST_B_KEY_ENDS", 11},
    };
    for (const auto& [name, position] : found) {
        int value = -1;
        EXPECT_TRUE(index.Answer(list, ParamRequest{name, ZELKP_PARAM_INT, 0, 0, &value})) << name;
        EXPECT_EQ(value, position) << name;
    }
    for (const char* name :
         {"CFG_D", "CFG_0", "CFG_ABC", "CFG", "", "cfg_a", "CFG_AC", "CFG_BA", "CFG_Z", "CFG_SIXTEEN_KEY",
          "CFG_SIXTEEN_KEYZ", "CFG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_KEY2",
          "CFG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_LONG_KEY",
          "CFG_SAME_ENDS_AND_MIDDLE_FIRST_C_KEY_ENDS"}) {
        int value = -1;
        EXPECT_FALSE(index.Answer(list, ParamRequest{name, ZELKP_PARAM_INT, 0, 0, &value})) << name;
        EXPECT_EQ(value, -1) << name;
    }
}

// Two layers, the upper one's document derived from the lower one's, as the documents' layers are: each
// names its rows, and both hold CFG_SHARED, which the lower one answers only for even indexes.
struct LowerLayer {
    virtual ~LowerLayer() = default;
    std::vector<std::string> asked;
};
struct UpperLayer : LowerLayer {};

std::optional<std::int32_t> LowerOnly(LowerLayer& layer, int) {
    layer.asked.push_back("lower only");
    return 1;
}
std::optional<std::int32_t> LowerShared(LowerLayer& layer, int index) {
    layer.asked.push_back("lower shared");
    return index % 2 == 0 ? std::optional<std::int32_t>(2) : std::nullopt;
}
std::optional<std::string_view> UpperText(UpperLayer& layer, int) {
    layer.asked.push_back("upper text");
    return std::string_view("upper");
}
std::optional<std::int32_t> UpperShared(UpperLayer& layer, int) {
    layer.asked.push_back("upper shared");
    return 3;
}
bool UpperCommand(UpperLayer& layer, const ParamRequest& request) {
    layer.asked.push_back("upper command " + std::to_string(request.index));
    return request.index > 0;
}

constexpr auto kLowerRows = MakeParamTable<LowerLayer>({
    {"CFG_LOWER", ParamRow<LowerLayer>::Number{LowerOnly}},
    {"CFG_SHARED", ParamRow<LowerLayer>::Number{LowerShared}},
});
constexpr auto kUpperRows = MakeParamTable<UpperLayer>({
    {"CFG_UPPER_TEXT", ParamRow<UpperLayer>::TextView{UpperText}},
    {"CFG_SHARED", ParamRow<UpperLayer>::Number{UpperShared}},
    {"CFG_UPPER_COMMAND", ParamRow<UpperLayer>::Command{UpperCommand}},
});
constexpr auto kLowerEntries = ParamEntries<LowerLayer, kLowerRows>();
constexpr auto kUpperEntries = ParamEntries<LowerLayer, kUpperRows>();

TEST(ParamIndexTest, EveryLayersKeysAreFoundInOneIndexTheLowerLayerFirst) {
    const ParamIndex<LowerLayer> index{kLowerEntries, kUpperEntries};
    UpperLayer document;
    auto ask = [&](const char* name, int type, int at, void* out) {
        document.asked.clear();
        return index.Answer(document, ParamRequest{name, type, at, 0, out});
    };
    int value = 0;
    EXPECT_TRUE(ask("CFG_LOWER", ZELKP_PARAM_INT, 0, &value));
    EXPECT_EQ(value, 1);
    AskerBuffer text;
    EXPECT_TRUE(ask("CFG_UPPER_TEXT", ZELKP_PARAM_STRING, 0, text.data()));
    EXPECT_STREQ(text.data(), "upper");
    EXPECT_TRUE(text.GuardsIntact());

    // A key of both layers: the lower one answers; where it does not, the upper one does.
    EXPECT_TRUE(ask("CFG_SHARED", ZELKP_PARAM_INT, 4, &value));
    EXPECT_EQ(value, 2);
    EXPECT_EQ(document.asked, std::vector<std::string>{"lower shared"});
    EXPECT_TRUE(ask("CFG_SHARED", ZELKP_PARAM_INT, 5, &value));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(document.asked, (std::vector<std::string>{"lower shared", "upper shared"}));

    // A command decides for itself, without out too; a row that does not answer leaves the key unanswered.
    EXPECT_TRUE(ask("CFG_UPPER_COMMAND", ZELKP_PARAM_INT, 1, nullptr));
    EXPECT_FALSE(ask("CFG_UPPER_COMMAND", ZELKP_PARAM_INT, 0, nullptr));
    EXPECT_EQ(document.asked, std::vector<std::string>{"upper command 0"});
    EXPECT_FALSE(ask("CFG_LOWER", ZELKP_PARAM_INT, 0, nullptr));
    EXPECT_TRUE(document.asked.empty()) << "a number row without out is not asked";

    // Keys that no layer holds are known as such, and no row is asked.
    for (const char* name : {"CFG_OTHER", "CFG_SHARE", "CFG_SHARED ", "cfg_lower", "", "CFG_UPPER_TEX"}) {
        value = 77;
        EXPECT_FALSE(ask(name, ZELKP_PARAM_INT, 0, &value)) << name;
        EXPECT_FALSE(index.Holds(ParamKey::Of(name))) << name;
        EXPECT_EQ(value, 77) << name;
        EXPECT_TRUE(document.asked.empty()) << name;
    }
    EXPECT_FALSE(ask(nullptr, ZELKP_PARAM_INT, 0, &value));
    for (const char* name : {"CFG_LOWER", "CFG_SHARED", "CFG_UPPER_TEXT", "CFG_UPPER_COMMAND"}) {
        EXPECT_TRUE(index.Holds(ParamKey::Of(name))) << name;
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
