// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Each function evaluates itself in double-double arithmetic, a value as an
// unevaluated sum hi + lo of two doubles, with a bound on the error that is
// proven step by step in docs/trig.md, and returns the rounding of the
// estimate when every value within the bound rounds to the same double (the
// test of decided()). Otherwise, about once in a million calls, GNU MPFR
// computes the function, correctly rounded as it guarantees.
//
// The arithmetic is IEEE 754 double precision rounded to nearest, the mode
// that the whole program runs in and that nothing changes: the error bounds
// assume it. Every operation is one rounding: the build keeps
// -ffp-contract=off (no fused multiply-add) and has no value-changing
// optimisation, and a product is made exact by Dekker's splitting, which
// needs no fused multiply-add instruction. The same code serves every
// platform: it uses doubles and 64-bit integers only.
//
// The constants (the table of sines, the parts of pi / 2048, the bits of
// 2 / pi, the table of arctangents, the polynomials) are computed with MPFR
// by tools/trig_tables.cpp into trig_tables.h.
#include "intersection/trig.h"

#include "intersection/trig_estimate.h"
#include "intersection/trig_tables.h"

#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace veltrix::intersection {
namespace {

namespace t = tables;
using trig::Estimate;

// ---- double-double arithmetic ------------------------------------------------------

struct Pair {
    double hi;
    double lo;
};

// a + b exactly, when |a| >= |b| or a = 0 (Dekker).
Pair fastTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// a + b exactly, whatever their magnitudes (Knuth).
Pair twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a = hi + lo with hi and lo of 26 significant bits at most (Veltkamp), for
// |a| < 2^995.
Pair split(double a)
{
    constexpr double kSplitter = 0x1p27 + 1;
    const double c = kSplitter * a;
    const double hi = c - (c - a);
    return {hi, a - hi};
}

// a b exactly (Dekker), when neither the product nor its error underflows.
Pair twoProduct(double a, double b)
{
    const double p = a * b;
    const Pair x = split(a);
    const Pair y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// The integer nearest to v (ties to even), for |v| < 2^51: adding 1.5 2^52
// drops the fraction.
double nearestInteger(double v)
{
    constexpr double kShift = 0x1.8p52;
    return (v + kShift) - kShift;
}

// ---- argument reduction ------------------------------------------------------------

// x = k step + r with step = pi / 2048, k an integer and |r| <= step / 2
// (and a little: docs/trig.md); hi + lo is r within reductionBound(...).
struct Reduced {
    double hi;
    double lo;
    std::int64_t k;
    double kMagnitude; // |k| for the four-part reduction, 0 for the other
};

// Up to 2^16 the step is taken as four parts: k has 26 bits at most, so k
// times each of the first three, of 27 bits, is exact.
constexpr double kFourPartLimit = 0x1p16;

Reduced reduceFourParts(double x)
{
    const double k = nearestInteger(x * t::kStepsPerRadian);
    const double a = x - k * t::kStepParts[0]; // exact
    const Pair b = twoSum(a, -(k * t::kStepParts[1]));
    const Pair c = twoSum(b.hi, -(k * t::kStepParts[2]));
    const double rest = (b.lo + c.lo) - k * t::kStepParts[3];
    const Pair r = twoSum(c.hi, rest);
    return {r.hi, r.lo, static_cast<std::int64_t>(k), std::fabs(k)};
}

// 64 x 64 -> 128 bits, from halves of 32 bits.
void multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& high, std::uint64_t& low)
{
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    low = (middle << 32) | (p00 & 0xffffffffu);
    high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

// The 64 bits of 2 / pi after the binary point from bit q on (bit 0 is the
// first after the point, weight 1/2), the first of them the highest; bits
// before the point (q < 0) are 0.
std::uint64_t twoOverPiBits(int q)
{
    constexpr int kWords = sizeof t::kTwoOverPi / sizeof t::kTwoOverPi[0];
    if (q <= -64)
        return 0;
    if (q < 0)
        return t::kTwoOverPi[0] >> -q;
    const int w = q / 64;
    const int shift = q % 64;
    const std::uint64_t first = w < kWords ? t::kTwoOverPi[w] : 0;
    const std::uint64_t next = w + 1 < kWords ? t::kTwoOverPi[w + 1] : 0;
    return shift == 0 ? first : (first << shift) | (next >> (64 - shift));
}

// Beyond 2^16 (Payne and Hanek): |x| = m 2^e with m an integer of 53 bits,
// and x / step = m 2^e 2^10 (2 / pi). Bits of 2/pi whose product with m 2^e
// 2^10 is a multiple of 2^12 (a whole circle of steps) do not matter; the 320
// bits that follow them give k mod 2^12 and the fraction r / step to 2^-203.
Reduced reduceLarge(double x)
{
    int exponent = 0;
    const double m = std::frexp(std::fabs(x), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    const int e = exponent - 53; // |x| = mantissa 2^e, e >= -36
    // The window: bits q = e - 54 ... e + 265 of 2/pi (weights 2^-(q+1)), as
    // an integer of five words, w[4] the highest. Multiplied by mantissa it
    // puts the binary point of x / step at bit 256 of the product.
    std::uint64_t w[5];
    for (int i = 0; i < 5; ++i)
        w[4 - i] = twoOverPiBits(e - 54 + 64 * i);
    std::uint64_t p[6];
    std::uint64_t carry = 0;
    for (int i = 0; i < 5; ++i) {
        std::uint64_t high = 0, low = 0;
        multiply(mantissa, w[i], high, low);
        p[i] = low + carry;
        carry = high + (p[i] < low ? 1 : 0);
    }
    p[5] = carry;
    // k mod 2^12 and the fraction f = p[3..0] / 2^256, in [0, 1); to the
    // nearest integer when f >= 1/2, and then the fraction is -(1 - f).
    std::int64_t k = static_cast<std::int64_t>(p[4] & 0xfff);
    std::uint64_t f[4] = {p[0], p[1], p[2], p[3]};
    bool negative = false;
    if (f[3] >> 63) {
        ++k;
        negative = true;
        std::uint64_t add = 1;
        for (std::uint64_t& word : f) {
            word = ~word + add;
            add = (add && word == 0) ? 1 : 0;
        }
    }
    // The fraction's leading 106 bits, as a pair of doubles.
    int shift = 0;
    while (f[3] == 0 && shift < 256) {
        f[3] = f[2];
        f[2] = f[1];
        f[1] = f[0];
        f[0] = 0;
        shift += 64;
    }
    if (shift == 256)
        return {0, 0, k, std::numeric_limits<double>::infinity()}; // cannot happen
    const int lead = std::countl_zero(f[3]);
    if (lead > 0) {
        f[3] = (f[3] << lead) | (f[2] >> (64 - lead));
        f[2] = (f[2] << lead) | (f[1] >> (64 - lead));
    }
    shift += lead;
    const double fh = std::ldexp(static_cast<double>(f[3] >> 11), -53 - shift);
    const double fl =
        std::ldexp(static_cast<double>(((f[3] & 0x7ff) << 42) | (f[2] >> 22)), -106 - shift);
    // r = f step.
    const Pair product = twoProduct(fh, t::kStep[0]);
    const Pair r = fastTwoSum(product.hi, product.lo + (fh * t::kStep[1] + fl * t::kStep[0]));
    double rh = negative ? -r.hi : r.hi;
    double rl = negative ? -r.lo : r.lo;
    if (x < 0) {
        rh = -rh;
        rl = -rl;
        k = -k;
    }
    return {rh, rl, k, 0};
}

Reduced reduce(double x)
{
    return std::fabs(x) < kFourPartLimit ? reduceFourParts(x) : reduceLarge(x);
}

// ---- sine and cosine ---------------------------------------------------------------

// The error bound's constants (docs/trig.md).
constexpr double kTailError = 0x1.4p-50;   // on |ta| + |tb|
constexpr double kSumError = 0x1p-100;     // on |A| + |B r|
constexpr double kReducedError = 0x1p-102; // on |r|
constexpr double kStepError = 0x1p-143;    // on |k|

// sin(x + quarter pi/2), quarter = 0 for the sine and 1 for the cosine.
Estimate sineOfShifted(double x, int quarter)
{
    const Reduced r = reduce(x);
    // x + quarter pi/2 = n step + r; n mod 4 kSteps picks the quadrant and
    // the step in it: x = q pi/2 + j step + r.
    const std::int64_t n = (r.k + quarter * t::kSteps) & (4 * t::kSteps - 1);
    const int q = static_cast<int>(n / t::kSteps);
    const int j = static_cast<int>(n % t::kSteps);
    // sin(q pi/2 + theta) = +-sin(theta) or +-cos(theta), and with
    // theta = j step + r, sin(theta) = S_j cos r + S_(T-j) sin r and
    // cos(theta) = S_(T-j) cos r - S_j sin r. So the value is
    // sign (A cos r + B sin r).
    const double* sj = t::kSine[j];
    const double* sk = t::kSine[t::kSteps - j];
    const bool odd = q & 1;
    const double Ah = odd ? sk[0] : sj[0];
    const double Al = odd ? sk[1] : sj[1];
    const double Bh = odd ? -sj[0] : sk[0];
    const double Bl = odd ? -sj[1] : sk[1];

    // A cos r + B sin r = A + B r + A (cos r - 1) + B (sin r - r).
    const double z = r.hi * r.hi;
    const double cosMinusOne =
        z * (t::kCosine[0] + z * (t::kCosine[1] + z * t::kCosine[2])) - r.hi * r.lo;
    const double sinMinusR =
        (r.hi * z) *
            (t::kSinePolynomial[0] + z * (t::kSinePolynomial[1] + z * t::kSinePolynomial[2])) +
        r.lo * (z * t::kCosine[0]);
    const double ta = Ah * cosMinusOne;
    const double tb = Bh * sinMinusR;
    const Pair br = twoProduct(Bh, r.hi);
    const double brLow = br.lo + (Bh * r.lo + Bl * r.hi);
    const Pair s1 = twoSum(Ah, br.hi);
    const Pair s2 = twoSum(s1.hi, ta + tb);
    const double lo = ((Al + brLow) + s1.lo) + s2.lo;

    const double bound = kTailError * (std::fabs(ta) + std::fabs(tb)) +
                         kSumError * (std::fabs(Ah) + std::fabs(br.hi)) +
                         kReducedError * std::fabs(r.hi) + kStepError * r.kMagnitude;
    return q >= 2 ? Estimate{-s2.hi, -lo, bound} : Estimate{s2.hi, lo, bound};
}

// ---- arctangent --------------------------------------------------------------------

constexpr double kArctangentTailError = 0x1p-50; // on |tail|
constexpr double kArctangentSumError = 0x1p-100; // on |base| + |u|
constexpr double kQuotientError = 0x1p-101;      // on |u|

// n / d for a pair n and d in [1, 2] (d.hi + d.lo, |d.lo| <= 2^-51), as a
// pair within 2^-101 of the quotient's magnitude (docs/trig.md).
Pair quotient(Pair n, Pair d)
{
    const double inverse = 1 / d.hi;
    const double q = n.hi * inverse;
    const Pair qd = twoProduct(q, d.hi);
    const double residual = (((n.hi - qd.hi) - qd.lo) + n.lo) - q * d.lo;
    return {q, residual * inverse};
}

} // namespace

namespace trig {

Estimate sineEstimate(double x) { return sineOfShifted(x, 0); }

Estimate cosineEstimate(double x) { return sineOfShifted(x, 1); }

Estimate arctangentEstimate(double x)
{
    const double a = std::fabs(x);
    // atan(a) = base + atan(u), with b = i / kPoints nearest to a (a <= 1),
    // base = atan(b), u = (a - b) / (1 + a b); or nearest to y = 1/a (a > 1),
    // base = pi/2 - atan(b), u = -(y - b) / (1 + y b). |u| <= 2^-11.
    Pair base{0, 0};
    Pair u{0, 0};
    if (a <= 1) {
        const double i = nearestInteger(a * t::kPoints);
        const double b = i / t::kPoints;
        const Pair ab = twoProduct(a, b);
        const Pair d = fastTwoSum(1, ab.hi);
        u = quotient({a - b, 0}, {d.hi, d.lo + ab.lo});
        const int index = static_cast<int>(i);
        base = {t::kArctangent[index][0], t::kArctangent[index][1]};
    } else {
        // y = 1/a as a pair.
        const double inverse = 1 / a;
        const Pair ia = twoProduct(inverse, a);
        const double yl = ((1 - ia.hi) - ia.lo) * inverse;
        const double i = nearestInteger(inverse * t::kPoints);
        const double b = i / t::kPoints;
        const Pair n = twoSum(inverse - b, yl);
        const Pair by = twoProduct(inverse, b);
        const Pair d = fastTwoSum(1, by.hi);
        const Pair v = quotient(n, {d.hi, d.lo + (by.lo + yl * b)});
        u = {-v.hi, -v.lo};
        const int index = static_cast<int>(i);
        const Pair h = twoSum(t::kHalfPi[0], -t::kArctangent[index][0]);
        base = {h.hi, h.lo + (t::kHalfPi[1] - t::kArctangent[index][1])};
    }
    // atan(u) = u + u^3 (a0 + a1 u^2 + a2 u^4) + ..., with u = u.hi + u.lo.
    const double z = u.hi * u.hi;
    const double tail =
        (u.hi * z) * (t::kArctangentPolynomial[0] +
                      z * (t::kArctangentPolynomial[1] + z * t::kArctangentPolynomial[2])) -
        u.lo * z;
    const Pair s1 = twoSum(base.hi, u.hi);
    const Pair s2 = twoSum(s1.hi, tail);
    const double lo = ((base.lo + u.lo) + s1.lo) + s2.lo;
    const double bound = kArctangentTailError * std::fabs(tail) +
                         kArctangentSumError * (std::fabs(base.hi) + std::fabs(u.hi)) +
                         kQuotientError * std::fabs(u.hi);
    return x < 0 ? Estimate{-s2.hi, -lo, bound} : Estimate{s2.hi, lo, bound};
}

bool decided(const Estimate& e, double& rounded)
{
    // The exact value v is within bound of hi + lo, and each end of that
    // interval is rounded to nearest here once: rounding is monotonic, so
    // when both ends round to one double, v does too. (The bound covers the
    // rounding of lo -+ bound: docs/trig.md.)
    const double below = e.hi + (e.lo - e.bound);
    const double above = e.hi + (e.lo + e.bound);
    rounded = below;
    return below == above;
}

} // namespace trig

namespace {

// ---- GNU MPFR, when the estimate does not decide ---------------------------------------
//
// MPFR computes each function to the precision of a double, 53 bits, rounded
// to nearest; it guarantees the correct rounding of every result. Its numbers
// have no subnormals and a far wider exponent range than a double, so the
// range is narrowed to the double's for the call and a result below the
// smallest normal double is rounded once more to the bits that a subnormal
// double keeps (mpfr_subnormalize, which uses the first rounding's direction
// so that the two roundings give the nearest double, as one would). The
// exponent range and the exception flags are MPFR's global state (per
// thread): both are put back as they were after the call, so that any other
// user of MPFR in the program finds them as it left them.

using Limits = std::numeric_limits<double>;

// MPFR writes a number as m x 2^e with 1/2 <= m < 1, a double as
// 1.f x 2^(e-1): the largest double is below 2^1024 (e = 1024), the smallest
// subnormal is 2^-1074 (e = -1073).
constexpr mpfr_exp_t kEmax = Limits::max_exponent;
constexpr mpfr_exp_t kEmin = Limits::min_exponent - Limits::digits + 1;
constexpr mpfr_prec_t kPrecision = Limits::digits;

// The argument and the result of a call, made once per thread that calls.
class Workspace {
public:
    Workspace()
    {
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
        const mpfr_exp_t emin = mpfr_get_emin();
        const mpfr_exp_t emax = mpfr_get_emax();
        const mpfr_flags_t flags = mpfr_flags_save();
        mpfr_set_emax(kEmax);
        mpfr_set_emin(kEmin);
        mpfr_set_d(argument_, x, MPFR_RNDN); // exact: every double fits
        const int rounding = function(result_, argument_, MPFR_RNDN);
        mpfr_subnormalize(result_, rounding, MPFR_RNDN);
        const double value = mpfr_get_d(result_, MPFR_RNDN); // exact: a double now
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
        mpfr_flags_restore(flags, MPFR_FLAGS_ALL);
        return value;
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

double fromEstimate(const Estimate& e, int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double x)
{
    double rounded = 0;
    if (trig::decided(e, rounded))
        return rounded;
    return workspace().apply(function, x);
}

} // namespace

namespace trig {

double mpfrSine(double x) { return workspace().apply(mpfr_sin, x); }
double mpfrCosine(double x) { return workspace().apply(mpfr_cos, x); }
double mpfrArctangent(double x) { return workspace().apply(mpfr_atan, x); }

Path path(Function f, double x)
{
    const double a = std::fabs(x);
    if (!(a >= kTiny) || a == Limits::infinity() || (f == Function::arctangent && a >= kHuge))
        return Path::special;
    const Estimate e = f == Function::sine     ? sineEstimate(x)
                       : f == Function::cosine ? cosineEstimate(x)
                                               : arctangentEstimate(x);
    double rounded = 0;
    return decided(e, rounded) ? Path::fast : Path::mpfr;
}

} // namespace trig

// Below 2^-27 the sine is x - x^3/6 + ..., nearer to x than half the gap
// between x and its neighbours, and so rounds to x (zeros, subnormals and NaN
// included); the cosine, within 2^-55 of 1, rounds to 1; an infinite argument
// gives NaN.

double sine(double x)
{
    const double a = std::fabs(x);
    if (!(a >= trig::kTiny))
        return x;
    if (a == Limits::infinity())
        return x - x;
    return fromEstimate(trig::sineEstimate(x), mpfr_sin, x);
}

double cosine(double x)
{
    const double a = std::fabs(x);
    if (!(a >= trig::kTiny))
        return a != a ? x : 1.0;
    if (a == Limits::infinity())
        return x - x;
    return fromEstimate(trig::cosineEstimate(x), mpfr_cos, x);
}

// Below 2^-27 the arctangent, x - x^3/3 + ..., rounds to x; from 2^53 on,
// pi/2 - 1/x + ..., to the double nearest to pi/2 (docs/trig.md).
double arctangent(double x)
{
    const double a = std::fabs(x);
    if (!(a >= trig::kTiny))
        return x;
    if (!(a < trig::kHuge))
        return a != a ? x : std::copysign(t::kHalfPi[0], x);
    return fromEstimate(trig::arctangentEstimate(x), mpfr_atan, x);
}

} // namespace veltrix::intersection
