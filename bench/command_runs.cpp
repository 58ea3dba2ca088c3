// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One computation of a command over the tests' recording fake of the window:
// compiled once on the program's core, and once, with VELTRIX_RUN_FACTORY set
// to cLibraryRun and the namespaces veltrix and testsupport renamed, on the
// copy of the core built on the C library's functions (bench/CMakeLists.txt).
#include "command_runs.h"

#include "support/computations.h"
#include "support/windows.h"

#include <benchmark/benchmark.h>

#include <vector>

#ifndef VELTRIX_RUN_FACTORY
#define VELTRIX_RUN_FACTORY productRun
#endif

namespace commandruns {
namespace {

using testsupport::Computation;
using testsupport::computations;
using testsupport::FakeForm;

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

class Computing final : public Run {
public:
    explicit Computing(const Case& c)
        : case_(c), c_(computations()[c.command]),
          texts_(c.survey ? surveyInputs(c.command) : c_.example),
          w_(c_.intersectionWindow ? testsupport::intersectionWindow() : testsupport::tinWindow())
    {
    }
    void once() override
    {
        for (std::size_t i = 0; i < c_.inputs.size(); ++i)
            w_.type(c_.inputs[i], texts_[i]);
        w_.events.clear();
        if (case_.compute)
            c_.run(w_, s_);
        benchmark::DoNotOptimize(w_.events.data());
        benchmark::ClobberMemory();
    }
    const std::string* refusal() const override
    {
        return w_.events.empty() || !w_.events.back().message ? nullptr : &w_.events.back().name;
    }

private:
    Case case_;
    const Computation& c_;
    std::vector<std::string> texts_;
    FakeForm w_;
    veltrix::intersection::State s_;
};

} // namespace

std::unique_ptr<Run> VELTRIX_RUN_FACTORY(const Case& c) { return std::make_unique<Computing>(c); }

} // namespace commandruns
