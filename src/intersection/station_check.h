// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a resection's station is the station that its angles define: the
// position error that the station's own angular misses imply, in units of the
// radius of the circle through the known points.
#pragma once

#include "intersection/state.h"

namespace veltrix::intersection {

// A station is shown when the error that its misses imply is at most this
// many radii of the circle through A, B and C ...
inline constexpr double kStationError = 1e-3;
// ... and no angle it sees misses the observed one by more than this many
// grads (to the nearest half circle): beyond that the misses are too large
// for the error they imply to be told by the first order.
inline constexpr double kGrossMiss = 0.05;

// The derivatives of the bearing from (X, Y) toward the point (X + dx, Y + dy)
// by X and by Y. A bearing turns from +Y toward +X, so that it is
// atan2(dx, dy): moving the station by +X turns it back by dy / d^2, moving
// it by +Y turns it on by dx / d^2, d^2 = dx^2 + dy^2.
struct Gradient {
    double x = 0, y = 0;
};
Gradient bearingGradient(double dx, double dy);

struct StationFit {
    // The distance from the station to the station that its angles define,
    // in radii of the circle: the least-squares steps (G^T G)^-1 G^T m that
    // the station's misses ask of it, G the 3 x 2 matrix of the gradients of
    // alpha, beta and gamma, m the three misses (observed less seen, in
    // radians), taken from the station and on (Gauss-Newton) until they
    // vanish. The first alone is the error to the first order. NaN when it
    // has no value (the station on a known point, A, B and C on a line, G of
    // rank below 2 on the circle, steps that do not settle).
    double error = 0;
    // The largest of the three misses at the station, in grads.
    double worstMiss = 0;
};

// The angles observed at the station, in grads as typed: alpha from the
// direction of B clockwise to that of C, beta from C to A, gamma from A to B.
// A completed angle is the full circle less the two others.
struct Observed {
    double alpha = 0, beta = 0, gamma = 0;
};

// The fit of the station (X, Y) to the record's known points A, B, C and the
// observed angles, in double precision and with the true pi. Each miss counts
// to the nearest half circle: the weights take an angle by its cotangent,
// which repeats every 200 grads, so an angle typed a half or a full circle
// off gives the same station.
StationFit stationFit(const State& s, const Observed& observed, double X, double Y);

// Whether the fit is close enough to show the station; never for NaN.
bool fits(const StationFit& fit);

} // namespace veltrix::intersection
