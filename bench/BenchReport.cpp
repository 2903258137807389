#include "BenchReport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace bench {

namespace {

// The console report, keeping each benchmark's real time per iteration, the least of its repetitions.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                // Of several repetitions the fastest counts: the machine's other load only adds time.
                const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
                // A benchmark of arguments is named with them: BM_Name/200000.
                std::string name = run.run_name.function_name;
                if (!run.run_name.args.empty()) {
                    name += "/" + run.run_name.args;
                }
                auto [entry, fresh] = seconds.emplace(name, perIteration);
                if (!fresh && perIteration < entry->second) {
                    entry->second = perIteration;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds;
};

} // namespace

int RunAndReportRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Ratio& ratio : ratios) {
        auto measured = reporter.seconds.find(ratio.measured);
        auto baseline = reporter.seconds.find(ratio.baseline);
        if (measured == reporter.seconds.end() || baseline == reporter.seconds.end() ||
            baseline->second <= 0) {
            continue;
        }
        const double value = measured->second / baseline->second;
        std::printf("%s: %.3f ms against %.3f ms, ratio %.2f (target %.1f or less: %s)\n", ratio.what.c_str(),
                    measured->second * 1e3, baseline->second * 1e3, value, ratio.target,
                    value <= ratio.target ? "met" : "not met");
    }
    return 0;
}

} // namespace bench
