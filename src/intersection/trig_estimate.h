// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The inside of the correctly rounded sine, cosine and arctangent (trig.h),
// for the tests, the validation program and the benchmarks: each function
// first evaluates itself in double-double arithmetic with a proven bound on
// the error (derived in trig.cpp), and returns the rounding of that estimate when
// every value within the bound rounds to the same double; otherwise GNU MPFR
// computes it.
#pragma once

namespace veltrix::intersection::trig {

// The exact value lies within `bound` of hi + lo.
struct Estimate {
    double hi;
    double lo;
    double bound;
};

// For finite x with |x| >= kTiny.
Estimate sineEstimate(double x);
Estimate cosineEstimate(double x);
// For kTiny <= |x| < kHuge.
Estimate arctangentEstimate(double x);

// Below kTiny the sine and the arctangent round to x and the cosine to 1;
// from kHuge on the arctangent rounds to the double nearest to +-pi/2.
inline constexpr double kTiny = 0x1p-27;
inline constexpr double kHuge = 0x1p53;

// Whether every value within the bound of the estimate rounds (to nearest)
// to one double, and that double.
bool decided(const Estimate& e, double& rounded);

// The function at x as GNU MPFR computes it, correctly rounded: what the
// functions fall back on.
double mpfrSine(double x);
double mpfrCosine(double x);
double mpfrArctangent(double x);

enum class Path { special, fast, mpfr };
enum class Function { sine, cosine, arctangent };
// How the function computes its value at x: from a rule for special
// arguments (zeros, tiny, huge, infinite, NaN), from its estimate, or
// through MPFR.
Path path(Function f, double x);

} // namespace veltrix::intersection::trig
