// The benchmark table: every row measured in one start of the plug-in over the staged sample installation,
// whose configuration folder is copied into a temporary folder with the scaled chips added (ScaledSample.h),
// then printed as one table with each row's goal and whether it is met. Progress goes to stderr. The exit
// code is 1 when a row could not be measured, whatever the goals say, and 2 when the benchmark could not
// start or a group is unknown.
//
//     ks7_bench_table [GROUP ...]      the groups: opens generation questions exceptions scaling (all)
#include "BenchRows.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>
#include <unistd.h>

namespace {

struct Group {
    const char* name;
    std::function<void(bench::SampleSession&, bench::Table&, const std::vector<bench::ScaledProject>&)> add;
};

const Group kGroups[] = {
    {"opens", [](auto& session, auto& table, auto&) { bench::AddOpenRows(session, table); }},
    {"generation", [](auto& session, auto& table, auto&) { bench::AddGenerationRows(session, table); }},
    {"questions", [](auto& session, auto& table,
                     auto&) { bench::AddQuestionRows(session, table, bench::RecordQuestionMix(session)); }},
    {"exceptions", [](auto& session, auto& table, auto&) { bench::AddManyExceptionsRows(session, table); }},
    {"scaling",
     [](auto& session, auto& table, auto& scaled) { bench::AddScalingRows(session, table, scaled); }},
};

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<const Group*> chosen;
    for (int i = 1; i < argc; ++i) {
        const Group* found = nullptr;
        for (const Group& group : kGroups) {
            found = std::string_view(argv[i]) == group.name ? &group : found;
        }
        if (found == nullptr) {
            std::fprintf(stderr, "ks7_bench_table: no group %s\n", argv[i]);
            return 2;
        }
        chosen.push_back(found);
    }
    if (chosen.empty()) {
        for (const Group& group : kGroups) {
            chosen.push_back(&group);
        }
    }

    const fs::path work = fs::temp_directory_path() / ("ks7-bench-" + std::to_string(::getpid()));
    std::vector<bench::ScaledProject> scaled;
    try {
        scaled = bench::WriteScaledSamples(KS7_SAMPLE_TREE, work, {1, 10, 100});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ks7_bench_table: the scaled samples could not be written: %s\n", error.what());
        return 2;
    }
    bench::Table table;
    bool started = false;
    {
        bench::SampleSession session((work / "cfg").string());
        started = session.Ready();
        bench::QuietStdout quiet;
        for (const Group* group : chosen) {
            if (!started) {
                break;
            }
            std::fprintf(stderr, "ks7_bench_table: %s\n", group->name);
            group->add(session, table, scaled);
        }
    }
    std::error_code ignored;
    fs::remove_all(work, ignored);
    if (!started) {
        return 2;
    }
    table.Print(stdout);
    return table.Failed() ? 1 : 0;
}
