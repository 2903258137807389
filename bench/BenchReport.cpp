/*
 * Times pieces of work against a baseline and gathers the ratios into a printable table.
 * MeasureAgainstFirst calibrates the repeats, runs the rounds and reduces them to medians;
 * MeasurePair reorders its result for two works, and Table::Add formats one work of it as a row. A
 * failed run travels as a negative time, then as the failure text, and ends as a failed row.
 * Serialized and AddSerialized carry rows between tables as text.
 */
#include "BenchReport.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Needs at least one value. The list is taken by value, so sorting leaves the caller's order of
// rounds alone. 3, 1, 2 gives 2, and 4, 1, 2, 3 gives 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The time of count runs of the work, its preparations left out; negative when a run failed.
double TimeRuns(const Work& work, int count) {
    double total = 0;
    for (int i = 0; i < count; ++i) {
        if (work.prepare) {
            work.prepare();
        }
        const Clock::time_point begin = Clock::now();
        const bool ok = work.run();
        total += std::chrono::duration<double>(Clock::now() - begin).count();
        if (!ok) {
            // A steady clock never runs backwards, so a negative total cannot be mistaken for a
            // measured time.
            return -1;
        }
    }
    return total;
}

std::string Format(const char* format, double value) {
    // snprintf cuts a longer text to 63 characters and still terminates it.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

Measured MeasureAgainstFirst(const std::vector<Work>& works, const Rounds& rounds) {
    Measured result;
    const std::size_t count = works.size();
    // Two runs of each before the rounds: the first warms the caches and the allocator, the second says
    // how long one run takes.
    std::vector<int> repeats(count, 1);
    for (std::size_t i = 0; i < count; ++i) {
        if (TimeRuns(works[i], 1) < 0) {
            result.failure = "a run failed";
            return result;
        }
        const double once = TimeRuns(works[i], 1);
        if (once < 0) {
            result.failure = "a run failed";
            return result;
        }
        // With 0.025 s to fill, a run of 0.004 s is repeated 7 times (6.25 rounded up) and one of
        // 0.1 s once. The floor of 1e-9 prevents a division by zero and holds the default repeats
        // to about 25 million.
        repeats[i] = std::max(1, static_cast<int>(std::ceil(rounds.secondsPerSide / std::max(once, 1e-9))));
    }
    std::vector<std::vector<double>> perRun(count);
    for (int round = 0; round < rounds.rounds; ++round) {
        for (std::size_t step = 0; step < count; ++step) {
            // With three works, round 0 runs 0, 1, 2 and round 1 runs 1, 2, 0, so no work keeps
            // the same place in the order.
            const std::size_t i = (step + static_cast<std::size_t>(round)) % count;
            const double total = TimeRuns(works[i], repeats[i]);
            if (total < 0) {
                result.failure = "a run failed";
                return result;
            }
            // Stored per run, because the works have different repeat counts. Each round adds one
            // entry, so the index in perRun[i] is the round.
            perRun[i].push_back(total / repeats[i]);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        result.seconds.push_back(Median(perRun[i]));
        std::vector<double> ratios;
        for (int round = 0; round < rounds.rounds; ++round) {
            // Both times come from the same round, so a slow spell of the machine weighs on both.
            // Per-run times of 2 and 4 against 1 and 2 give the ratio 2 twice.
            ratios.push_back(perRun[i][round] / perRun[0][round]);
        }
        const auto [least, greatest] = std::minmax_element(ratios.begin(), ratios.end());
        result.ratios.push_back(Ratio{Median(ratios), *least, *greatest});
    }
    return result;
}

Measured MeasurePair(const Work& measured, const Work& baseline, const Rounds& rounds) {
    // The baseline has to go in first, since the ratios are taken to the first work.
    Measured both = MeasureAgainstFirst({baseline, measured}, rounds);
    // After a failure seconds and ratios are still empty, so the swaps below must not be reached.
    if (!both.failure.empty()) {
        return both;
    }
    // Measured first, as a pair reads.
    std::swap(both.seconds[0], both.seconds[1]);
    std::swap(both.ratios[0], both.ratios[1]);
    both.ratios[1] = Ratio{1, 1, 1};
    return both;
}

std::string FormatSeconds(double seconds) {
    if (seconds >= 1) {
        return Format("%.2f s", seconds);
    }
    if (seconds >= 1e-3) {
        return Format("%.3f ms", seconds * 1e3);
    }
    if (seconds >= 1e-6) {
        return Format("%.2f us", seconds * 1e6);
    }
    return Format("%.1f ns", seconds * 1e9);
}

void Table::Add(std::string measure, std::string against, const Measured& measured, std::size_t index,
                std::optional<double> goal) {
    // Checked before index is used, because a failed measurement has no ratios or times.
    if (!measured.failure.empty()) {
        AddFailure(std::move(measure), std::move(against), measured.failure);
        return;
    }
    const Ratio& ratio = measured.ratios[index];
    Row row;
    row.measure = std::move(measure);
    row.against = std::move(against);
    row.ratio = Format("%.2fx", ratio.median) + Format(" (%.2f", ratio.min) + Format("-%.2f)", ratio.max);
    // Index 0 is the measured work of a MeasurePair result, whose baseline is at 1. Any other
    // index is set against the first work, as MeasureAgainstFirst orders them.
    const std::size_t baseline = index == 0 ? 1 : 0;
    row.times = FormatSeconds(measured.seconds[index]) + " / " + FormatSeconds(measured.seconds[baseline]);
    if (goal) {
        // A goal of 10 reads "<= 10x" and one of 1.5 reads "<= 1.5x". The unrounded median is
        // compared, so 1.504 shows as 1.50x and still misses 1.5.
        row.goal = Format(*goal >= 10 ? "<= %.0fx" : "<= %.1fx", *goal);
        row.result = ratio.median <= *goal ? "met" : "not met";
    } else {
        row.goal = "-";
        row.result = "-";
    }
    m_rows.push_back(std::move(row));
}

void Table::AddFailure(std::string measure, std::string against, const std::string& failure) {
    // AddSerialized recognises a failed row by the start of this result text, so the two must
    // change together.
    m_rows.push_back(Row{std::move(measure), std::move(against), "-", "-", "-", "failed: " + failure});
    m_failed = true;
}

std::string Table::Serialized() const {
    std::string text;
    for (const Row& row : m_rows) {
        for (const std::string* field : Fields(row)) {
            text += *field;
            // Comparing addresses finds the last column, which ends the line. Nothing is escaped,
            // so a field must not contain a tab or a newline.
            text += field == &row.result ? '\n' : '\t';
        }
    }
    return text;
}

void Table::AddSerialized(const std::string& text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        end = end == std::string::npos ? text.size() : end;
        std::vector<std::string> fields;
        std::size_t field = begin;
        while (true) {
            const std::size_t tab = text.find('\t', field);
            // The search runs over the whole text, so a tab past end belongs to a later line and
            // this field is the last one.
            if (tab == std::string::npos || tab >= end) {
                fields.push_back(text.substr(field, end - field));
                break;
            }
            fields.push_back(text.substr(field, tab - field));
            field = tab + 1;
        }
        // A line with any other number of fields, such as one cut off early, is dropped.
        if (fields.size() == 6) {
            m_rows.push_back(Row{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
            // The failure flag is not part of the text and is recovered from the result column.
            m_failed = m_failed || fields[5].starts_with("failed");
        }
        begin = end + 1;
    }
}

void Table::Print(std::FILE* out) const {
    // The headings are an ordinary first row, so they count towards the column widths.
    std::vector<Row> rows{Row{"measure", "against", "ratio (median, least-greatest)",
                              "times (median of one run)", "goal", "result"}};
    rows.insert(rows.end(), m_rows.begin(), m_rows.end());
    std::vector<std::size_t> widths(Fields(rows.front()).size(), 0);
    for (const Row& row : rows) {
        const auto texts = Fields(row);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            widths[i] = std::max(widths[i], texts[i]->size());
        }
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto texts = Fields(rows[r]);
        std::fputs("|", out);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            std::fprintf(out, " %-*s |", static_cast<int>(widths[i]), texts[i]->c_str());
        }
        std::fputs("\n", out);
        if (r == 0) {
            std::fputs("|", out);
            for (std::size_t width : widths) {
                // Two more dashes than the width cover the spaces on either side of each text.
                std::fprintf(out, "%s|", std::string(width + 2, '-').c_str());
            }
            std::fputs("\n", out);
        }
    }
    std::fflush(out);
}

} // namespace bench
