// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The correctly rounded sine, cosine and arctangent against the C library's,
// one call per iteration, over arguments of the ranges the commands take:
// angles and bearings from -2 to 14 radians, ratios of coordinate
// differences from 0.001 to 1000.
//
// At the end the program prints each function's paired ratio to the C
// library's: the two take turns, a pass over the 1024 arguments of the one
// and then of the other (in alternating order), for 4001 rounds, and the
// ratio is the median of the rounds' own ratios. Then how often each falls
// back on MPFR over 10^7 arguments of the surveying range
// (support/trig_check.h): angles from 0 to 2 pi, angles typed in grads as the
// program stores them, a bearing and an angle added as the commands add them,
// and, for the arctangent, ratios of coordinate differences.
#include "intersection/trig.h"
#include "intersection/trig_estimate.h"
#include "support/trig_check.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kCount = 1024;

std::array<double, kCount> arguments(bool ratios)
{
    std::mt19937_64 rng(5);
    std::array<double, kCount> out{};
    for (double& x : out)
        x = ratios ? std::pow(10.0, std::uniform_real_distribution<double>(-3, 3)(rng))
                   : std::uniform_real_distribution<double>(-2, 14)(rng);
    return out;
}

// Through a pointer, the same for both, so that the compiler calls each.
using Function = double (*)(double);

void call(benchmark::State& state, Function f, bool ratios)
{
    const auto xs = arguments(ratios);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(xs[i]));
        i = (i + 1) % kCount;
    }
}

double cSin(double x) { return std::sin(x); }
double cCos(double x) { return std::cos(x); }
double cAtan(double x) { return std::atan(x); }

using Clock = std::chrono::steady_clock;

double timePass(Function f, const std::array<double, kCount>& xs)
{
    const auto start = Clock::now();
    for (double x : xs)
        benchmark::DoNotOptimize(f(x));
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double pairedRatio(Function f, Function baseline, bool ratios)
{
    const auto xs = arguments(ratios);
    constexpr int kRounds = 4001;
    std::vector<double> rounds;
    rounds.reserve(kRounds);
    for (int r = 0; r < kRounds; ++r) {
        double a = 0, b = 0;
        if (r % 2 == 0) {
            a = timePass(f, xs);
            b = timePass(baseline, xs);
        } else {
            b = timePass(baseline, xs);
            a = timePass(f, xs);
        }
        rounds.push_back(a / b);
    }
    std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
    return rounds[kRounds / 2];
}

// Calls of f over `count` arguments of the kinds given that fall back on MPFR.
long fallbacks(veltrix::intersection::trig::Function f,
               std::initializer_list<testsupport::trigcheck::Kind> kinds, long count)
{
    testsupport::trigcheck::Arguments xs(11);
    long n = 0;
    for (auto k : kinds)
        for (long i = 0; i < count / long(kinds.size()); ++i)
            n += veltrix::intersection::trig::path(f, xs.next(k)) ==
                 veltrix::intersection::trig::Path::mpfr;
    return n;
}

} // namespace

BENCHMARK_CAPTURE(call, sine, veltrix::intersection::sine, false);
BENCHMARK_CAPTURE(call, c_library_sin, cSin, false);
BENCHMARK_CAPTURE(call, cosine, veltrix::intersection::cosine, false);
BENCHMARK_CAPTURE(call, c_library_cos, cCos, false);
BENCHMARK_CAPTURE(call, arctangent, veltrix::intersection::arctangent, true);
BENCHMARK_CAPTURE(call, c_library_atan, cAtan, true);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    namespace i = veltrix::intersection;
    std::printf("\nfunction / the C library's (paired; target <= 3)\n");
    std::printf("  %-22s %6.2f\n", "sine / sin", pairedRatio(i::sine, cSin, false));
    std::printf("  %-22s %6.2f\n", "cosine / cos", pairedRatio(i::cosine, cCos, false));
    std::printf("  %-22s %6.2f\n", "arctangent / atan", pairedRatio(i::arctangent, cAtan, true));

    using K = testsupport::trigcheck::Kind;
    using F = i::trig::Function;
    constexpr long kCalls = 10000000;
    std::printf("\ncalls that fall back on MPFR, of %ld over the surveying range"
                " (target < 1 in 10^5)\n",
                kCalls);
    for (F f : {F::sine, F::cosine})
        std::printf("  %-22s %6ld\n", testsupport::trigcheck::name(f),
                    fallbacks(f, {K::circle, K::grads, K::bearingSum}, kCalls));
    std::printf("  %-22s %6ld\n", "atan", fallbacks(F::arctangent, {K::ratios}, kCalls));
    return 0;
}
