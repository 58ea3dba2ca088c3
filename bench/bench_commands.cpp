// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The time of one computation of each command, from the texts typed to the
// texts written, over the recording fake of the window that the tests use:
// the TIN elevation, the forward and the side intersection and the
// resection, each on the example of the tests' table (support/computations.h)
// and on a second set of survey-scale inputs (bench/command_runs.cpp).
//
// Each command is timed twice: as the program computes it, and as the same
// command computes it on the C library's sine, cosine and arctangent (NAME
// and NAME_c_library). At the end the program prints each command's paired
// ratio to its C-library twin: the two take turns, 16 computations of the
// one, then 16 of the other (in alternating order), for 2001 rounds, and the
// ratio is the median of the rounds' own ratios, which holds still on a busy
// machine. `typing` times the typing alone.
//
//   bench_commands [Google Benchmark's options]
//   bench_commands --repeat NAME N   runs NAME's iteration N times, without
//                                    timing: for counting its instructions
//                                    with callgrind (scripts/bench commands)
#include "command_runs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using commandruns::Case;
using commandruns::kCases;
using commandruns::Run;

void run(benchmark::State& state, const Case& c, bool cLibrary)
{
    const auto computing = cLibrary ? commandruns::cLibraryRun(c) : commandruns::productRun(c);
    for (auto _ : state)
        computing->once();
    if (const std::string* refusal = computing->refusal())
        state.SkipWithError(("the inputs were refused: " + *refusal).c_str());
}

using Clock = std::chrono::steady_clock;

double timeRuns(Run& r)
{
    constexpr int kRuns = 16;
    const auto start = Clock::now();
    for (int i = 0; i < kRuns; ++i)
        r.once();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double pairedRatio(const Case& c)
{
    const auto product = commandruns::productRun(c);
    const auto cLibrary = commandruns::cLibraryRun(c);
    constexpr int kRounds = 2001;
    std::vector<double> ratios;
    ratios.reserve(kRounds);
    for (int r = 0; r < kRounds; ++r) {
        double a = 0, b = 0;
        if (r % 2 == 0) {
            a = timeRuns(*product);
            b = timeRuns(*cLibrary);
        } else {
            b = timeRuns(*cLibrary);
            a = timeRuns(*product);
        }
        ratios.push_back(a / b);
    }
    std::nth_element(ratios.begin(), ratios.begin() + kRounds / 2, ratios.end());
    return ratios[kRounds / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--repeat") {
        for (const Case& c : kCases)
            if (std::string_view(argv[2]) == c.name) {
                const auto computing = commandruns::productRun(c);
                for (long n = std::strtol(argv[3], nullptr, 10); n > 0; --n)
                    computing->once();
                return computing->refusal() ? 1 : 0;
            }
        std::fprintf(stderr, "no benchmark %s\n", argv[2]);
        return 2;
    }
    for (const Case& c : kCases) {
        benchmark::RegisterBenchmark(c.name, run, c, false);
        benchmark::RegisterBenchmark((std::string(c.name) + "_c_library").c_str(), run, c, true);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\ncommand / the same on the C library's functions (paired; target <= 1.5)\n");
    for (const Case& c : kCases)
        std::printf("  %-20s %6.2f\n", c.name, pairedRatio(c));
    return 0;
}
