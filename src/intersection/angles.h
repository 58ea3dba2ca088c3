// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Angles: typed and shown in grads, computed in radians with the program's own
// value of pi, stored in single precision.
#pragma once

#include "core/form.h"

namespace veltrix::intersection {

// The program's value of pi. It is part of every intersection result.
inline constexpr double PI_APPROX = 3.14159;
// The full circle, equal to 2 x PI_APPROX in double precision.
inline constexpr double FULL_CIRCLE = 6.28318;
// The product 3 x PI_APPROX, halved where the bearing points due -X.
inline constexpr double THREE_PI_APPROX = 3 * PI_APPROX;
// Grads in a half circle.
inline constexpr double HALF_CIRCLE_GRADS = 200;

// Rounds a double to the nearest single. Values beyond the single range give
// an infinity of their sign, as IEEE arithmetic does.
float single(double value);

// Grads to radians as stored: times PI_APPROX, then divided by 200, in double
// precision, then rounded to single.
float gradsToRadians(double grads);

// Radians to grads for showing: times 200, then divided by PI_APPROX, in double
// precision.
double radiansToGrads(double radians);

// The closure test of an angle sum: the single-rounded sum matches the single
// value of the circle constant within two single-precision units in the last
// place of the largest of the operands' magnitudes and the constant, and at
// most two of the full circle's (6.28318024: 2^-20 radians, 0.00006 grads).
// That absorbs the roundings of storing and completing angles, and refuses
// misses of a thousandth of a grad and more at any magnitude.
bool closes(float roundedSum, double circle, float a, float b, float c);

inline constexpr const char* kIntersectionTitle = "ΥΠΟΛΟΓΙΣΜΟΣ ΑΛΛΗΛΟΤΟΜΙΑΣ";
inline constexpr const char* kUndeterminedPoint = "ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ";

// Bearing from (X1, Y1) to (X2, Y2) in single-precision radians, from +Y
// turning toward +X. For coincident points it shows "ΑΠΡΟΣΔΙΟΡΙΣΤΟ ΣΗΜΕΙΟ"
// and gives 0; the caller goes on.
float YPOLOGISMOS_G(const double& X1, const double& Y1, const double& X2, const double& Y2,
                    MessageSink& messages);

} // namespace veltrix::intersection
