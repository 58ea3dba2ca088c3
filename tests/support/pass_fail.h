// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The checks of a test that drives the built program from outside, without
// QtTest: each one printed as PASS or FAIL with what it holds, then the count
// of both; the test fails when any check did.
#pragma once

#include <cstdio>
#include <string>

namespace passfail {

inline int passes = 0;
inline int failures = 0;

inline bool check(bool ok, const std::string& what)
{
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what.c_str());
    (ok ? passes : failures)++;
    return ok;
}

// Prints the counts; the test's exit status.
inline int summary()
{
    std::printf("%d passed, %d failed\n", passes, failures);
    return failures == 0 ? 0 : 1;
}

} // namespace passfail
