// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intersection/angles.h"

#include "intersection/trig.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrix::intersection {

// Turns grads and coordinates into single-precision radians and back, and tests whether three
// angles close a circle. Every stored angle passes through this rounding, which checks the range
// first because C++ leaves a double-to-float cast undefined far beyond it; NaN fails the
// comparison and reaches the cast.
float single(double value)
{
    // Half a unit in the last place above the largest single: from there on
    // the nearest single is infinity (ties go to the even infinity).
    constexpr double kRoundsToInfinity = double(std::numeric_limits<float>::max()) + 0x1p103;
    if (std::fabs(value) >= kRoundsToInfinity)
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

float gradsToRadians(double grads) { return single(grads * PI_APPROX / HALF_CIRCLE_GRADS); }

double radiansToGrads(double radians) { return radians * HALF_CIRCLE_GRADS / PI_APPROX; }

bool closes(float roundedSum, double circle, float a, float b, float c)
{
    const float target = single(circle);
    for (float v : {roundedSum, a, b, c})
        if (!std::isfinite(v))
            return false;
    // One unit in the last place of the largest magnitude, but no more than
    // one of the full circle's: angles beyond it are held to a coarser grain
    // in single precision, and a tolerance that grew with them would close
    // sums that miss by whole grads.
    const float largest = std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(target)});
    int exponent = 0;
    std::frexp(std::min(largest, single(FULL_CIRCLE)), &exponent);
    const double ulp = std::ldexp(1.0, exponent - std::numeric_limits<float>::digits);
    return std::fabs(double(roundedSum) - double(target)) <= 2 * ulp;
}

float YPOLOGISMOS_G(const double& X1, const double& Y1, const double& X2, const double& Y2,
                    MessageSink& messages)
{
    const double dx = X2 - X1;
    const double dy = Y2 - Y1;
    double t = 0;
    // With dy zero the division is skipped and t stays unused, since the branches below then give
    // fixed bearings.
    if (dy != 0)
        t = arctangent(std::fabs((X2 - X1) / (Y2 - Y1)));

    float bearing = 0;
    if (dx > 0) {
        // t is the acute angle from the Y axis, placed by quadrant: dx = 1, dy = -1 gives 3.14159
        // - 0.785, about 150 grads.
        if (dy > 0)
            bearing = single(t);
        else if (dy == 0)
            bearing = single(PI_APPROX / 2);
        else if (dy < 0)
            bearing = single(PI_APPROX - t);
    } else if (dx < 0) {
        if (dy > 0)
            bearing = single(FULL_CIRCLE - t);
        else if (dy == 0)
            bearing = single(THREE_PI_APPROX / 2);
        else if (dy < 0)
            bearing = single(PI_APPROX + t);
    } else if (dx == 0) {
        if (dy > 0)
            bearing = 0;
        else if (dy == 0) {
            // The returned 0 also means due +Y, so only this message tells coincident points
            // apart; fitsItsAngles detects them through its own sink.
            messages.showError(kUndeterminedPoint, kIntersectionTitle);
            bearing = 0;
        } else if (dy < 0)
            bearing = single(PI_APPROX);
    }
    return bearing;
}

} // namespace veltrix::intersection
