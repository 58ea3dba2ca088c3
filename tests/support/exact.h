// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Exact comparison of floating-point results: QCOMPARE on doubles is fuzzy,
// and here every bit counts.
#pragma once

#include "support/checks.h"

#include <QTest>

#include <cstring>
#include <string>
#include <type_traits>

namespace testsupport {

// Compares two values of one type by their stored bytes; the macro below converts both sides to
// that type first and turns a mismatch into a test failure showing both numbers.
template <typename Real>
bool sameBits(Real a, Real b)
{
    // Unlike ==, this tells 0.0 from -0.0, and accepts a NaN against a NaN of the same bits.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace testsupport

// Each argument is evaluated once. The expected value is converted to the actual one's type, so a
// float result 0.1f matches the double 0.1. A macro, because QFAIL returns from the function it
// stands in.
#define QCOMPARE_EXACT(actual, expected)                                                           \
    do {                                                                                           \
        const auto a_ = (actual);                                                                  \
        const auto e_ = (expected);                                                                \
        if (!testsupport::sameBits(a_, std::remove_cv_t<decltype(a_)>(e_))) {                      \
            const std::string m_ = "got " + testsupport::show(double(a_)) + ", expected " +        \
                                   testsupport::show(double(e_));                                  \
            QFAIL(m_.c_str());                                                                     \
        }                                                                                          \
    } while (false)
