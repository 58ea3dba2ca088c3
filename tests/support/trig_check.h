// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The correctly rounded sine, cosine and arctangent against GNU MPFR at 200
// bits, shared by test_trig (a fixed sample) and validate_trig (as many
// arguments as asked, on several threads): the arguments of each kind, drawn
// from a seed, and the check of one argument.
//
// The reference is MPFR's value at 200 bits rounded down, with the rounding
// direction checked: the exact value lies between that value and the next
// number of 200 bits above it, and the reference is the double to which both
// round (to nearest); were they to round to two doubles, the reference would
// be undecided and the check fails. Besides the function's double, the
// check holds the fast estimate to its bound: the exact value lies within the
// bound of hi + lo.
#pragma once

#include "intersection/angles.h"
#include "intersection/trig.h"
#include "intersection/trig_estimate.h"

#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace testsupport::trigcheck {

using veltrix::intersection::trig::Function;
using veltrix::intersection::trig::Path;

// The kinds of arguments.
enum class Kind {
    bits,         // doubles of random bits: every magnitude and sign, subnormals, inf, NaN
    circle,       // uniform over 0 ... 2 pi, and a little either side
    grads,        // angles typed in grads to 4 decimals, as the program stores them
    bearingSum,   // a bearing and an angle, added as the commands add them
    nearQuarters, // next to multiples of pi/2, up to 2^20 of them and far beyond
    small,        // 2^-40 ... 2^-5, where the arctangent and the sine are near x
    large,        // 2^16 ... 2^1024, beyond the four-part reduction
    ratios,       // ratios of coordinate differences, as the bearing takes them
};
inline constexpr Kind kKinds[] = {Kind::bits,         Kind::circle, Kind::grads, Kind::bearingSum,
                                  Kind::nearQuarters, Kind::small,  Kind::large, Kind::ratios};
inline const char* name(Kind k)
{
    switch (k) {
    case Kind::bits:
        return "random bits";
    case Kind::circle:
        return "0 to 2 pi";
    case Kind::grads:
        return "grads converted";
    case Kind::bearingSum:
        return "bearing + angle";
    case Kind::nearQuarters:
        return "near k pi/2";
    case Kind::small:
        return "2^-40 to 2^-5";
    case Kind::large:
        return "2^16 to 2^1024";
    case Kind::ratios:
        return "coordinate ratios";
    }
    return "?";
}

inline const char* name(Function f)
{
    return f == Function::sine ? "sin" : f == Function::cosine ? "cos" : "atan";
}

inline double compute(Function f, double x)
{
    namespace i = veltrix::intersection;
    return f == Function::sine     ? i::sine(x)
           : f == Function::cosine ? i::cosine(x)
                                   : i::arctangent(x);
}

