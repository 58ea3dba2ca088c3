// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a fuzz target does with a broken check: it prints the report and
// aborts, so that libFuzzer keeps the input (and a replay stops on it).
#pragma once

#include "support/checks.h"

#include <cstdio>
#include <cstdlib>

namespace fuzztarget {

template <typename Check>
void run(const Check& check)
{
    try {
        check();
    } catch (const testsupport::Broken& broken) {
        std::fprintf(stderr, "\n*** broken invariant: %s\n", broken.report().c_str());
        std::fflush(stderr);
        std::abort();
    }
}

} // namespace fuzztarget
