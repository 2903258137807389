/*
 * Parses short answer texts held in memory and asks for the answers again by kind, name and index,
 * or for tasks by kind alone. A lookup without a match gives a null pointer, and a kind without
 * tasks gives an empty list. Refused texts are checked by the file name and line number at the
 * start of their error, so the name passed to Parse serves for messages here and no file is read.
 */
#include "host/HostAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HostAnswers, ParsesParamsAndPeripherals) {
    host::HostAnswers answers;
    std::string error;
    ASSERT_TRUE(answers.Parse("# comment\n"
                              "param 1 CFG_A * 5\n"
                              "param 1 CFG_B 2 \"周期 タイマ\"   # trailing comment\n"
                              "param 4 CFG_C 0 0x10\n"
                              "\n"
                              "peripheral 1 ether 0 1 2\n"
                              "peripheral 1 uart 1 1\n",
                              "answers", error))
        << error;

    const host::ParamAnswer* a = answers.FindParam(1, "CFG_A", 7);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->number, 5);
    // The * stands for the index only: index 7 was found for kind 1, but kind 4 has no such
    // answer.
    EXPECT_EQ(answers.FindParam(4, "CFG_A", 0), nullptr);

    const host::ParamAnswer* b = answers.FindParam(1, "CFG_B", 2);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isText);
    // The quoted text is held in code page 932, without its quotes and without the comment that
    // follows it.
    EXPECT_EQ(b->text, "\x8E\xFC\x8A\xFA \x83\x5E\x83\x43\x83\x7D"); // code page 932
    EXPECT_EQ(answers.FindParam(1, "CFG_B", 3), nullptr);
    EXPECT_EQ(answers.FindParam(4, "CFG_C", 0)->number, 16);

    const host::PeripheralAnswer* ether = answers.FindPeripheral(1, "ether", 0);
    ASSERT_NE(ether, nullptr);
    EXPECT_EQ(ether->result, 1);
    EXPECT_EQ(ether->count, 2);
    // The last number of a peripheral line may be left out, and the count is then empty rather
    // than 0.
    EXPECT_FALSE(answers.FindPeripheral(1, "uart", 1)->count.has_value());
}

TEST(HostAnswers, TasksFormEachKindsTableInOrder) {
    host::HostAnswers answers;
    std::string error;
    ASSERT_TRUE(answers.Parse("task 1 ID_ETH_SND_TSK 5 2048\n"
                              "task 4 ID_NET_TSK 3 512\n"
                              "task 1 ID_TSK_MAIN 0x8 4096\n",
                              "answers", error))
        << error;
    std::vector<std::string> table;
    for (const host::TaskAnswer* task : answers.Tasks(1)) {
        table.push_back(task->id + " " + std::to_string(task->priority) + " " +
                        std::to_string(task->stackSize));
    }
    // The task of kind 4 between the two is left out, and 0x8 comes back as 8.
    EXPECT_EQ(table, (std::vector<std::string>{"ID_ETH_SND_TSK 5 2048", "ID_TSK_MAIN 8 4096"}));
    EXPECT_EQ(answers.Tasks(2).size(), 0u);
    answers.Clear();
    EXPECT_EQ(answers.Tasks(1).size(), 0u);
}

TEST(HostAnswers, MalformedLinesNameTheirPlace) {
    const char* bad[] = {"param 1 CFG_A\n",  "param x CFG_A 0 1\n",    "param 1 CFG_A 0 \"open\n",
                         "answer 1 A 0 1\n", "param 1 CFG_A zero 1\n", "peripheral 1 uart 0\n",
                         "task 1 ID_A 5\n",  "task 1 ID_A -1 512\n",   "task 1 ID_A 5 4294967296\n"};
    for (const char* text : bad) {
        host::HostAnswers answers;
        std::string error;
        EXPECT_FALSE(answers.Parse(std::string("\n") + text, "f.txt", error)) << text;
        EXPECT_EQ(error.rfind("f.txt:2: ", 0), 0u) << error;
    }
}

} // namespace
