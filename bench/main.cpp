/*
 * Registers each figure as a benchmark and prints its name, its ratio of measurement to floor, and
 * its limit. run_entry() passes both halves of a Figure through the benchmark's counters, and
 * RatioReporter takes them out again. The ratio and the limit are printed side by side, not
 * compared.
 */
#include "bench/figures.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

namespace moss::bench {
namespace {

struct Entry {
    const char* name;
    Figure (*measure)();
    double limit;
};

constexpr std::array entries{
    Entry{"play_frame", play_frame, 1.5},           Entry{"overlay_frame", overlay_frame, 3},
    Entry{"transition_frame", transition_frame, 4}, Entry{"worn_frame", worn_frame, 1.2},
    Entry{"level_open", level_open, 1.5},           Entry{"cold_start", cold_start, 2.5},
    Entry{"peak_memory", peak_memory, 2},           Entry{"memory_growth", memory_growth, 1.05},
};

void run_entry(benchmark::State& state, const Entry& entry) {
    while (state.KeepRunning()) {
        const Figure figure = entry.measure();
        state.counters = {
            {"measured", figure.measured}, {"floor", figure.floor}, {"limit", entry.limit}};
    }
}

class RatioReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const Figure figure{run.counters.at("measured"), run.counters.at("floor")};
            // A measurement of 30 against a floor of 20, with a limit of 1.5, ends its line with
            // "1.50 1.5".
            std::printf("%s %.2f %g\n", run.run_name.function_name.c_str(), figure.ratio(),
                        run.counters.at("limit").value);
            // Flushing keeps this line ahead of the unbuffered note on standard error when both go
            // to the same place.
            std::fflush(stdout);
            std::fprintf(stderr, "    (%.2f against %.2f)\n", figure.measured, figure.floor);
        }
    }
};

} // namespace
} // namespace moss::bench

int main(int argc, char** argv) {
    using namespace moss::bench;
    benchmark::Initialize(&argc, argv);
    for (const Entry& entry : entries) {
        // The measuring functions do their own repeating, so the library must not add rounds to
        // fill its minimum time.
        benchmark::RegisterBenchmark(entry.name, run_entry, entry)->Iterations(1);
    }
    RatioReporter reporter;
    // The call returns how many benchmarks matched the filter, so a filter that matches none gives
    // a failing status.
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? 0 : 1;
}
