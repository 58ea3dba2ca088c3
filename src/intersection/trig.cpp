// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Each function evaluates itself in double-double arithmetic, a value as an
// unevaluated sum hi + lo of two doubles, with a bound on the error that is
// proven step by step below, and returns the rounding of the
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

// ---- The error bounds --------------------------------------------------------------
//
// u = 2^-53. Each operation on doubles returns (a op b)(1 + d) with |d| <= u:
// no operation here overflows or underflows (the smallest values, products
// of a reduced argument above 2^-200 and its square, stay far above 2^-1022,
// and zeros are exact). twoSum, fastTwoSum and twoProduct are exact; so are
// the subtractions marked exact (Sterbenz: y/2 <= x <= 2y). Terms named
// negligible are below 2^-14 u of the term they go with; the constants in the
// code exceed the sums below by at least 3 % (and so cover the rounding of
// the bound's own sum, 5 u). A pair {hi, lo} of trig_tables.h is within
// 2^-106 of its value (the generator checks it).
//
// S1. Reduction by four parts, |x| < 2^16. step = pi/2048 = p0 + p1 + p2 + p3
// + d, |d| <= 2^-144, p0 ... p2 of 27 bits (checked by the generator). k is
// the integer nearest to fl(x * 2048/pi): |k| < 2^26, and |x/step - k| <=
// 1/2 + 2^-26, so r* = x - k step has |r*| <= rho = 7.7e-4. k p0, k p1, k p2
// are exact (26 + 27 bits). a = x - k p0 is exact: x and k p0 are multiples
// of ulp(x) (the last bit of p0 is 2^-36, ulp(x) <= 2^-37), of one sign, and
// |a| < 2^-10 <= 2 ulp(x) 2^52. b and c are exact, so r* = c.hi + c.lo + b.lo
// - k p3 - k d. With |b.lo| <= u |b.hi|, |c.lo| <= u |c.hi|, |b.hi|, |c.hi|
// <= |r*| + |k| 2^-67, |k p3| <= |k| 2^-95.6, the three roundings of `rest`
// add at most 2^-104.9 |r*| + |k| 2^-147.6, and |r - r*| <= 2^-103.8 |r.hi| +
// |k| 2^-143.6: within kReducedError |r.hi| + kStepError |k|.
//
// S2. Reduction by the bits of 2/pi, |x| >= 2^16 (reduceLarge). The window's
// product with the mantissa is exact; the bits before it add multiples of
// 2^12 steps (a whole circle); the bits after it, less than 2^53 2^-256 =
// 2^-203 steps. The fraction's leading 106 bits are within 2^-105 of it
// (relative), the product with the pair of step within 2^-106 + 2^-104.4
// more: |r - r*| <= 2^-102.8 |r.hi| + 2^-203 step, within kReducedError
// |r.hi| + kStepError 2^-60. |r*| <= step (1/2 + 2^-203).
//
// S3. The sine of n step + r. Let A*, B* be the exact values that Ah + Al
// and Bh + Bl stand for: A*^2 + B*^2 = 1 and the value is y(r*) = A* cos r* +
// B* sin r*. As |dy/dr| <= 1, computing y(r) at r = r.hi + r.lo costs the
// reduction's error above, and
//   y(r) = A* + B* r + A* (cos r - 1) + B* (sin r - r).
// (i) Table: 2^-106 (|A*| + |B* r|).
// (ii) B* r: br.hi + br.lo = Bh r.hi exactly; Bl r.lo is left out, Bh r.lo
// and Bl r.hi and their sums are rounded: 8 u^2 |br.hi| in all.
// (iv) ta against A* (cos r - 1). cos(r.hi + r.lo) - 1 = (cos r.hi - 1) -
// r.lo r.hi + negligible. cos r.hi - 1 = z*(c0 + c1 z* + c2 z*^2) + e with z*
// = r.hi^2 <= 2^-20.7 and |e| <= z*^4/8!, negligible beside z*/2, as are the
// roundings of c1, c2 (c0 = -1/2 is exact) and of the inner terms. Four
// roundings count in full (z, the sum with c0, the product with z, the
// subtraction of r.hi r.lo), one more in ta = fl(Ah C), and Al, left out, is
// at most u |Ah|: |ta - A*(cos r - 1)| <= 6.03 u |ta|.
// (v) tb against B* (sin r - r). sin(r.hi + r.lo) - r.hi - r.lo = (sin r.hi -
// r.hi) - r.lo z*/2 + negligible; sin r.hi - r.hi = r.hi z* (s0 + s1 z* + s2
// z*^2) + e', |e'| <= |r.hi| z*^4/9!, negligible beside |r.hi| z*/6. s0 =
// RN(-1/6) is within 0.375 u of -1/6; five roundings (z, r.hi z, the sum with
// s0, the product, the sum with the r.lo term), one in tb = fl(Bh S), and Bl
// left out: |tb - B*(sin r - r)| <= 7.4 u |tb|.
// (vi) fl(ta + tb): u (|ta| + |tb|). Together (iv)-(vi) come to at most
// 8.5 u (|ta| + |tb|): kTailError = 10 u.
// (vii) s1 and s2 are exact; lo adds Al, the low part of B r, s1.lo and
// s2.lo, each below 2u (|Ah| + |br.hi|), with three roundings: 9 u^2 (|Ah| +
// |br.hi|).
// (viii) decided() rounds lo - bound and lo + bound once more: at most
// u |lo| <= 3 u^2 (|Ah| + |br.hi|) (and u bound, which the 3 % cover).
// (i), (ii), (vii), (viii): 21 u^2 (|Ah| + |br.hi|) < kSumError = 64 u^2.
//
// A. The arctangent, 2^-27 <= a = |x| < 2^53. For a <= 1, i is the integer
// nearest to the exact a 1024, b = i / 1024, |a - b| <= 2^-11, a - b is exact
// (Sterbenz for i >= 1), 1 + ab is a pair within 3u of its value relative
// (d.lo, the sum of the two low parts, is rounded once: 2^-104.4). For a > 1,
// i is nearest to fl(1024 / a), |1/a - b| <= 2^-11 (1 + 2^-42); ab - 1 is
// exact (ab is in [1/2, 2] for i >= 1; -1 for i = 0) and so is a + b: both
// are exact pairs. atan(a) = atan(b) + atan(u) with u = (a - b)/(1 + ab), or
// pi/2 - atan(b) + atan(u) with u = (ab - 1)/(a + b) = -(1/a - b)/(1 + b/a);
// |u| <= 2^-11 (1 + 2^-42) either way.
// B. quotient(n, d), |n.lo| <= u |n.hi|, |d.lo| <= 3u |d.hi|: q = fl(n.hi
// fl(1/d.hi)) is within 2u of n.hi / d.hi; n.hi - fl(q d.hi) is exact
// (Sterbenz); the residual R = n - q d is below 6u |n.hi| and is computed
// with four roundings, 14 u^2 |n.hi| in all; fl(R fl(1/d.hi)) differs from
// R/d by 5u of R. So q + fl(R fl(1/d.hi)) is within 44 u^2 |n/d|, and with
// the rounding of 1 + ab (2^-104.4, below u^2) within 46 u^2 |u.hi| (1 + u) <
// kQuotientError = 128 u^2.
// C. The tail against atan(u) - u, u = u.hi + u.lo: atan(u.hi + u.lo) -
// atan(u.hi) - u.lo = -u.lo z* + negligible; atan u.hi - u.hi = u.hi z* (a0 +
// a1 z* + a2 z*^2) + e'', |e''| <= |u.hi| z*^4 / 9, negligible beside
// |u.hi| z*/3 (z* <= 2^-22). a0 = RN(-1/3) is within 0.375 u of -1/3; five
// roundings: 5.4 u |tail| < kArctangentTailError = 8 u.
// D. The base: the table, pi/2 and their difference, 10.5 u^2 |base.hi|; the
// sums of lo, 24 u^2 (|base.hi| + |u.hi|); decided()'s roundings, 9 u^2
// (|base.hi| + |u.hi|): 44 u^2 < 128 u^2 = kArctangentSumError.
//
// R. The rules without an estimate. For 0 < x < 2^-27 the sine lies in (x -
// x^3/6, x) and the arctangent in (x - x^3/3, x); x is at least 2^-54 |x|
// from the midpoint between it and the next double below, and x^3/3 is less:
// both round to x (a subnormal x has a gap of 2^-1074, far more). The cosine
// lies in (1 - x^2/2, 1), above 1 - 2^-55, the midpoint below 1 being
// 1 - 2^-54: it rounds to 1. For x >= 2^53 the arctangent lies in (pi/2 -
// 1/x, pi/2), within (h - 2^-53, h + 2^-53) for h = RN(pi/2), which is below
// pi/2 by 6.1e-17 < 2^-53 with neighbours 2^-52 away: it rounds to h.
//
// With these bounds the estimate fails to decide about once in 10^6 calls
// over the surveying range (bench_trig prints the rate), once in 10^7 over
// every double (scripts/validate-trig).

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
// (and a little: below, S1); hi + lo is r within kReducedError |hi| +
// kStepError kMagnitude.
struct Reduced {
    double hi;
    double lo;
    std::int64_t k;
    double kMagnitude; // |k| for the four-part reduction; 2^-60 for the other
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
    // With kStepError, 2^-203 steps: where the window of 2/pi ends.
    return {rh, rl, k, 0x1p-60};
}

