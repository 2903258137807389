// The benchmark table: the rows measured over the staged sample installation, whose configuration folder
// is copied into a temporary folder with the scaled chips added (ScaledSample.h), each group of rows in a
// process and a start of the plug-in of its own; then printed as one table with each row's goal and
// whether it is met. Progress goes to stderr. The exit code is 1 when a row could not be measured,
// whatever the goals say, and 2 when the plug-in could not start or a group is unknown.
//
//     ks7_bench_table [GROUP ...]      the groups: opens generation questions exceptions scaling (all)
#include "BenchRows.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>
#include <sys/wait.h>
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

constexpr int kNotStarted = 3;

// Runs the group in a child process of its own with its own start of the plug-in, so that what a group
// leaves in the heap (a project of 200 000 exceptions, 100 copies of the sample) does not move the figures
// of the next; the rows it measured, serialized, and its exit status (kNotStarted when the plug-in did
// not start).
std::string RunApart(const Group& group, const std::filesystem::path& work,
                     const std::vector<bench::ScaledProject>& scaled, int& status) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        status = -1;
        return std::string();
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        bench::Table rows;
        int code = 0;
        {
            bench::SampleSession session((work / "cfg").string());
            if (session.Ready()) {
                bench::QuietStdout quiet;
                group.add(session, rows, scaled);
            } else {
                code = kNotStarted;
            }
        }
        const std::string text = rows.Serialized();
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t count = ::write(pipeEnds[1], text.data() + written, text.size() - written);
            if (count <= 0) {
                break;
            }
            written += static_cast<std::size_t>(count);
        }
        ::_exit(code);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    while (child > 0 && (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(pipeEnds[0]);
    int waited = 0;
    status =
        child > 0 && ::waitpid(child, &waited, 0) == child && WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    return text;
}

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
    bool started = true;
    for (const Group* group : chosen) {
        std::fprintf(stderr, "ks7_bench_table: %s\n", group->name);
        int status = 0;
        const std::string rows = RunApart(*group, work, scaled, status);
        table.AddSerialized(rows);
        if (status == kNotStarted) {
            started = false;
            break;
        }
        if (status != 0 && rows.empty()) {
            table.AddFailure(group->name, "-", "its process ended with status " + std::to_string(status));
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
