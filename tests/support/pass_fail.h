// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The checks of a test that drives the built program from outside, without
// QtTest: each one printed as PASS or FAIL with what it holds, then the count
// of both; the test fails when any check did. And the wait for what such a
// test looks for.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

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

// Whether the condition comes true within the time given, looked at every few
// milliseconds.
template <typename Condition>
bool until(Condition condition, std::chrono::milliseconds within)
{
    const auto end = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace passfail