Reduced reduce(double x)
{
    return std::fabs(x) < kFourPartLimit ? reduceFourParts(x) : reduceLarge(x);
}

// ---- sine and cosine ---------------------------------------------------------------

// The error bound's constants (below, S3).
constexpr double kTailError = 0x1.4p-50;   // on |ta| + |tb|
constexpr double kSumError = 0x1p-100;     // on |A| + |B r|
constexpr double kReducedError = 0x1p-101; // on |r|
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
constexpr double kArctangentSumError = 0x1p-99;  // on |base| + |u|
constexpr double kQuotientError = 0x1p-99;       // on |u|

// n / d for pairs n and d (|n.lo| <= 2^-53 |n.hi|, |d.lo| <= 3 2^-53 |d.hi|),
// as a pair within 46 u^2 of the quotient's magnitude (below, B).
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
    // base = atan(b), u = (a - b) / (1 + a b); or nearest to 1/a (a > 1),
    // base = pi/2 - atan(b), u = (a b - 1) / (a + b). |u| <= 2^-11.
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
        // b nearest to 1/a; u = -(1/a - b)/(1 + b/a) = (ab - 1)/(a + b), the
        // numerator and the denominator exact pairs.
        const double i = nearestInteger(t::kPoints / a);
        const double b = i / t::kPoints;
        const Pair ab = twoProduct(a, b);
        const Pair n = twoSum(ab.hi - 1, ab.lo);
        const Pair d = twoSum(a, b);
        u = quotient(n, d);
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
    // rounding of lo -+ bound: below, S3 (viii).)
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
// pi/2 - 1/x + ..., to the double nearest to pi/2 (below, R).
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
