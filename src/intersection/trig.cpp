// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// GNU MPFR computes each function to the precision of a double, 53 bits,
// rounded to nearest; it guarantees the correct rounding of every result. Its
// numbers have no subnormals and a far wider exponent range than a double,
// so the range is narrowed to the double's and a result below the smallest
// normal double is rounded once more to the bits that a subnormal double
// keeps (mpfr_subnormalize, which uses the first rounding's direction so that
// the two roundings give the nearest double, as one would).
#include "intersection/trig.h"

#include <mpfr.h>

#include <limits>

namespace veltrix::intersection {
namespace {

using Limits = std::numeric_limits<double>;

// MPFR writes a number as m x 2^e with 1/2 <= m < 1, a double as
// 1.f x 2^(e-1): the largest double is below 2^1024 (e = 1024), the smallest
// subnormal is 2^-1074 (e = -1073).
constexpr mpfr_exp_t kEmax = Limits::max_exponent;
constexpr mpfr_exp_t kEmin = Limits::min_exponent - Limits::digits + 1;
constexpr mpfr_prec_t kPrecision = Limits::digits;

// The argument and the result of a call, and the exponent range of doubles.
// MPFR keeps its exponent range (and its caches) per thread, so each thread
// that computes sets the range up once, when it first calls a function.
class Workspace {
public:
    Workspace()
    {
        mpfr_set_emin(kEmin);
        mpfr_set_emax(kEmax);
        mpfr_init2(argument_, kPrecision);
        mpfr_init2(result_, kPrecision);
    }
    ~Workspace()
    {
        mpfr_clear(argument_);
        mpfr_clear(result_);
        mpfr_free_cache();
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    double apply(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double x)
    {
        mpfr_set_d(argument_, x, MPFR_RNDN); // exact: every double fits
        const int rounding = function(result_, argument_, MPFR_RNDN);
        mpfr_subnormalize(result_, rounding, MPFR_RNDN);
        return mpfr_get_d(result_, MPFR_RNDN); // exact: the result is a double now
    }

private:
    mpfr_t argument_;
    mpfr_t result_;
};

Workspace& workspace()
{
    thread_local Workspace w;
    return w;
}

} // namespace

double sine(double x) { return workspace().apply(mpfr_sin, x); }

double cosine(double x) { return workspace().apply(mpfr_cos, x); }

double arctangent(double x) { return workspace().apply(mpfr_atan, x); }

} // namespace veltrix::intersection