inline std::string hex(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

// Draws arguments of each kind; the next double next to k pi/2 needs MPFR.
class Arguments {
public:
    explicit Arguments(std::uint64_t seed) : rng_(seed)
    {
        mpfr_init2(quarter_, 2200);
        mpfr_const_pi(quarter_, MPFR_RNDN);
        mpfr_div_2ui(quarter_, quarter_, 1, MPFR_RNDN);
        mpfr_init2(multiple_, 2200);
    }
    ~Arguments()
    {
        mpfr_clear(quarter_);
        mpfr_clear(multiple_);
    }
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    double next(Kind k)
    {
        namespace i = veltrix::intersection;
        switch (k) {
        case Kind::bits:
            return std::bit_cast<double>(rng_());
        case Kind::circle:
            return uniform(-0.5, 7);
        case Kind::grads:
            return double(i::gradsToRadians(grads()));
        case Kind::bearingSum: {
            // (G + pi) + beta and G - alpha, as the forward intersection turns.
            const double g = double(i::gradsToRadians(grads()));
            const double a = double(i::gradsToRadians(grads()));
            return rng_() % 2 ? (g + i::PI_APPROX) + a : g - a;
        }
        case Kind::nearQuarters: {
            // The double next to k pi/2 (rounded either way), and some
            // units in the last place beside it.
            const bool far = rng_() % 4 == 0;
            const double kq = far ? std::ldexp(uniform(1, 2), int(rng_() % 1000) + 20)
                                  : std::floor(uniform(1, 0x1p20));
            mpfr_mul_d(multiple_, quarter_, kq, MPFR_RNDN);
            double x = mpfr_get_d(multiple_, rng_() % 2 ? MPFR_RNDD : MPFR_RNDU);
            for (int n = int(rng_() % 5) - 2; n != 0; n += n > 0 ? -1 : 1)
                x = std::nextafter(x, n > 0 ? 2 * x : 0);
            return rng_() % 2 ? x : -x;
        }
        case Kind::small:
            return sign() * std::ldexp(uniform(1, 2), -int(rng_() % 36) - 5);
        case Kind::large:
            return sign() * std::ldexp(uniform(1, 2), 16 + int(rng_() % 1008));
        case Kind::ratios: {
            // Differences of survey coordinates in a national grid, to the
            // millimetre, over distances from a metre to 30 km.
            const double length = std::pow(10.0, uniform(0, 4.5));
            const double angle = uniform(0, 6.283185307179586);
            const double dx = std::round(length * std::sin(angle) * 1000) / 1000;
            const double dy = std::round(length * std::cos(angle) * 1000) / 1000;
            return dy == 0 ? 1.0 : std::fabs(dx / dy);
        }
        }
        return 0;
    }

private:
    double uniform(double lo, double hi)
    {
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    }
    double sign() { return rng_() % 2 ? 1.0 : -1.0; }
    // Grads from -400 to 800 with four decimals.
    double grads() { return double(std::int64_t(rng_() % 12000000) - 4000000) / 10000; }

    std::mt19937_64 rng_;
    mpfr_t quarter_;
    mpfr_t multiple_;
};

struct Outcome {
    bool correct = false;    // the function's double is the reference
    bool withinBound = true; // the estimate's error is within its bound
    bool referenceSure = true;
    Path path = Path::special;
    double errorOverBound = 0; // |exact - (hi + lo)| / bound
    double got = 0;
    double expected = 0;
};

// MPFR's variables for the checks of one thread.
class Checker {
public:
    Checker()
    {
        mpfr_init2(x_, 53);
        mpfr_init2(value_, 200);
        mpfr_init2(above_, 200);
        mpfr_init2(error_, 400);
    }
    ~Checker()
    {
        mpfr_clear(x_);
        mpfr_clear(value_);
        mpfr_clear(above_);
        mpfr_clear(error_);
    }
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    // Takes MPFR's widest exponent range for its own numbers and gives the
    // range back as it found it.
    Outcome check(Function f, double x)
    {
        namespace trig = veltrix::intersection::trig;
        const mpfr_exp_t emin = mpfr_get_emin();
        const mpfr_exp_t emax = mpfr_get_emax();
        mpfr_set_emin(mpfr_get_emin_min());
        mpfr_set_emax(mpfr_get_emax_max());

        Outcome o;
        o.got = compute(f, x);
        mpfr_set_d(x_, x, MPFR_RNDN);
        const int inexact = evaluate(f, value_, x_);
        o.expected = mpfr_get_d(value_, MPFR_RNDN);
        if (inexact != 0) {
            mpfr_set(above_, value_, MPFR_RNDN);
            mpfr_nextabove(above_);
            o.referenceSure = same(mpfr_get_d(above_, MPFR_RNDN), o.expected);
        }
        o.correct = same(o.got, o.expected);
        o.path = trig::path(f, x);
        if (o.path != Path::special) {
            const trig::Estimate e = f == Function::sine     ? trig::sineEstimate(x)
                                     : f == Function::cosine ? trig::cosineEstimate(x)
                                                             : trig::arctangentEstimate(x);
            mpfr_sub_d(error_, value_, e.hi, MPFR_RNDN);
            mpfr_sub_d(error_, error_, e.lo, MPFR_RNDN);
            mpfr_abs(error_, error_, MPFR_RNDN);
            // The 200-bit value is within 2^-199 |value| of the exact one.
            const double error =
                mpfr_get_d(error_, MPFR_RNDU) + std::ldexp(std::fabs(o.expected), -198);
            o.errorOverBound = error / e.bound;
            o.withinBound = error <= e.bound;
        }
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
        return o;
    }

private:
    static bool same(double a, double b)
    {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
               (a != a && b != b);
    }
    static int evaluate(Function f, mpfr_ptr v, mpfr_srcptr x)
    {
        switch (f) {
        case Function::sine:
            return mpfr_sin(v, x, MPFR_RNDD);
        case Function::cosine:
            return mpfr_cos(v, x, MPFR_RNDD);
        case Function::arctangent:
            return mpfr_atan(v, x, MPFR_RNDD);
        }
        return 0;
    }

    mpfr_t x_;
    mpfr_t value_;
    mpfr_t above_;
    mpfr_t error_;
};

} // namespace testsupport::trigcheck
