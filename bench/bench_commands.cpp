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
#include "support/computations.h"
#include "support/windows.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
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
        return {"299318.762", "3977384.49",  "101.25",     "297877.289", "3976369.755", "98.4",
                "298411.5",   "3977702.25",  "105.875",    "298600",     "3977100"};
    case kForward:
        return {"299318.762", "3977384.490", "297877.289", "3976369.755", "48.0091", "31.6688"};
    case kSide:
        return {"299318.762", "3977384.490", "297877.289", "3976369.755", "", "120.3221", "31.6688"};
    case kResection:
        // M outside the triangle.
        return {"500", "1000", "900", "300", "100", "200", "319.6112", "42.9553", ""};
    }
    return {};
}

void run(benchmark::State& state, Command k, bool survey, bool compute)
{
    const Computation& c = computations()[k];
    const std::vector<std::string> texts = survey ? surveyInputs(k) : c.example;
    FakeForm w = c.intersectionWindow ? testsupport::intersectionWindow()
                                      : testsupport::tinWindow();
    veltrix::intersection::State s;
    for (auto _ : state) {
        for (std::size_t i = 0; i < c.inputs.size(); ++i)
            w.type(c.inputs[i], texts[i]);
        w.events.clear();
        if (compute)
            c.run(w, s);
        benchmark::DoNotOptimize(w.events.data());
        benchmark::ClobberMemory();
    }
    if (compute && !w.messages().empty())
        state.SkipWithError(("the inputs were refused: " + w.messages().back().message).c_str());
}

} // namespace

BENCHMARK_CAPTURE(run, tin_example, kTin, false, true);
BENCHMARK_CAPTURE(run, tin_survey, kTin, true, true);
BENCHMARK_CAPTURE(run, forward_example, kForward, false, true);
BENCHMARK_CAPTURE(run, forward_survey, kForward, true, true);
BENCHMARK_CAPTURE(run, side_example, kSide, false, true);
BENCHMARK_CAPTURE(run, side_survey, kSide, true, true);
BENCHMARK_CAPTURE(run, resection_example, kResection, false, true);
BENCHMARK_CAPTURE(run, resection_outside, kResection, true, true);
BENCHMARK_CAPTURE(run, typing_resection, kResection, false, false);

BENCHMARK_MAIN();
