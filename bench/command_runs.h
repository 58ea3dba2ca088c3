// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The computations that bench_commands times, each made twice: on the
// program's core (productRun) and on a copy of the core whose sine, cosine
// and arctangent are the C library's (cLibraryRun, bench/trig_c_library.cpp),
// so that one process can time both in turns. command_runs.cpp is compiled
// once for each; the copy lives in namespaces of its own.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace commandruns {

// The commands in the order of the tests' table (support/computations.h).
enum Command : std::size_t { kTin, kForward, kSide, kResection };

struct Case {
    const char* name;
    Command command;
    bool survey;  // the second set of survey-scale inputs, not the example
    bool compute; // false: the typing alone
};

inline constexpr Case kCases[] = {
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

// One computation: each once() types the command's inputs again (a run
// writes completed angles back) and runs the command.
class Run {
public:
    virtual ~Run() = default;
    virtual void once() = 0;
    // The refusal that ended the last run, or nullptr.
    virtual const std::string* refusal() const = 0;
};

std::unique_ptr<Run> productRun(const Case& c);
std::unique_ptr<Run> cLibraryRun(const Case& c);

} // namespace commandruns
