// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The time of one computation of each command, from the texts typed to the
// texts written, over the recording fake of the window that the tests use:
// the TIN elevation, the forward and the side intersection and the
// resection, each on the example of the tests' table (support/computations.h)
// and on a second set of survey-scale inputs.
//
// Each iteration types the command's inputs again (a run writes completed
// angles back) and runs the command once; `typing` times the typing alone.
//
//   bench_commands [Google Benchmark's options]
//   bench_commands --repeat NAME N   runs NAME's iteration N times, without
//                                    timing: for counting its instructions
//                                    with callgrind (scripts/bench commands)
#include "support/computations.h"
#include "support/windows.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testsupport::Computation;
using testsupport::computations;
using testsupport::FakeForm;

enum Command : std::size_t { kTin, kForward, kSide, kResection };

// Survey-scale inputs in a national grid, besides the tests' examples.
std::vector<std::string> surveyInputs(Command k)
{
    switch (k) {
    case kTin:
        return {"299318.762", "3977384.49", "101.25",  "297877.289", "3976369.755", "98.4",
                "298411.5",   "3977702.25", "105.875", "298600",     "3977100"};
    case kForward:
        return {"299318.762", "3977384.490", "297877.289", "3976369.755", "48.0091", "31.6688"};
    case kSide:
        return {"299318.762", "3977384.490", "297877.289", "3976369.755",
                "",           "120.3221",    "31.6688"};
    case kResection:
        // M outside the triangle.
        return {"500", "1000", "900", "300", "100", "200", "319.6112", "42.9553", ""};
    }
    return {};
}

// One computation: its window with the inputs typed again, and the command.
class Computing {
public:
    Computing(Command k, bool survey)
        : c_(computations()[k]), texts_(survey ? surveyInputs(k) : c_.example),
          w_(c_.intersectionWindow ? testsupport::intersectionWindow() : testsupport::tinWindow())
    {
    }
    void once(bool compute)
    {
        for (std::size_t i = 0; i < c_.inputs.size(); ++i)
            w_.type(c_.inputs[i], texts_[i]);
        w_.events.clear();
        if (compute)
            c_.run(w_, s_);
        benchmark::DoNotOptimize(w_.events.data());
        benchmark::ClobberMemory();
    }
    // The refusal that ended the last run, or nullptr.
    const std::string* refusal() const
    {
        return w_.events.empty() || !w_.events.back().message ? nullptr : &w_.events.back().name;
    }

private:
    const Computation& c_;
    std::vector<std::string> texts_;
    FakeForm w_;
    veltrix::intersection::State s_;
};

struct Case {
    const char* name;
    Command command;
    bool survey;
    bool compute;
};

constexpr Case kCases[] = {
    {"tin_example", kTin, false, true},
    {"tin_survey", kTin, true, true},
    {"forward_example", kForward, false, true},
    {"forward_survey", kForward, true, true},
    {"side_example", kSide, false, true},
    {"side_survey", kSide, true, true},
    {"resection_example", kResection, false, true},
    {"resection_outside", kResection, true, true},
    {"typing_resection", kResection, false, false},
};

void run(benchmark::State& state, const Case& c)
{
    Computing computing(c.command, c.survey);
    for (auto _ : state)
        computing.once(c.compute);
    if (const std::string* refusal = computing.refusal())
        state.SkipWithError(("the inputs were refused: " + *refusal).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--repeat") {
        for (const Case& c : kCases)
            if (std::string_view(argv[2]) == c.name) {
                Computing computing(c.command, c.survey);
                for (long n = std::strtol(argv[3], nullptr, 10); n > 0; --n)
                    computing.once(c.compute);
                return computing.refusal() ? 1 : 0;
            }
        std::fprintf(stderr, "no benchmark %s\n", argv[2]);
        return 2;
    }
    for (const Case& c : kCases)
        benchmark::RegisterBenchmark(c.name, run, c);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
