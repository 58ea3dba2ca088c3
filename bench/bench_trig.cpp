// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The correctly rounded sine, cosine and arctangent against the C library's,
// one call per iteration, over arguments of the ranges the commands take:
// angles and bearings from -2 to 14 radians, ratios of coordinate
// differences from 0.001 to 1000.
#include "intersection/trig.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <random>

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
void call(benchmark::State& state, double (*f)(double), bool ratios)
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

} // namespace

BENCHMARK_CAPTURE(call, sine, veltrix::intersection::sine, false);
BENCHMARK_CAPTURE(call, c_library_sin, cSin, false);
BENCHMARK_CAPTURE(call, cosine, veltrix::intersection::cosine, false);
BENCHMARK_CAPTURE(call, c_library_cos, cCos, false);
BENCHMARK_CAPTURE(call, arctangent, veltrix::intersection::arctangent, true);
BENCHMARK_CAPTURE(call, c_library_atan, cAtan, true);

BENCHMARK_MAIN();
