// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intersection/station_check.h"

#include "intersection/angles.h"
#include "intersection/trig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace veltrix::intersection {
namespace {

struct Vec {
    double x = 0, y = 0;
};

Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }

// Gauss-Newton steps at most, from the station shown to the one its angles
// define; a few do, as the first starts within a hundredth of the radius.
constexpr int kSteps = 20;

// |(x, y)| without overflow or underflow of the squares.
double length(double x, double y)
{
    if (std::isnan(x) || std::isnan(y))
        return std::numeric_limits<double>::quiet_NaN();
    const double m = std::max(std::fabs(x), std::fabs(y));
    if (m == 0 || !std::isfinite(m))
        return m;
    const double a = x / m, b = y / m;
    return m * std::sqrt(a * a + b * b);
}

// The radius of the circle through A, B and C: |BC| / (2 sin A), the sine
// from the unit vectors along AB and AC.
double circleRadius(const State& s)
{
    const double abx = s.XB - s.XA, aby = s.YB - s.YA;
    const double acx = s.XC - s.XA, acy = s.YC - s.YA;
    const double ab = length(abx, aby), ac = length(acx, acy);
    const double sinA = std::fabs((abx / ab) * (acy / ac) - (aby / ab) * (acx / ac));
    return length(s.XC - s.XB, s.YC - s.YB) / (2 * sinA);
}

// Grads to radians with the true pi.
double trueRadians(double grads) { return grads * (std::numbers::pi / HALF_CIRCLE_GRADS); }

// An observed angle by its sine and cosine.
struct Turn {
    double sin = 0, cos = 1;
};

Turn turn(double grads)
{
    const double radians = trueRadians(grads);
    return {sine(radians), cosine(radians)};
}

// The observed angle less the angle seen at the station clockwise from the
// direction u to the direction v, to the nearest half circle: the
// arctangent of tan(observed - seen), whose sine and cosine are formed from
// the cross and dot products of u and v (|u| |v| sin(seen) and
// |u| |v| cos(seen); the lengths cancel). A zero direction (the station on
// a known point) gives NaN.
double miss(Turn observed, Vec u, Vec v)
{
    const double cross = v.x * u.y - v.y * u.x;
    const double dot = v.x * u.x + v.y * u.y;
    return arctangent((observed.sin * dot - observed.cos * cross) /
                      (observed.cos * dot + observed.sin * cross));
}

struct Step {
    Vec delta;        // NaN when there is none
    double worstMiss; // radians
};

// The least-squares step (G^T G)^-1 G^T m that the misses m of the three
// angles ask of a station, G the 3 x 2 matrix of their gradients there: the
// points as seen from the station, the observed angles alpha (from B to C),
// beta (C to A) and gamma (A to B).
Step step(const Vec (&points)[3], const Turn (&observed)[3])
{
    const auto gradient = [](Vec u) {
        const Gradient g = bearingGradient(u.x, u.y);
        return Vec{g.x, g.y};
    };
    const Vec ga = gradient(points[0]), gb = gradient(points[1]), gc = gradient(points[2]);
    // Each angle is the bearing of the direction it turns to less that of the
    // one it turns from; its gradient is the difference of theirs.
    const Vec rows[3] = {gc - gb, ga - gc, gb - ga};
    const double m[3] = {miss(observed[0], points[1], points[2]),
                         miss(observed[1], points[2], points[0]),
                         miss(observed[2], points[0], points[1])};

    double gxx = 0, gxy = 0, gyy = 0, mx = 0, my = 0;
    Step result{{}, 0};
    for (int k = 0; k < 3; ++k) {
        gxx += rows[k].x * rows[k].x;
        gxy += rows[k].x * rows[k].y;
        gyy += rows[k].y * rows[k].y;
        mx += rows[k].x * m[k];
        my += rows[k].y * m[k];
        // A NaN miss is the worst.
        if (!(std::fabs(m[k]) <= result.worstMiss))
            result.worstMiss = std::fabs(m[k]);
    }
    // G of rank below 2 (the station on the circle) gives no step.
    const double det = gxx * gyy - gxy * gxy;
    if (!(det > 0))
        return {{std::numeric_limits<double>::quiet_NaN(), 0}, result.worstMiss};
    result.delta = {(gyy * mx - gxy * my) / det, (gxx * my - gxy * mx) / det};
    return result;
}

} // namespace

Gradient bearingGradient(double dx, double dy)
{
    const double d2 = dx * dx + dy * dy;
    return {-dy / d2, dx / d2};
}

StationFit stationFit(const State& s, const Observed& observed, double X, double Y)
{
    // Everything relative to the station and in units of the circle's
    // radius, so that the error is one too and no square leaves the double
    // range.
    const double R = circleRadius(s);
    const auto toward = [&](double x, double y) { return Vec{(x - X) / R, (y - Y) / R}; };
    const Vec points[3] = {toward(s.XA, s.YA), toward(s.XB, s.YB), toward(s.XC, s.YC)};
    const Turn turns[3] = {turn(observed.alpha), turn(observed.beta), turn(observed.gamma)};

    // The first step, from the station itself, is the error to the first
    // order; Gauss-Newton steps on from there until they vanish, to the
    // station that the angles define (near the circle the first order falls
    // short of it by up to a quarter). Its distance is the error.
    const Step first = step(points, turns);
    StationFit fit;
    fit.worstMiss = first.worstMiss * (HALF_CIRCLE_GRADS / std::numbers::pi);
    fit.error = std::numeric_limits<double>::quiet_NaN();
    Vec at{}; // the station reached, from the one shown
    Vec delta = first.delta;
    for (int k = 0; k < kSteps; ++k) {
        at = {at.x + delta.x, at.y + delta.y};
        const double distance = length(at.x, at.y);
        // Far beyond what is shown, the distance need not be known better.
        if (!(distance <= 10 * kStationError)) {
            fit.error = distance;
            break;
        }
        const Vec seen[3] = {points[0] - at, points[1] - at, points[2] - at};
        delta = step(seen, turns).delta;
        if (length(delta.x, delta.y) <= 1e-6 * distance + 1e-12) {
            fit.error = length(at.x + delta.x, at.y + delta.y);
            break;
        }
    }
    return fit;
}

bool fits(const StationFit& fit)
{
    return fit.error <= kStationError && fit.worstMiss <= kGrossMiss;
}

} // namespace veltrix::intersection
