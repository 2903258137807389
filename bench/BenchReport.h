// The benchmarks' main: runs them with the console report, then prints, for each pair of benchmarks that
// a benchmark file names, the ratio of their real times per iteration (the least of a benchmark's
// repetitions) against its target.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string what;
    std::string measured; // the benchmark measured ...
    std::string baseline; // ... against this one
    double target;        // the largest ratio that meets the goal
};

// Runs the benchmarks selected by the command line and prints the ratios; the process's exit code.
int RunAndReportRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

} // namespace bench
