// How the benchmarks measure and report. The machine is shared, so a time alone says little: every figure
// is the ratio of a piece of work to a baseline measured in the same rounds, interleaved, with the order of
// the two turned round from one round to the next, and the report gives the median of the per-round ratios
// with their least and greatest. The rows gather into one table with the goal of each.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// One piece of work: prepare (which may be empty) runs untimed before each timed run. run answers false
// when the work failed; the measurement then ends with failure set.
struct Work {
    std::function<bool()> run;
    std::function<void()> prepare;
};

struct Rounds {
    int rounds = 11;
    // Each side of a round runs its work as many times as fill this much time (at least once), so that
    // short work is not lost in the clock's resolution.
    double secondsPerSide = 0.025;
};

struct Ratio {
    double median = 0;
    double min = 0;
    double max = 0;
};

// The outcome of measuring works against the first of them, the baseline.
struct Measured {
    std::vector<double> seconds; // the median time of one run of each work
    std::vector<Ratio> ratios;   // of each work to the baseline (the baseline's own is 1)
    std::string failure;         // empty when every run succeeded
};

// Runs the works in rounds, each round every work once (repeated as Rounds says), the order turned round
// by one from one round to the next; the first work is the baseline of the ratios.
Measured MeasureAgainstFirst(const std::vector<Work>& works, const Rounds& rounds = Rounds{});

// The two-work case: measured against baseline.
Measured MeasurePair(const Work& measured, const Work& baseline, const Rounds& rounds = Rounds{});

// Keeps a value from being optimised away.
template <typename T>
inline void KeepValue(const T& value) {
    asm volatile("" : : "r,m"(value) : "memory");
}

class Table {
public:
    // A row of a measured ratio against its goal (none: the row only reports).
    void Add(std::string measure, std::string against, const Measured& measured, std::size_t index,
             std::optional<double> goal);
    // A row whose measurement could not be made.
    void AddFailure(std::string measure, std::string against, const std::string& failure);

    void Print(std::FILE* out) const;
    bool Failed() const { return m_failed; }

    // The rows as text, one line each with its fields between tabs, and the rows of such a text added:
    // how a group measured in a process of its own hands its rows back.
    std::string Serialized() const;
    void AddSerialized(const std::string& text);

private:
    struct Row {
        std::string measure;
        std::string against;
        std::string ratio;
        std::string times;
        std::string goal;
        std::string result;
    };
    // A row's fields in the order of the columns.
    static std::array<const std::string*, 6> Fields(const Row& row) {
        return {&row.measure, &row.against, &row.ratio, &row.times, &row.goal, &row.result};
    }
    std::vector<Row> m_rows;
    bool m_failed = false;
};

// "0.123 ms", "45 ns", "1.20 s": a time in the unit that reads best.
std::string FormatSeconds(double seconds);

} // namespace bench
