// The console report of a benchmark program, keeping each benchmark's CPU
// time per iteration (steadier than wall time on a busy machine) so that the
// program can print ratios of two benchmarks measured side by side in one run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the output lands in logs as often as on a terminal.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    // With repetitions the median stands for the benchmark; without, its one run.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medians[name] = run.GetAdjustedCPUTime();
            } else {
                times[name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "what = measured / baseline" as a ratio; nothing when either did
    // not run.
    void PrintRatio(const char* what, const std::string& measured, const std::string& baseline) {
        for (const auto& [name, value] : medians) times[name] = value;
        if (times.count(measured) == 0 || times.count(baseline) == 0 || times[baseline] <= 0) return;
        std::printf("%s = %.2fx\n", what, times[measured] / times[baseline]);
    }

private:
    std::map<std::string, double> times;
    std::map<std::string, double> medians;
};
